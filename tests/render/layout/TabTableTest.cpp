// Tab tables: column statistics, widths and edges, cells and their gap boxes.
#include "LayoutFixture.h"

using namespace layouttest;

namespace {

// A cell run: text, tab column, row (paragraph), table.
R Cell(const QString& text, int16_t col, int16_t row, int16_t table = 1, int16_t style = 1, int32_t gap = 0) {
    R r{text, style, row};
    r.tabCol = col;
    r.table = table;
    r.gap = gap;
    return r;
}

constexpr int32_t kInset = 3;
constexpr int32_t kGap = 2;
int32_t CellWidth(const QString& text, int16_t style = 1) { return W(text, style) + 2 * kInset + 1; }

}  // namespace

TEST_F(LayoutTest, ShortColumnsGetTheirWidestCellAndLeaveTheRestFree) {
    SetRuns(1, {Cell("a", 1, 1), Cell("bbbb", 2, 1), Cell("ccc", 1, 2), Cell("d", 2, 2)});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Tables.Count(), 1);
    ASSERT_EQ(l.Columns.Count(), 2);
    const ColumnRec& c1 = l.Columns[1];
    const ColumnRec& c2 = l.Columns[2];
    EXPECT_EQ(c1.Width, CellWidth("ccc"));
    EXPECT_EQ(c2.Width, CellWidth("bbbb"));
    EXPECT_EQ(c1.Cells, 2);
    EXPECT_EQ(c1.Mean, CLng((CellWidth("a") + CellWidth("ccc")) / 2.0));
    EXPECT_EQ(c1.X, 0);
    EXPECT_EQ(c2.X, c1.Width + kGap);
    // Cells: text inset in its column, one row per paragraph.
    const int32_t h = LineHeight();
    ASSERT_EQ(Texts(l), (std::vector<QString>{"a", "bbbb", "ccc", "d"}));
    EXPECT_EQ(l.Fragments[2].X, c2.X + kInset);
    EXPECT_EQ(l.Fragments[2].Y, 0);
    EXPECT_EQ(l.Fragments[3].X, kInset);
    EXPECT_EQ(l.Fragments[3].Y, h);
    EXPECT_EQ(l.Fragments[4].Column, 2);
    EXPECT_EQ(l.Fragments[4].Table, 1);
}

TEST_F(LayoutTest, ALongCellTakesTheRestOfTheWidthAndWrapsInside) {
    const QString longText = "ein sehr langer Satz der in seiner Zelle umbrechen muss";
    SetRuns(1, {Cell("ab", 1, 1), Cell(longText, 2, 1)});
    const int32_t width = 400;
    const SlotLayout& l = Lay(1, width);
    const ColumnRec& c1 = l.Columns[1];
    const ColumnRec& c2 = l.Columns[2];
    // The short column falls below the minimum share and gets it; the long one the rest.
    EXPECT_EQ(c1.Width, CLng((width - kGap) / 10.0));
    EXPECT_EQ(c2.Width, width - kGap - c1.Width);
    int bands = 0;
    for (const FragmentRec& f : l.Fragments) {
        if (f.Column != 2) continue;
        ++bands;
        EXPECT_EQ(f.X, c2.X + kInset);
        EXPECT_LE(f.Right, c2.X + c2.Width - kInset);
    }
    EXPECT_GT(bands, 1);
}

TEST_F(LayoutTest, AColumnWithoutCellsGetsTheMinimumWidth) {
    // Two tabs in a row leave column 2 empty in every row.
    const QString longText = "ein sehr langer Satz der in seiner Zelle umbrechen muss";
    SetRuns(1, {Cell(longText, 1, 1), Cell("x", 3, 1)});
    const int32_t width = 300;
    const SlotLayout& l = Lay(1, width);
    ASSERT_EQ(l.Columns.Count(), 3);
    EXPECT_EQ(l.Columns[2].Cells, 0);
    EXPECT_EQ(l.Columns[2].Mean, 0);
    EXPECT_EQ(l.Columns[2].Width, CLng((width - 2 * kGap) / 11.0));
    const int32_t total = l.Columns[1].Width + l.Columns[2].Width + l.Columns[3].Width + 2 * kGap;
    EXPECT_NEAR(total, width, 1);
    EXPECT_EQ(l.Columns[3].X, l.Columns[2].X + l.Columns[2].Width + kGap);
}

TEST_F(LayoutTest, ACellOfSeveralRunsCountsTheInsetOncePerRun) {
    SetRuns(1, {Cell("a", 1, 1), Cell("b", 1, 1, 1, 2), Cell("c", 1, 1), Cell("z", 2, 1)});
    const SlotLayout& l = Lay(1, 1000);
    EXPECT_EQ(l.Columns[1].MaxWidth, W("a") + W("b", 2) + W("c") + 3 * (2 * kInset + 1));
    EXPECT_EQ(l.Columns[1].Cells, 1);
}

TEST_F(LayoutTest, TheSecondTableNumbersItsColumnsAfterTheFirst) {
    SetRuns(1, {Cell("a", 1, 1, 1), Cell("b", 2, 1, 1), {"frei", 1, 2}, Cell("c", 1, 3, 2, 1, 1)});
    work.Gaps.Recs[1].state = -1;
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Tables.Count(), 2);
    EXPECT_EQ(l.Tables[2].ColumnBase, 2);
    EXPECT_EQ(l.Tables[2].Columns, 1);
    ASSERT_EQ(l.Columns.Count(), 3);
    EXPECT_TRUE(l.Columns[1].NoGap);
    EXPECT_FALSE(l.Columns[3].NoGap);
    const FragmentRec& c = l.Fragments[4];
    EXPECT_EQ(c.Table, 2);
    EXPECT_EQ(c.X, l.Columns[3].X + kInset);
    // A gap alone in a cell of the second table: its box spans that table's column.
    ASSERT_EQ(l.GapBoxes.Count(), 1);
    EXPECT_EQ(l.GapBoxes[1].Left, l.Columns[3].X);
    EXPECT_EQ(l.GapBoxes[1].Right, l.Columns[3].X + l.Columns[3].Width);
    EXPECT_EQ(l.Lines[2].Table, 1);
    EXPECT_EQ(l.Lines[3].Table, 0);
    EXPECT_EQ(l.Lines[4].Table, 2);
}

TEST_F(LayoutTest, ARowBeginsBelowTheLowestBandOfThePreviousRowWithoutLineSpacing) {
    const QString longText = "ein sehr langer Satz der umbricht";
    SetRuns(1, {Cell("a", 1, 1), Cell(longText, 2, 1), Cell("b", 1, 2), Cell("c", 2, 2)});
    const SlotLayout& l = Lay(1, 200, 10000, 0, 0, 2.0f);
    int32_t lowest = 0;
    for (const FragmentRec& f : l.Fragments)
        if (f.Line == l.Fragments[1].Line) lowest = std::max(lowest, f.Bottom);
    const FragmentRec& b = l.Fragments[l.Fragments.Count() - 1];
    EXPECT_EQ(b.Text, "b");
    EXPECT_EQ(b.Y, lowest);
}
