// The card and list engines on a PDF printer: pages, card order, cut lines,
// cancelled jobs, page ranges and page counting.
#include "PrintFixture.h"

#include "core/settings/Session.h"
#include "print/CardPrinter.h"
#include "print/ListGeometry.h"
#include "print/ListPrinter.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"
#include "print/PreviewRender.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"

#include <QFile>
#include <QPainter>
#include <tuple>

namespace {

class PrintEngineTest : public PrintFixture {};

// The card printer of 2 x 4 cards (bottom row blank) for n entries, with solid cut
// lines on both sides.
struct CardSetup {
    CardPrintSettings s;
    CardGeometry g;
    int32_t sheets = 0;
};
CardSetup TwoByFourBlankRow(int32_t n) {
    CardSetup c;
    SetCardDefaults(c.s);
    c.s.OnlyPrintable = false;
    c.s.LeaveBlankBox = true;
    c.s.FrontLine = 0;
    c.s.BackLine = 0;
    SetUpPrinter(CurrentPrinter(), 1, PrinterMargins{});
    c.g = PrintCardPrep(c.s, ReadPageMetrics(CurrentPrinter(), PrinterMargins{}), false, n, c.sheets);
    return c;
}

TEST_F(PrintEngineTest, CardFrontsAndBacksAsTwoJobs) {
    AddVocs(13);
    const std::vector<int32_t> list = Sequence(13);
    CardSetup c = TwoByFourBlankRow(13);
    ASSERT_EQ(c.sheets, 3);
    CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, c.s, c.g, list, 13, ProgramStyles());
    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 3, 0, nullptr).End, JobEnd::Printed);
    EXPECT_EQ(PdfPages(), 3);
    EXPECT_TRUE(PdfText(1).contains(QStringLiteral("amicus 1")));
    EXPECT_TRUE(PdfText(3).contains(QStringLiteral("amicus 13")));
    // Cut lines of the whole sheet: the middle column line and the three row lines,
    // also above the blank row; no line crosses the middle of a card.
    const QImage page = PdfPage(1, 40);
    ASSERT_FALSE(page.isNull());
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    auto darkNear = [&](int x, int y, bool vertical) {
        for (int d = -2; d <= 2; ++d)
            if (vertical ? dark(x + d, y) : dark(x, y + d)) return true;
        return false;
    };
    const int w = page.width(), h = page.height();
    EXPECT_TRUE(darkNear(w / 2, h / 8, true));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(darkNear(w / 16, h * k / 4, false)) << k;
    EXPECT_FALSE(darkNear(w / 4, h * 7 / 8, false)) << "the blank row stays blank";

    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 3, 1, nullptr).End, JobEnd::Printed);
    EXPECT_EQ(PdfPages(), 3);
    // Backs are mirrored: on sheet 1 the rows read 2 1 / 4 3 / 6 5.
    const QString back = PdfText(1).simplified();
    const int p2 = back.indexOf(QStringLiteral("Freund 2")), p1 = back.indexOf(QStringLiteral("Freund 1 "));
    const int p4 = back.indexOf(QStringLiteral("Freund 4")), p3 = back.indexOf(QStringLiteral("Freund 3"));
    const int p6 = back.indexOf(QStringLiteral("Freund 6")), p5 = back.indexOf(QStringLiteral("Freund 5"));
    EXPECT_TRUE(p2 >= 0 && p2 < p1 && p1 < p4 && p4 < p3 && p3 < p6 && p6 < p5) << back.toStdString();
    EXPECT_EQ(cards.SwallowedCount, 0);
}

TEST_F(PrintEngineTest, CancelledCardJobLeavesNoPage) {
    AddVocs(13);
    const std::vector<int32_t> list = Sequence(13);
    CardSetup c = TwoByFourBlankRow(13);
    CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, c.s, c.g, list, 13, ProgramStyles());
    const JobResult r = PrintCardJob(CurrentPrinter(), 1, cards, 1, 3, 0, [](int32_t sheet) { return sheet == 2; });
    EXPECT_EQ(r.End, JobEnd::Cancelled);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintEngineTest, SwallowedCardsAreCountedPerSheetSide) {
    // Long texts on 8 x 12 cards at a fixed large size cannot fit.
    for (int i = 0; i < 3; ++i)
        AddVoc(QString(QStringLiteral("verbum longissimum ")).repeated(30), QStringLiteral("kurz"));
    CardPrintSettings s;
    SetCardDefaults(s);
    s.XDiv = QStringLiteral("8");
    s.YDiv = QStringLiteral("12");
    s.ExpMin = s.ExpMax = QStringLiteral("20");
    SetUpPrinter(CurrentPrinter(), 1, PrinterMargins{});
    int32_t sheets = 0;
    const CardGeometry g = PrintCardPrep(s, ReadPageMetrics(CurrentPrinter(), PrinterMargins{}), false, 3, sheets);
    const std::vector<int32_t> list = Sequence(3);
    CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, s, g, list, 3, ProgramStyles());
    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 1, 0, nullptr).End, JobEnd::Printed);
    EXPECT_EQ(cards.SwallowedCount, 3);
    EXPECT_EQ(cards.SwallowedPages, QStringLiteral("*1a*"));
    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 1, 1, nullptr).End, JobEnd::Printed);
    EXPECT_EQ(cards.SwallowedCount, 3) << "the short backs fit";
}

