// The layout of entries as the training windows do it: a typical two-line entry
// with a gap, and a long entry of 40 words, each laid out in a 400-pixel box (one
// step, and with the size search between steps -3 and 6), beside one QTextLayout
// that lays the same plain text out in the same width and font. The two are timed
// in alternating rounds; the median of the per-round ratios is printed.
#include "RatioReporter.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/window/frmTest.h"
#include "platform/PictureBox.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "support/ProgramStyleTable.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QFont>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

// The base style, a bold and an italic one.
StyleTable Styles() {
    StyleTable t;
    t.Grow(4);
    t.Count = 3;
    t.Add1 = 3;
    t.Styles[1].FontName = "Arial";
    t.Styles[1].Size = 12;
    t.Styles[2].FontName = "Arial";
    t.Styles[2].Bold = true;
    t.Styles[3].FontName = "Arial";
    t.Styles[3].Italic = true;
    return t;
}

struct Run {
    QString text;
    int16_t style;
    int16_t para;
    int32_t gap;
};

// Puts the runs into slot 1 and returns their plain text.
QString SetRuns(EntryWork& work, const std::vector<Run>& runs) {
    work.Runs[1].assign(runs.size() + 1, RunRec{});
    QString plain;
    int16_t para = 1;
    for (size_t i = 0; i < runs.size(); ++i) {
        RunRec& r = work.Runs[1][i + 1];
        r.kind = 1;
        r.text = runs[i].text;
        r.style = runs[i].style;
        r.paraNo = runs[i].para;
        r.gapIndex = runs[i].gap;
        if (runs[i].para != para) plain += QChar::LineSeparator;
        para = runs[i].para;
        plain += runs[i].text;
    }
    work.RunCount[1] = int16_t(runs.size());
    return plain;
}

QString TwoLineEntry(EntryWork& work) {
    work.Gaps.Recs.assign(2, GapRec{});
    work.Gaps.Base = 0;
    work.Gaps.Count = 1;
    work.Gaps.Recs[1].state = 1;
    work.Gaps.Recs[1].solutionLen = 6;
    return SetRuns(work, {{"der ", 1, 1, 0},
                          {"Hund", 2, 1, 0},
                          {", des Hundes, die ", 1, 1, 0},
                          {"", 1, 1, 1},
                          {"Hunde", 2, 1, 0},
                          {"der Hund bellt laut im Garten", 3, 2, 0}});
}

QString LongEntry(EntryWork& work) {
    const QString words[] = {"ein",    "Wort",       "mit", "langer", "Bedeutung", "und",
                             "vielen", "Beispielen", "aus", "der",    "Sprache"};
    std::vector<Run> runs;
    QString text;
    for (int i = 0; i < 40; ++i) {
        text += words[i % 11] + " ";
        if (i % 8 == 7) {
            runs.push_back({text, int16_t(i % 16 == 7 ? 1 : 3), 1, 0});
            text.clear();
        }
    }
    return SetRuns(work, runs);
}

void Layout(EntryWork& work, int16_t minStep, int16_t maxStep) {
    float spacing = 1.2f;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, 1, kWidth, kHeight,
                  0, 0, 0, minStep, maxStep, false, spacing, true);
}

void PlainLayout(const QString& text, const QFont& font) {
    QTextLayout layout(text, font, &frmTest::Default().picDummy->Image());
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearProgramOptions();
    // The program folder of the build (the data tree beside the executables).
    SetProgramFolder(QCoreApplication::applicationDirPath() + "/../");
    frmTest::Default().LoadPictures();
    bench::UseStyleTable(Styles());
    QFont font("Arial");
    font.setPointSizeF(12);

    struct Entry {
        const char* name;
        std::function<QString(EntryWork&)> make;
    };
    for (const Entry& e : {Entry{"two-line entry with a gap", TwoLineEntry}, Entry{"40-word entry", LongEntry}}) {
        EntryWork work;  // the runs, gap table and layout of the entry
        const QString plain = e.make(work);
        Layout(work, 0, 0);
        std::printf("%s: %d fragments in %d bands\n", e.name, int(work.SlotLayouts[1].Fragments.Count()),
                    int(work.SlotLayouts[1].Bands.Count()));
        for (auto [label, minStep, maxStep] : {std::tuple{"one step", 0, 0}, {"size search -3..6", -3, 6}}) {
            const bench::RatioResult r = bench::Interleave([&] { Layout(work, int16_t(minStep), int16_t(maxStep)); },
                                                           [&] { PlainLayout(plain, font); });
            std::printf("  %-18s %8.1f us   QTextLayout %8.1f us   median ratio %.2f\n", label, r.project * 1e6,
                        r.baseline * 1e6, r.ratio);
        }
    }
    return 0;
}
