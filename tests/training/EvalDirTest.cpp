// The per-entry table of the evaluation as data: sort orders, shortening of a
// text to its column, the texts and colours of the cells, row offsets and the
// scroll range, the texts read from the vocabulary file, and the histogram
// columns and axes.
#include "training/evaluate/EvalDir.h"
#include "training/evaluate/EvalHistogram.h"
#include "training/evaluate/EvalValues.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/TextHelpers.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "selection/ChapDirView.h"
#include "selection/ChapterDirectory.h"
#include "training/services/Lesson.h"
#include "support/GlyphHalf.h"
#include "support/GlyphWordLists.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocFileFixture.h"
#include "support/TestLesson.h"
#include "support/KeptValue.h"
#include "render/styles/Styles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A table of rows with the given error quotients, in display order 1..n.
EvalDirTable TableOf(const std::vector<int32_t>& errs) {
    EvalDirTable t;
    SizeEvalDir(t, int32_t(errs.size()));
    for (int32_t i = 1; i <= t.Count; ++i) {
        t.Row(i).VocNr = 100 + i;
        t.Row(i).ErrQuot = errs[size_t(i - 1)];
        t.Row(i).Shown = true;
        t.Order[size_t(i)] = i;
    }
    t.RowHeight = 16;
    return t;
}

std::vector<int32_t> Shown(const EvalDirTable& t) {
    std::vector<int32_t> rows;
    for (int32_t p = 1; p <= t.Count; ++p) rows.push_back(t.Order[size_t(p)]);
    return rows;
}

TEST(EvalDirSortTest, SameHeadingTwiceGivesOppositeOrders) {
    EvalDirTable t = TableOf({30, 10, 30, 0, 10});
    // The first click on the error column (the last sort column at the start) sorts descending.
    SortEvalDir(ProgramStyles(), t, kColErr, 0, 0);
    std::vector<int32_t> first = Shown(t);
    EXPECT_EQ(t.At(1).ErrQuot, 30);
    EXPECT_EQ(t.At(5).ErrQuot, 0);
    SortEvalDir(ProgramStyles(), t, kColErr, 0, 0);
    std::vector<int32_t> second = Shown(t);
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);

    // Another column: ascending, equal keys in the order they stood before the click.
    for (int32_t i = 1; i <= t.Count; ++i) t.Row(i).Bookmark = uint8_t(i % 2);
    const std::vector<int32_t> before = Shown(t);
    SortEvalDir(ProgramStyles(), t, kColBook, 0, 0);
    std::vector<int32_t> expected;
    for (uint8_t b : {0, 1})
        for (int32_t r : before)
            if (t.Row(r).Bookmark == b) expected.push_back(r);
    EXPECT_EQ(Shown(t), expected);
}

TEST(EvalDirSortTest, EveryInputIsSortedCompletely) {
    std::mt19937 rng(7);
    for (int n : {1, 2, 3, 5, 8, 13, 31, 64, 100, 257}) {
        std::vector<int32_t> errs(static_cast<size_t>(n), 0);
        for (int32_t& e : errs) e = int32_t(rng() % 7);
        EvalDirTable t = TableOf(errs);
        SortEvalDir(ProgramStyles(), t, kColTime, 0, 0);  // records the order 1..n
        SortEvalDir(ProgramStyles(), t, kColErr, 0, 0);
        for (int32_t p = 2; p <= n; ++p) {
            const EvalDirRow &a = t.At(p - 1), &b = t.At(p);
            ASSERT_TRUE(a.ErrQuot < b.ErrQuot || (a.ErrQuot == b.ErrQuot && a.VocNr < b.VocNr)) << n << " at " << p;
        }
    }
}

