// Where a printed list puts its entries: every element drawn at its row's place
// with the layout it was measured with, and each page and column ending where the
// next entry no longer fits. The job's drawing, page by page, is compared with the
// same list drawn the plain way, each element built, composed, laid out and drawn
// once in an entry work of its own.
#include "PrintFixture.h"

#include "core/settings/Session.h"
#include "print/ElementText.h"
#include "print/ListGeometry.h"
#include "print/ListPrinter.h"
#include "print/PrintPage.h"
#include "print/VocSource.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/presets/PrintItems.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QPainter>
#include <QPicture>
#include <cmath>
#include <list>

namespace {

class PrintListPlacesTest : public PrintFixture {
protected:
    // Entries whose Latin side wraps onto one to four lines in its element, so
    // that the rows differ in height and the columns end at different entries.
    static void AddUnevenVocs(int count) {
        for (int i = 1; i <= count; ++i)
            AddVoc(QString(QStringLiteral("amicus fidelis %1 ")).arg(i).repeated(1 + i % 4),
                   QStringLiteral("Freund %1").arg(i));
    }
};

int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// The height element k of the row takes for the entry voc stands on, laid out in
// work at the height left; -1 when it does not fit there.
int32_t LayOut(EntryWork& work, int16_t& slot, const ListPrintSettings& s, const ListGeometry& g, int32_t k,
               int32_t pos, VocSource& voc, int32_t heightLeft) {
    slot = BuildElementText(work, s, k, g.StartNum, pos, voc);
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                   work.Parsed, work.Gaps, slot, MakePrintItemTemplate(ElementFormat(s, k)), 1, slot, 0, 0);
    float factor = 1;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, slot,
                  g.ElemW[size_t(k - 1)], std::max(heightLeft, 1), s.Row[size_t(k)].Alignment, 0, g.SizeStep,
                  g.SizeStep, g.SizeStep, true, factor, false);
    const int32_t used = work.SlotLayouts[size_t(slot)].UsedHeight;
    return work.LayoutOverflow || used >= heightLeft ? -1 : used;
}

// The pages of the list (no entry taller than a column) drawn the plain way.
std::list<QPicture> PlainPages(const ListPrintSettings& s, const ListGeometry& g, const std::vector<int32_t>& list,
                               int32_t count) {
    VocSource voc(CurrentVocFile());
    std::list<QPicture> pages;
    const int32_t n = s.ElemCount();
    int32_t pos = 1;
    while (pos <= count) {
        QPainter painter(&pages.emplace_back());
        for (int32_t c = 1; c <= int32_t(g.ColCount); ++c) {
            const int32_t colLeft = Round((g.ColWidth + g.ColGap) * (c - 1) + g.TextLeft);
            int32_t y = g.TextTop;
            for (; pos <= count && y < g.TextBottom; ++pos) {
                EXPECT_TRUE(voc.Seek(list[size_t(pos)]));
                std::vector<EntryWork> works(static_cast<size_t>(n));
                std::vector<int16_t> elemSlots(static_cast<size_t>(n));
                int32_t height = 0;
                bool fits = true;
                for (int32_t k = 1; k <= n && fits; ++k) {
                    const int32_t h =
                        LayOut(works[size_t(k - 1)], elemSlots[size_t(k - 1)], s, g, k, pos, voc, g.TextBottom - y);
                    fits = h >= 0;
                    height = std::max(height, h);
                }
                if (!fits) break;
                for (int32_t k = 1; k <= n; ++k) {
                    DrawTarget target(painter);
                    DrawVocArgs a;
                    a.slot = elemSlots[size_t(k - 1)];
                    a.toPrinter = true;
                    a.target = &target;
                    a.originX = colLeft + g.ElemX[size_t(k - 1)];
                    a.originY = y;
                    a.visMode = 2;
                    a.limit = g.TextBottom - y;
                    a.hideGapTextOnPrinter = ElementFormat(s, k).GapCont == 0;
                    float fade = 0;
                    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, works[size_t(k - 1)],
                                works[size_t(k - 1)].Gaps, a, fade);
                }
                y += height + g.RowGap;
            }
        }
    }
    return pages;
}

// The pages the list printer draws, each page into a picture of its own.
std::list<QPicture> JobPages(const ListPrintSettings& s, const ListGeometry& g, const std::vector<int32_t>& list,
                             int32_t count) {
    std::list<QPicture> pages;
    QPainter painter(&pages.emplace_back());
    ListPrinter lp(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), s, g, list, count);
    lp.NewPage = [&] {
        painter.end();
        return painter.begin(&pages.emplace_back());
    };
    EXPECT_TRUE(lp.PrintPages(1, 99999, ListMode::Print, &painter));
    EXPECT_EQ(lp.NotComplete, 0);
    return pages;
}

TEST_F(PrintListPlacesTest, RowsAndPageBreaksAreThoseOfThePlainLayout) {
    constexpr int kEntries = 160;
    AddUnevenVocs(kEntries);
    const std::vector<int32_t> list = Sequence(kEntries);
    for (const int16_t cols : {1, 2}) {
        SCOPED_TRACE(cols);
        ListPrintSettings s;
        SetListDefaults(s, 1);
        s.Cols = cols;
        SetUpPrinter(CurrentPrinter(), 1, PrinterMargins{});
        ListGeometry g;
        PrintListPrep(s, ReadPageMetrics(CurrentPrinter(), PrinterMargins{}), 10, g);
        const std::list<QPicture> job = JobPages(s, g, list, kEntries);
        const std::list<QPicture> plain = PlainPages(s, g, list, kEntries);
        ASSERT_GE(plain.size(), 3u);
        ASSERT_EQ(job.size(), plain.size());
        int page = 1;
        for (auto j = job.begin(), p = plain.begin(); j != job.end(); ++j, ++p, ++page) {
            const QByteArray drawn(j->data(), int(j->size())), expected(p->data(), int(p->size()));
            EXPECT_TRUE(drawn == expected) << "page " << page << " differs from the plain drawing";
        }
    }
}

}  // namespace