// Two columns with the default row: the geometry on the printer's A4 page.
struct ListSetup {
    ListPrintSettings s;
    ListGeometry g;
};
ListSetup TwoColumns() {
    ListSetup l;
    SetListDefaults(l.s, 1);
    l.s.Cols = 2;
    l.s.Line = true;
    SetUpPrinter(CurrentPrinter(), 1, PrinterMargins{});
    const QString marks = PrintListPrep(l.s, ReadPageMetrics(CurrentPrinter(), PrinterMargins{}), 10, l.g);
    EXPECT_EQ(marks.trimmed(), QString());
    return l;
}

TEST_F(PrintEngineTest, ListCountThenPrintARange) {
    AddVocs(250);
    const std::vector<int32_t> list = Sequence(250);
    ListSetup l = TwoColumns();
    ListPrinter lp(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 250);
    int32_t lastUsed = 0;
    lp.PageDone = [&](int32_t, int32_t used) { lastUsed = used; };
    ASSERT_TRUE(lp.PrintPages(100000, 100000, ListMode::Count, nullptr));
    const int32_t pages = lp.ListPageCount;
    ASSERT_GE(pages, 3);
    EXPECT_EQ(lastUsed, 250);
    EXPECT_EQ(lp.NotComplete, 0);

    ListPrinter pr(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 250);
    ASSERT_EQ(PrintListJob(CurrentPrinter(), pr, 2, 3).End, JobEnd::Printed);
    EXPECT_EQ(PdfPages(), 2);
    // Page 2 starts where the count's page 2 started.
    const QString first = PdfText(1);
    const int32_t start = lp.PageStarts[2] + 1;
    EXPECT_TRUE(first.contains(QStringLiteral("Freund %1\n").arg(start)) ||
                first.contains(QStringLiteral("Freund %1 ").arg(start)))
        << start << first.left(600).toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("Freund %1 ").arg(start - 1)) ||
                 first.contains(QStringLiteral("Freund %1\n").arg(start - 1)));

    // A range beyond the list prints nothing and leaves no file.
    QFile::remove(pdf_);
    ListPrinter beyond(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 250);
    ASSERT_EQ(PrintListJob(CurrentPrinter(), beyond, pages + 2, pages + 6).End, JobEnd::Printed);
    EXPECT_EQ(beyond.ListPageCount, pages);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintEngineTest, OverTallEntryIsCutOnceAndNoBlankPagesFollow) {
    AddVocs(2);
    AddVoc(QString(QStringLiteral("verbum ")).repeated(3000), QStringLiteral("Wort"));
    AddVocs(2);
    const std::vector<int32_t> list = Sequence(5);
    ListSetup l = TwoColumns();
    ListPrinter lp(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 5);
    ASSERT_TRUE(lp.PrintPages(100000, 100000, ListMode::Count, nullptr));
    EXPECT_EQ(lp.NotComplete, 1);
    EXPECT_GE(lp.ListPageCount, 1);
    EXPECT_LE(lp.ListPageCount, 2);
    ListPrinter pr(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 5);
    ASSERT_EQ(PrintListJob(CurrentPrinter(), pr, 1, 999).End, JobEnd::Printed);
    EXPECT_EQ(PdfPages(), lp.ListPageCount);
    EXPECT_EQ(pr.NotComplete, 1);
}

// Printing works on an entry of its own: the lesson's gap table another window
// holds is the same after cards and a list were printed and the list's pages
// counted. (The editor's parsed entry is its own object, out of the printer's
// reach.)
TEST_F(PrintEngineTest, PrintingLeavesTheEntryOfAnotherWindowUntouched) {
    AddVoc(QStringLiteral("domus unica"), QStringLiteral("Haus einzig"));
    AddVocs(2);
    const std::vector<int32_t> list = Sequence(3);
    const auto held = [] { return std::make_tuple(CurrentLesson().Gaps.Recs.size(), CurrentLesson().Gaps.Count); };
    const auto before = held();
    CardSetup c = TwoByFourBlankRow(3);
    CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, c.s, c.g, list, 3, ProgramStyles());
    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 1, 0, nullptr).End, JobEnd::Printed);
    ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 1, 1, nullptr).End, JobEnd::Printed);
    ListSetup l = TwoColumns();
    ListPrinter lp(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 3);
    ASSERT_TRUE(lp.PrintPages(100000, 100000, ListMode::Count, nullptr));
    ListPrinter pr(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 3);
    ASSERT_EQ(PrintListJob(CurrentPrinter(), pr, 1, 1).End, JobEnd::Printed);
    ASSERT_TRUE(PdfText(1).contains(QStringLiteral("domus")));
    EXPECT_EQ(held(), before);
}