TEST(EvalDirSortTest, TutoriumByBoxBeforeThenAfterAndTextsByCompareMode) {
    EvalDirTable t = TableOf({0, 0, 0, 0});
    const int16_t boxes[4][2] = {{2, 3}, {1, 4}, {2, 1}, {1, 1}};
    for (int i = 1; i <= 4; ++i) {
        t.Row(i).TutBefore = boxes[i - 1][0];
        t.Row(i).TutAfter = boxes[i - 1][1];
    }
    SortEvalDir(ProgramStyles(), t, kColTut, 0, 0);
    EXPECT_EQ(Shown(t), (std::vector<int32_t>{4, 2, 3, 1}));

    const char* texts[4] = {"beta", "Alpha", "alpha", "Beta"};
    for (int i = 1; i <= 4; ++i) t.Row(i).Text[1] = QString::fromLatin1(texts[i - 1]);
    SortEvalDir(ProgramStyles(), t, kColText1, kCompareExact, kCompareExact);
    EXPECT_EQ(Shown(t), (std::vector<int32_t>{2, 4, 3, 1}));
    SortEvalDir(ProgramStyles(), t, kColVocNr, 0, 0);
    SortEvalDir(ProgramStyles(), t, kColText1, kCompareNoCase, kCompareExact);
    EXPECT_EQ(Shown(t), (std::vector<int32_t>{2, 3, 1, 4}));
}

// A text column in a glyph font sorts by the letters its rows show, not by the key
// texts' codes (Hebrew by its first vowel code, Greek by Latin letters).
TEST(EvalDirSortTest, GlyphTextColumnsSortByTheLettersShown) {
    KeptStyleTable kept;
    UseGlyphWordStyles();
    for (const GlyphWordList& list : GlyphWordLists()) {
        SCOPED_TRACE(list.style);
        EvalDirTable t = TableOf({0, 0, 0, 0, 0, 0, 0});
        for (int32_t i = 1; i <= t.Count; ++i) {
            t.Row(i).Field[1] = GlyphHalf(list.style, list.words[kShuffledWords[size_t(i - 1)]]);
            t.Row(i).Text[1] = EvalEntryBeginning(t.Row(i).Field[1]);
        }
        SortEvalDir(ProgramStyles(), t, kColVocNr, 0, 0);
        SortEvalDir(ProgramStyles(), t, kColText1, kCompareNoCase, kCompareNoCase);
        EXPECT_EQ(Shown(t), std::vector<int32_t>(kShuffledSorted.begin(), kShuffledSorted.end()));
    }
}

TEST(EvalDirTest, ShorteningATextToItsColumn) {
    // Every character 7 pixels wide.
    const QString text = QStringLiteral("abcdefghijklmnopqrst");  // 140 pixels
    auto last = [](int m) { return 7 * m; };
    struct Case {
        int32_t col, ellipsis;
        int16_t kept;
    } cases[] = {
        {100, 14, 12},  // 12 x 7 + 14 = 98 fits
        {70, 14, 8},
        {10, 14, 0},  // the ellipsis alone is wider than the column
        {139, 0, 19},
    };
    for (const Case& c : cases) {
        const int16_t kept = EvalFitLen(text, 140, c.col, c.ellipsis, last);
        EXPECT_EQ(kept, c.kept) << c.col;
        EXPECT_LE(kept * 7 + c.ellipsis, std::max(c.col, c.ellipsis)) << c.col;
    }
    // Characters that measure nothing: the text is kept whole, no endless loop.
    EXPECT_EQ(EvalFitLen(text, 0, 50, 14, [](int) { return 0; }), 20);
    // A text whose measured end is irregular still ends.
    EXPECT_GE(EvalFitLen(text, 140, 60, 14, [](int m) { return m < 10 ? 0 : 7 * m; }), 0);
}

