// The chapter directory as drawn and clicked, without a window: grade thresholds,
// statistic cells, shortened texts, style sizes, the scroll range, the mouse rules
// of opening, closing and marking, and the level suggestion.
#include "selection/ChapterDirectory.h"
#include "core/settings/ConfigTables.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/LevelSuggest.h"

#include <gtest/gtest.h>

namespace {

// A chapter directory of the test's own, with its display styles.
class ChapDirView : public testing::Test {
protected:
    ChapterDirectory dir_;

    // A directory from a depth key such as "0110": row r has depth key[r-1], is open,
    // visible and unmarked; each shown row is 20 pixels high and drawn at its place.
    void MakeDir(const QString& key) {
        dir_.Count = int32_t(key.size());
        GrowChapDir(dir_, dir_.Count + 1);
        for (int32_t r = 1; r <= dir_.Count; ++r) {
            ChapDirRow& row = dir_.Rows[size_t(r)];
            row = ChapDirRow{};
            row.Text = QStringLiteral("Kapitel %1").arg(r);
            row.Depth = int16_t(key[r - 1].digitValue());
            row.Visible = row.Open = true;
        }
        dir_.Rows[size_t(dir_.Count + 1)] = ChapDirRow{};
        dir_.Rows[size_t(dir_.Count + 1)].Depth = -1;
        dir_.Styles.Max = 0;
        dir_.Styles.Levels[0].RowHeight = 20;
        dir_.Styles.Levels[0].SpaceAbove = 2;
        dir_.Styles.Levels[0].SpaceBelow = 2;
        dir_.Styles.Levels[0].Indent = 0;
    }

    // The hit list of a drawing of the shown rows: text at y = PosY + 2, the icon's hot
    // spot at x 16.
    void FakeDrawing() {
        CalcChapDirPos(dir_, false);
        dir_.Hits.clear();
        for (int32_t r = 1; r <= dir_.Count; ++r) {
            ChapDirRow& row = dir_.Rows[size_t(r)];
            if (!row.Visible) continue;
            row.DrawX = 40;
            row.DrawY = row.PosY + 2;
            dir_.Hits.push_back({r, 16, row.DrawY - 2});
        }
    }

    QString Marks() const {
        QString s;
        for (int32_t r = 1; r <= dir_.Count; ++r) s += dir_.Rows[size_t(r)].Marked ? '1' : '0';
        return s;
    }
    QString Shown() const {
        QString s;
        for (int32_t r = 1; r <= dir_.Count; ++r) s += dir_.Rows[size_t(r)].Visible ? '1' : '0';
        return s;
    }