TEST_F(PrintEngineTest, StopAfterAColumnAbortsTheJob) {
    AddVocs(250);
    const std::vector<int32_t> list = Sequence(250);
    ListSetup l = TwoColumns();
    ListPrinter pr(CurrentVocFile(), CurrentSession().Opts, ProgramStyles(), l.s, l.g, list, 250);
    int columns = 0;
    pr.ColumnDone = [&] { return ++columns == 3; };
    EXPECT_EQ(PrintListJob(CurrentPrinter(), pr, 1, 999).End, JobEnd::Cancelled);
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_EQ(pr.ListPageCount, -1);
}

}  // namespace

namespace {

// At any zoom the preview draws the sheet at the paper's own scale: with the
// printable area framed (margins 0, so the frame lies on the paper's edges) the
// right and bottom frame lines stay on the paper, at the zoom of "Ganze Seite"
// as at 100 %.
TEST_F(PrintEngineTest, PreviewFrameLiesOnThePaperAtEveryZoom) {
    AddVocs(2);
    const std::vector<int32_t> list = Sequence(2);
    CardPrintSettings s;
    SetCardDefaults(s);
    s.FrontLine = 0;
    SetUpPrinter(CurrentPrinter(), 1, PrinterMargins{});
    const PageMetrics page = ReadPageMetrics(CurrentPrinter(), PrinterMargins{});
    int32_t sheets = 0;
    const CardGeometry g = PrintCardPrep(s, page, true, 2, sheets);
    for (double zoom : {0.35, 0.37, 0.5, 0.75, 1.0}) {
        SCOPED_TRACE(zoom);
        const int w = int(PreviewPixels(page.Width, zoom)) + 20, h = int(PreviewPixels(page.Height, zoom)) + 20;
        QImage canvas = PreviewCanvas(w, h, zoom, page, 0, 0);
        CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, s, g, list, 2, ProgramStyles());
        {
            // Without smoothing, so that the lines' pixels are black.
            QPainter p(&canvas);
            cards.DrawSheet(p, 1, 0);
        }
        // The last column and row that hold the black frame.
        int right = -1, bottom = -1;
        for (int x = 0; x < w; ++x)
            if (qGray(canvas.pixel(x, h / 3)) < 64) right = x;
        for (int y = 0; y < h; ++y)
            if (qGray(canvas.pixel(w / 3, y)) < 64) bottom = y;
        EXPECT_NEAR(right, PreviewPixels(page.Width, zoom) - 1, 1.0);
        EXPECT_NEAR(bottom, PreviewPixels(page.Height, zoom) - 1, 1.0);
    }
}

}  // namespace

namespace {

// Dashed and dotted cut lines come out on paper as dashes and dots, not as a
// solid line of dashes a few printer pixels long.
TEST_F(PrintEngineTest, DashedAndDottedCutLinesShowOnPaper) {
    AddVocs(2);
    const std::vector<int32_t> list = Sequence(2);
    for (int16_t style : {1, 2}) {
        SCOPED_TRACE(style);
        CardSetup c = TwoByFourBlankRow(2);
        c.s.FrontLine = style;
        CardPrinter cards(CurrentVocFile(), CurrentSession().Opts, c.s, c.g, list, 2, ProgramStyles());
        ASSERT_EQ(PrintCardJob(CurrentPrinter(), 1, cards, 1, 1, 0, nullptr).End, JobEnd::Printed);
        const QImage page = PdfPage(1, 100);
        ASSERT_FALSE(page.isNull());
        // The row of the first horizontal cut line (a quarter down the sheet).
        int row = -1, most = 0;
        for (int y = page.height() / 4 - 4; y <= page.height() / 4 + 4; ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 160) ++dark;
            if (dark > most) most = dark, row = y;
        }
        ASSERT_GE(row, 0);
        // Along it, ink and paper take turns, each gap a few pixels wide.
        int gaps = 0, run = 0;
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, row)) > 200) {
                ++run;
            } else {
                if (run >= 3) ++gaps;
                run = 0;
            }
        }
        EXPECT_GT(gaps, 20);
        EXPECT_GT(most, page.width() / 8) << "the line is there";
    }
}

}  // namespace