TEST(EvalDirTest, EntryBeginnings) {
    EXPECT_EQ(EvalEntryBeginning(QStringLiteral("amicus\r\n<ent><wrd>amicus</wrd></ent>")), "amicus");
    EXPECT_EQ(EvalEntryBeginning(QStringLiteral("amicus\r\nFreund")), "-----");
    EXPECT_EQ(EvalEntryBeginning(QString()), "-----");
    EXPECT_EQ(EvalEntryBeginning(QStringLiteral("a\r\nb\r\n<ent>x</ent>")), "a\r\nb");
}

TEST(EvalDirTest, CellTextsAndColours) {
    CalcChapColorLimits(CurrentChapters(), 5);
    EvalDirRow r;
    r.ErrQuot = 14;
    r.Time = 123456;
    r.LessonValue = 95;
    r.OldValue = 0;
    r.NewValue = -1;
    struct Case {
        int column;
        const char* text;
        int slot;
    } cases[] = {
        {kColErr, "14%", 0},
        {kColTime, "1.234,6", 0},
        {kColLesson, "95%", GradeColorSlot(ChapGradeOfPercent(CurrentChapters(), 95))},
        {kColOld, "--", 0},
        {kColNew, "-1%", GradeColorSlot(5)},
    };
    for (const Case& c : cases) {
        const EvalCell cell = EvalCellOf(r, c.column, 4, CurrentChapters());
        EXPECT_EQ(cell.Text, c.text) << c.column;
        EXPECT_EQ(cell.Slot, c.slot) << c.column;
    }
    EXPECT_EQ(EvalTimeText(5), "0,1");
    EXPECT_EQ(EvalTimeText(0), "0,0");
    struct Tut {
        int16_t before, after;
        const char* text;
        int grade;
    } tuts[] = {{0, 1, "V -> 1", 3}, {2, 1, "2 -> 1", 5}, {2, 3, "2 -> 3", 2}, {4, 5, "4 -> G", 1}, {2, -1, "--", 0}};
    for (const Tut& c : tuts) {
        r.TutBefore = c.before;
        r.TutAfter = c.after;
        const EvalCell cell = EvalCellOf(r, kColTut, 4, CurrentChapters());
        EXPECT_EQ(cell.Text, c.text);
        EXPECT_EQ(cell.Slot, c.grade ? int(GradeColorSlot(c.grade)) : 0) << c.text;
    }
}

TEST(EvalDirTest, RowOffsetsScrollRangeAndRowUnderThePointer) {
    EvalDirTable t = TableOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    t.Row(3).Shown = false;
    CalcRowOffsets(t);
    EXPECT_EQ(t.TableHeight, 9 * 16);
    EXPECT_EQ(t.Row(3).Offset, t.Row(4).Offset);  // a hidden row has the next shown row's offset
    EXPECT_EQ(t.Row(10).Offset, 8 * 16);
    // A box of 5 rows: 9 shown rows, the last scroll position shows the last 5 rows.
    EvalScrollPlan plan = CalcTableScroll(t, 80, 1);
    EXPECT_TRUE(plan.Visible);
    EXPECT_EQ(plan.Max, 5);
    plan = CalcTableScroll(t, 80, 9);
    EXPECT_EQ(plan.Value, 5);
    // Everything fits: the bar is hidden.
    EXPECT_FALSE(CalcTableScroll(t, 400, 1).Visible);

    // Two drawn rows meeting: the line between them belongs to the upper row.
    t.Drawn = {1, 2};
    t.Row(1).Y = 2;
    t.Row(2).Y = 18;
    EXPECT_EQ(EvalRowAt(t, 17), 1);
    EXPECT_EQ(EvalRowAt(t, 18), 2);
    EXPECT_EQ(EvalRowAt(t, 100), 0);
}

TEST(EvalDirTest, LayoutOfTheColumns) {
    const EvalDirLayout right = CalcEvalDirLayout(600, 5, false);
    EXPECT_EQ(right.StatLeft, 375);
    EXPECT_EQ(right.TextLeft, 66);
    EXPECT_EQ(right.TextWidth, 304);
    EXPECT_EQ(right.ColWidth, 144);  // 289 / 2 = 144.5, halves to even
    const EvalDirLayout left = CalcEvalDirLayout(600, 4, true);
    EXPECT_EQ(left.StatLeft, 66);
    EXPECT_EQ(left.TextLeft, 66 + 180 + 5);
    EXPECT_EQ(left.TextWidth, 600 - 251);
}