    // A click on the text of row r (Shift alone with shift 1).
    ChapClick ClickRow(int32_t r, int shift, int32_t& anchor) {
        FakeDrawing();
        const ChapDirLayout layout = CalcChapDirLayout(400, 0, false);
        return ChapDirMouseRules(dir_, 200, dir_.Rows[size_t(r)].DrawY + 5, shift, layout, anchor);
    }
    ChapClick ClickIcon(int32_t r, int32_t& anchor) {
        FakeDrawing();
        const ChapDirLayout layout = CalcChapDirLayout(400, 0, false);
        return ChapDirMouseRules(dir_, 16 + 5, dir_.Rows[size_t(r)].DrawY - 2 + 5, 0, layout, anchor);
    }
};

TEST_F(ChapDirView, GradeThresholdsByStrictness) {
    struct Case {
        int16_t s;
        std::array<int16_t, 6> a, b;
    } cases[] = {
        {0, {100, 88, 71, 48, 16, 0}, {0, 14, 51, 187, 693, 9999}},
        {5, {100, 91, 80, 65, 46, 0}, {0, 10, 33, 105, 336, 9999}},
        {10, {100, 94, 87, 79, 70, 0}, {0, 7, 20, 53, 143, 9999}},
        {-3, {100, 88, 71, 48, 16, 0}, {0, 14, 51, 187, 693, 9999}},
    };
    for (const Case& c : cases) {
        CalcChapColorLimits(dir_, c.s);
        EXPECT_EQ(dir_.GradeLimits, c.a) << c.s;
        EXPECT_EQ(dir_.AgeLimits, c.b) << c.s;
    }
}

TEST_F(ChapDirView, StatisticCells) {
    CalcChapColorLimits(dir_, 5);
    struct Case {
        int32_t E, L, valueSum, ageSum;
        int column;
        bool fromLearned;
        QString text;
        int grade;
    } cases[] = {
        {0, 0, 0, 0, 0, false, "0", 0},    {0, 0, 0, 0, 1, false, "--", 0},       {0, 0, 0, 0, 2, false, "--", 0},
        {10, 0, 0, 0, 3, false, "--", 0},  {10, 0, 0, 0, 4, false, "--", 0},      {10, 10, 0, 0, 2, false, "100%", 1},
        {3, 1, 0, 0, 2, false, "33%", 5},  {3, 1, 0, 0, 1, false, "1", 5},        {4, 2, 160, 0, 3, false, "40%", 5},
        {4, 2, 160, 0, 3, true, "80%", 2}, {2, 2, 0, 30000, 4, false, "9999", 5}, {2, 2, 0, 10, 4, false, "5", 1},
    };
    for (const Case& c : cases) {
        ChapDirRow row;
        row.EntryCount = c.E;
        row.LearnedCount = c.L;
        row.ValueSum = c.valueSum;
        row.AgeSum = c.ageSum;
        const ChapStatCell cell = CalcChapStatCell(dir_, row, c.column, c.fromLearned);
        EXPECT_EQ(cell.Text, c.text) << c.column << " " << c.E;
        EXPECT_EQ(cell.Grade, c.grade) << c.column << " " << c.E;
    }
    EXPECT_EQ(ChapStatCellPrint("--"), QString(6, ' ') + "--");
    EXPECT_EQ(ChapStatCellPrint("100%"), "  100%");
    EXPECT_EQ(ChapStatCellPrint("9999"), "  9999");
    EXPECT_EQ(ChapStatCellPrint("12345"), "12345");
}

TEST_F(ChapDirView, TextIsShortenedOnlyWhenItDoesNotFit) {
    // Seven pixels a character; the mark " ..." is four characters, 28 pixels.
    const auto measure = [](const QString& t) { return 7.0 * t.size(); };
    DirStyleRec style;
    style.Indent = 10;
    ChapDirRow row;
    row.Text = QString(20, 'a');
    row.TextWidth = 140;
    EXPECT_EQ(CalcChapFitLen(row, style, 190, measure), 20);  // 10 + 40 + 140 = 190
    // One pixel less: cut 1 + 28 pixels, that is 5 characters.
    EXPECT_EQ(CalcChapFitLen(row, style, 189, measure), 15);
    // Narrower than indent, 40 and the mark: only the mark.
    EXPECT_EQ(CalcChapFitLen(row, style, 60, measure), 0);
}

TEST_F(ChapDirView, LayoutOfTextAndColumns) {
    ChapDirLayout l = CalcChapDirLayout(400, 0, false);
    EXPECT_EQ(l.NameWidth, 395);
    EXPECT_EQ(l.LineEnd, 395);
    l = CalcChapDirLayout(400, 2, true);
    EXPECT_EQ(l.NameLeft, 90);
    EXPECT_EQ(l.NameWidth, 310);
    EXPECT_EQ(l.LineEnd, 85);
    l = CalcChapDirLayout(400, 2, false);
    EXPECT_EQ(l.StatLeft, 310);
    EXPECT_EQ(l.NameWidth, 305);
}

TEST_F(ChapDirView, StyleSizeSteps) {
    struct Case {
        float base;
        int add;
        float size;
        float stored;
    } cases[] = {{12, 1, 16, 12}, {13, 0, 12, 13}, {80, 1, 80, 80}, {200, 0, 80, 80}, {2, 0, 6, 6}};
    for (const Case& c : cases) {
        DirStyleRec style;
        style.BaseSize = c.base;
        EXPECT_EQ(ChapStyleSize(style, c.add), c.size) << c.base;
        EXPECT_EQ(style.BaseSize, c.stored);
    }
}

TEST_F(ChapDirView, ShiftRangesAndAnchors) {
    // Rows: 1 chapter (2, 3 below), 4 chapter (5, 6 below).
    struct Case {
        int32_t first, second;
        QString marks;
        bool refused;
    } cases[] = {
        {2, 5, "000000", true},   // sub-chapter to sub-chapter of the next chapter: the chapter row lies higher
        {1, 5, "111110", false},  // chapter to a sub-chapter of a later chapter
        {1, 3, "111000", false},  // chapter to its own sub-chapter marks the whole chapter
        {3, 3, "001000", false},  // Shift on the anchor itself acts as a plain click
    };
    for (const Case& c : cases) {
        MakeDir("011011");
        int32_t anchor = c.first;  // the row clicked last
        const ChapClick click = ClickRow(c.second, 1, anchor);
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.first).arg(c.second).toStdString());
        EXPECT_EQ(click.What == ChapClick::Refused, c.refused);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(anchor, c.refused ? c.first : c.second);
    }
}

