// Drawing a laid-out entry of 40 words (laid out once in a 400-pixel box) into an
// image with DrawVocText, beside QPainter::drawText of the same plain text,
// wrapped in the same width, into the same image. The two are timed in
// alternating rounds; the median of the per-round ratios is printed.
#include "RatioReporter.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/frmTest.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "support/ProgramStyleTable.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

// The base style and an italic one.
StyleTable Styles() {
    StyleTable t;
    t.Grow(4);
    t.Count = 3;
    t.Add1 = 3;
    t.Styles[1].FontName = "Arial";
    t.Styles[1].Size = 12;
    t.Styles[2].FontName = "Arial";
    t.Styles[2].Italic = true;
    return t;
}

// Puts a 40-word entry into slot 1 as runs of eight words; returns its plain text.
QString LongEntry(EntryWork& work) {
    const QString words[] = {"ein",    "Wort",       "mit", "langer", "Bedeutung", "und",
                             "vielen", "Beispielen", "aus", "der",    "Sprache"};
    work.Runs[1].assign(6, RunRec{});
    QString text, plain;
    int16_t n = 0;
    for (int i = 0; i < 40; ++i) {
        text += words[i % 11] + " ";
        if (i % 8 == 7) {
            RunRec& r = work.Runs[1][size_t(++n)];
            r.kind = 1;
            r.text = text;
            r.style = int16_t(n % 2 ? 1 : 2);
            r.paraNo = 1;
            plain += text;
            text.clear();
        }
    }
    work.RunCount[1] = n;
    return plain;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearProgramOptions();
    SetProgramFolder(QCoreApplication::applicationDirPath() + "/../");
    frmTest::Default().LoadPictures();
    bench::UseStyleTable(Styles());
    EntryWork work;  // the entry's runs and layout
    const QString plain = LongEntry(work);
    float spacing = 1;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, 1, kWidth, kHeight,
                  0, 0, 0, 0, 0, false, spacing, false);
    std::printf("40-word entry: %d fragments in %d bands\n", int(work.SlotLayouts[1].Fragments.Count()),
                int(work.SlotLayouts[1].Bands.Count()));

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QFont font("Arial");
    font.setPointSizeF(12);
    auto draw = [&] {
        image.fill(Qt::white);
        DrawTarget target(image, 0xFFFFFF);
        DrawVocArgs a;
        a.side = 1;
        a.slot = 1;
        a.target = &target;
        a.limit = kHeight;
        float fade = 0;
        DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, a, fade);
    };
    auto plainDraw = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kWidth, kHeight), Qt::TextWordWrap, plain);
    };
    const bench::RatioResult r = bench::Interleave(draw, plainDraw);
    std::printf("  DrawVocText %8.1f us   QPainter::drawText %8.1f us   median ratio %.2f\n", r.project * 1e6,
                r.baseline * 1e6, r.ratio);
    return 0;
}