class EvalDirFile : public VocFileFixture {
protected:
    TestLesson lesson;
};

TEST_F(EvalDirFile, RowsFromResultsAndTheFile) {
    MakeOpenFile();
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    const char* const fields[3][2] = {{"amicus\r\n<ent>a</ent>", "Freund\r\n<ent>b</ent>"},
                                      {"domus\r\nHaus", "Haus\r\n<ent>c</ent>"},
                                      {"via\r\n<ent>d</ent>", "Weg\r\n<ent>e</ent>"}};
    for (const auto& f : fields) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(f[0]));
        rs.SetValue(cols[1], DbValue(f[1]));
        rs.Update();
    }
    rs.Close();
    file_.List.Grow(10);
    file_.List.SetValue(2, 40);
    file_.List.SetBook(3, 1);
    lesson->UnitSys[0].BoxCount = 2;
    lesson->ResultCount = 4;
    GrowUnitVocs(*lesson, 4);
    const int32_t vocs[4] = {1, 2, 3, 9};  // 9 is not in the file
    for (int i = 1; i <= 4; ++i) {
        lesson->Results[size_t(i)] = gEmptyResult;
        lesson->Results[size_t(i)].VocNr = vocs[i - 1];
        lesson->Results[size_t(i)].Box = int16_t(i == 4 ? 0 : 3);
        lesson->Results[size_t(i)].ErrQuot = i;
    }
    EvalDirTable t;
    int measured = 0;
    FillEvalRows(t, *lesson, CurrentVocFile(), &CurrentVocFile().Db, cols[0], cols[1], false, [&](int, const QString& s) {
        ++measured;
        return int32_t(s.size() * 7);
    });
    EXPECT_EQ(t.Count, 4);
    EXPECT_EQ(measured, 8);
    EXPECT_EQ(t.Row(1).Text[1], "amicus");
    EXPECT_EQ(t.Row(1).Text[2], "Freund");
    EXPECT_EQ(t.Row(1).Width[1], 42);
    EXPECT_EQ(t.Row(2).Text[1], "-----");
    EXPECT_EQ(t.Row(2).OldValue, 40);
    EXPECT_EQ(t.Row(3).Bookmark, 1);
    EXPECT_EQ(t.Row(4).Text[1], "");  // not in the file
    // One click on the heading of language 1 sorts ascending, a second descending;
    // the next lesson's table sorts ascending again at its first click there.
    auto textsShown = [&t] {
        QStringList texts;
        for (int32_t p = 1; p <= t.Count; ++p) texts << t.At(p).Text[1];
        return texts;
    };
    const QStringList ascending{"", "-----", "amicus", "via"};
    SortEvalDir(ProgramStyles(), t, kColText1, kCompareNoCase, kCompareNoCase);
    EXPECT_EQ(textsShown(), ascending);
    FillEvalRows(t, *lesson, CurrentVocFile(), &CurrentVocFile().Db, cols[0], cols[1], false, nullptr);
    SortEvalDir(ProgramStyles(), t, kColText1, kCompareNoCase, kCompareNoCase);
    EXPECT_EQ(textsShown(), ascending);
    SortEvalDir(ProgramStyles(), t, kColText1, kCompareNoCase, kCompareNoCase);
    EXPECT_EQ(textsShown(), QStringList(ascending.rbegin(), ascending.rend()));
    EXPECT_FALSE(t.Row(4).Shown);
    EXPECT_TRUE(t.Row(1).Shown);
    EXPECT_EQ(t.Row(1).Kept[1], -1);

    // A language field that the file does not have: the rows stay, without texts.
    EvalDirTable u;
    FillEvalRows(u, *lesson, CurrentVocFile(), &CurrentVocFile().Db,
                 QStringLiteral("Klingonisch\"; DROP TABLE Voc; --"), cols[1], false, nullptr);
    EXPECT_EQ(u.Count, 4);
    EXPECT_EQ(u.Row(1).Text[1], "");
    EXPECT_EQ(CurrentVocFile().Db.FieldNames(kVocTable), cols);
    lesson->ResultCount = 0;
}