TEST_F(ChapDirView, UnmarkingASubChapterUnmarksItsAncestors) {
    MakeDir("0122");
    int32_t anchor = 0;
    ClickRow(1, 0, anchor);
    EXPECT_EQ(Marks(), "1111");
    ClickRow(4, 0, anchor);
    EXPECT_EQ(Marks(), "0010");
    // Marking every sub-chapter does not mark the chapters above.
    ClickRow(4, 0, anchor);
    EXPECT_EQ(Marks(), "0011");
    EXPECT_EQ(anchor, 4);
}

TEST_F(ChapDirView, ClosingAndOpeningKeepsTheSubChaptersState) {
    MakeDir("01212");
    int32_t anchor = 0;
    // Close sub-chapter 2, then chapter 1, then open chapter 1 again.
    EXPECT_EQ(ClickIcon(2, anchor).What, ChapClick::Icon);
    EXPECT_EQ(Shown(), "11011");
    ClickIcon(1, anchor);
    EXPECT_EQ(Shown(), "10000");
    const ChapClick open = ClickIcon(1, anchor);
    EXPECT_EQ(Shown(), "11011");
    EXPECT_EQ(open.ShowMax, 5);
    // The icon of a chapter without sub-chapters marks it.
    ClickIcon(5, anchor);
    EXPECT_EQ(Marks(), "00001");
}

TEST_F(ChapDirView, ScrollBarAppearsOnlyWhenRowsDoNotFit) {
    MakeDir(QString(10, '0'));
    CalcChapDirPos(dir_, false);
    // 10 rows of 20 pixels in a box of 300: nothing to scroll.
    EXPECT_FALSE(CalcChapVsb(dir_, 1, 1, 300, -1).Visible);
    // In a box of 100: rows whose top lies above 200 - 100 + 20.
    const ChapVsbPlan plan = CalcChapVsb(dir_, 1, 1, 100, -1);
    EXPECT_TRUE(plan.Visible);
    EXPECT_EQ(plan.Max, 6);
    // Asking for row 10 to be in view scrolls to the last place.
    EXPECT_EQ(CalcChapVsb(dir_, 1, 6, 100, 10).Value, 6);
    // A value beyond the range is pulled back.
    EXPECT_EQ(CalcChapVsb(dir_, 9, 9, 100, -1).Value, 6);
}

TEST(LevelSuggestion, ThresholdsAndTexts) {
    // Level 1 from 0: 9 no, 10 yes (83008 becomes 10), 19 no, 20 yes, 30 no.
    int32_t m = 0;
    for (auto [n, expected] : std::vector<std::pair<int32_t, int>>{{9, 0}, {10, 2}, {19, 0}, {20, 2}, {30, 0}}) {
        EXPECT_EQ(SuggestedLevel(1, n, m), expected) << n;
        if (expected) m = n;
    }
    for (int32_t n = 25; n <= 29; ++n) EXPECT_EQ(SuggestedLevel(2, n, 20), 0) << n;
    EXPECT_EQ(SuggestedLevel(2, 30, 20), 3);
    EXPECT_EQ(SuggestedLevel(3, 100, 0), 0);
    EXPECT_TRUE(
        LevelSuggestText(2, 10).startsWith("Sie haben jetzt 10-mal mit dem Glossamarunder trainiert. Wenn Sie"));
    EXPECT_TRUE(LevelSuggestText(2, 10).endsWith(
        "wechseln.\n\nMöchten Sie jetzt in den 'Normalmodus' (2-Stufen-Symbol) wechseln?"));
    EXPECT_TRUE(LevelSuggestText(3, 30).endsWith("in den 'Expertenmodus' (3-Stufen-Symbol) wechseln?"));
    EXPECT_EQ(LevelSuggestTitle(2), "Empfehlung: Normalmodus");
    EXPECT_EQ(LevelSuggestTitle(3), "Vorschlag: Expertenmodus");
}

}  // namespace