TEST(EvalHistogramTest, ErrorColumnsAndTimeAxis) {
    TestLesson lesson;
    DiaPresets presets;
    SetDiaAxes(presets);
    const DiaAxisRec a = EvalErrorAxis(300);
    EXPECT_EQ(a.length, 255);
    EXPECT_EQ(EvalErrorColumn(14, a), EvalErrorColumn(10, a));
    EXPECT_EQ(EvalErrorColumn(15, a), EvalErrorColumn(20, a));
    EXPECT_EQ(EvalErrorColumn(100, a), int32_t(std::nearbyint(105 / a.scale)));
    EXPECT_NE(EvalErrorColumn(14, a), EvalErrorColumn(15, a));

    lesson->UnitSys[0].BoxCount = 1;
    GrowUnitVocs(*lesson, 2);
    lesson->ResultCount = 0;
    EXPECT_EQ(EvalTimePresetRow(*lesson, presets), 1);  // no finished entry: the first time preset
    lesson->ResultCount = 2;
    lesson->Results[1] = gEmptyResult;
    lesson->Results[1].Box = 2;
    lesson->Results[1].Time = 300;
    lesson->Results[2] = gEmptyResult;
    lesson->Results[2].Box = 2;
    lesson->Results[2].Time = 100000;  // above 999.5 s
    EXPECT_EQ(EvalTimePresetRow(*lesson, presets), 10);
    EvalStats s;
    s.MeanTime = 50150;
    LimitEvalToAxes(*lesson, s, 105, 99950);
    EXPECT_EQ(lesson->Results[2].Time, 99950);
    EXPECT_EQ(s.MeanTime, 50150);
    lesson->Results[2].Time = 700;
    EXPECT_EQ(EvalTimePresetRow(*lesson, presets), 3);
    lesson->ResultCount = 0;
}

TEST(EvalHistogramTest, EmptyLessonTakesTheSecondYPreset) {
    TestLesson lesson;
    PictureBox pic;
    pic.SetScaleMode(vbPixels);
    pic.resize(320, 190);
    pic.Image();
    DiaPresets presets;
    SetDiaAxes(presets);
    FitDiaToPic(presets, 0, &pic);
    lesson->ResultCount = 0;
    EvalHistogram h;
    EvalStats s;
    BuildEvalHistogram(h, *lesson, presets, 0, &pic, s, EvalErrorAxis(pic.Image().width()));
    EXPECT_EQ(h.YPreset, 2);
    EXPECT_EQ(h.Y.max, 8);
    for (int32_t c : h.Columns) EXPECT_EQ(c, 0);

    // Twenty entries with error quotient 0: one column 20 high, the preset of 32.
    lesson->UnitSys[0].BoxCount = 1;
    GrowUnitVocs(*lesson, 20);
    lesson->ResultCount = 20;
    for (int i = 1; i <= 20; ++i) {
        lesson->Results[size_t(i)] = gEmptyResult;
        lesson->Results[size_t(i)].Box = 2;
    }
    BuildEvalHistogram(h, *lesson, presets, 0, &pic, s, EvalErrorAxis(pic.Image().width()));
    EXPECT_EQ(h.YPreset, 4);
    EXPECT_EQ(h.Columns[size_t(EvalErrorColumn(0, h.X))], 20);
    lesson->ResultCount = 0;
}

}  // namespace
