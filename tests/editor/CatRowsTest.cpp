// The category editor's row list and its row commands, without a window.
#include "editor/CatRows.h"
#include "vocdb/VocSchema.h"

#include <gtest/gtest.h>

namespace {

// A row list of kind 11 with rows (text, count) each owning entries of its own
// old number (the line number).
CatRowList LinkRows(const std::vector<std::pair<QString, int32_t>>& rs) {
    CatRowList l;
    l.kind = kKindLink;
    l.name = QStringLiteral("Kapitel");
    l.rows.assign(1, CatRow());
    int32_t nr = 0;
    for (const auto& [t, n] : rs) {
        CatRow r;
        r.Text = t;
        ++nr;
        r.Refs = RefListText({{nr, n}});
        r.Count = n;
        l.rows.push_back(r);
    }
    l.rows.push_back(CatRow());
    l.last = int32_t(l.rows.size()) - 1;
    l.highest = nr;
    return l;
}

QStringList Texts(const CatRowList& l) {
    QStringList t;
    for (int32_t i = 1; i < l.last; ++i) t << l.rows[size_t(i)].Text;
    return t;
}

std::vector<int32_t> Counts(const CatRowList& l) {
    std::vector<int32_t> c;
    for (int32_t i = 1; i < l.last; ++i) c.push_back(l.rows[size_t(i)].Count);
    return c;
}

}  // namespace

TEST(CatRowsTest, RefListRoundTripsAndColumnKinds) {
    const std::vector<RefPair> p{{0, 3}, {7, 1}, {12, 40}};
    const auto back = ParseRefList(RefListText(p));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].Old, 12);
    EXPECT_EQ(back[2].Count, 40);
    EXPECT_EQ(ParseRefList(QStringLiteral(" 5/ 2/")).at(0).Count, 2);  // leading blanks
    struct Case {
        int col;
        int16_t kind;
        int want;
    } cases[] = {{0, kKindLink, 0},    {1, kKindLink, 1},    {2, kKindLink, 7},    {2, kKindNumber, 2},
                 {3, kKindNumber, 3},  {4, kKindNumber, 7},  {2, kKindRange, 4},   {3, kKindRange, 5},
                 {2, kKindKeyword, 6}, {3, kKindKeyword, 7}, {4, kKindKeyword, -1}};
    for (const Case& c : cases) EXPECT_EQ(ColKind(c.col, c.kind), c.want) << c.col << " " << c.kind;
    EXPECT_EQ(SngText(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(SngText(0.1f), QStringLiteral("0.1"));
}

TEST(CatRowsTest, ClipboardAndPositionTexts) {
    EXPECT_EQ(ClipboardText(0), QStringLiteral("Zwischenspeicher: leer"));
    EXPECT_EQ(ClipboardText(1), QStringLiteral("Zwischenspeicher: 1 Vokabel"));
    EXPECT_EQ(ClipboardText(3), QStringLiteral("Zwischenspeicher: 3 Vokabeln"));
    EXPECT_EQ(PositionsText(1), QStringLiteral("1 Position"));
    EXPECT_EQ(PositionsText(2), QStringLiteral("2 Positionen"));
}

TEST(CatRowsTest, CellEditsAndTheNewRowLine) {
    CatRowList l = LinkRows({{"A", 1}});
    l.rows[2].Refs = RefListText({{0, 4}});  // entries without a link
    l.rows[2].Count = 4;
    EXPECT_FALSE(l.SetCell(1, 1, QStringLiteral("   ")));  // blanks change nothing
    EXPECT_FALSE(l.SetCell(1, 2, QStringLiteral("9")));    // Anzahl is read-only
    EXPECT_FALSE(l.changed);
    EXPECT_TRUE(l.SetCell(2, 1, QStringLiteral("Neu")));
    EXPECT_EQ(l.last, 3);
    EXPECT_EQ(Texts(l), QStringList({"A", "Neu"}));
    EXPECT_EQ(l.rows[2].Refs, RefListText({{0, 4}}));  // keeps the "*" line's entries
    EXPECT_TRUE(l.rows[3].Text.isEmpty());
    EXPECT_TRUE(l.changed);
    EXPECT_FALSE(l.countsStale);

    CatRowList n;
    n.kind = kKindNumber;
    n.rows.assign(3, CatRow());
    n.last = 2;
    EXPECT_TRUE(n.SetCell(1, 2, QStringLiteral("2.5")));
    EXPECT_TRUE(n.SetCell(1, 3, QStringLiteral("abc")));
    EXPECT_FLOAT_EQ(n.rows[1].Min, 2.5f);
    EXPECT_FLOAT_EQ(n.rows[1].Max, 0.f);
    EXPECT_TRUE(n.countsStale);
}

TEST(CatRowsTest, SelectionRange) {
    CatRowList l = LinkRows({{"A", 1}, {"B", 1}});  // grid Rows = 4, "*" on line 3
    struct Case {
        int row, rowSel;
        bool allowNew;
        int first, last;
    } cases[] = {{2, 1, false, 1, 2}, {3, 3, false, 2, 2}, {3, 3, true, 3, 3}, {0, 0, false, -1, -1}};
    for (const Case& c : cases) {
        int32_t f = 0, t = 0;
        l.GetSelRange(c.row, c.rowSel, 4, c.allowNew, f, t);
        EXPECT_EQ(f, c.first) << c.row;
        EXPECT_EQ(t, c.last) << c.row;
    }
    CatRowList empty;  // only the "*" line: nothing to work on
    int32_t f = 0, t = 0;
    EXPECT_FALSE(empty.GetSelRange(1, 1, 2, false, f, t));
}

TEST(CatRowsTest, CutPasteDeleteAndEmptyRows) {
    CatRowList l = LinkRows({{"A", 1}, {"B", 2}, {"C", 3}});
    l.Copy(1, 1);
    EXPECT_FALSE(l.changed);
    l.Cut(2, 3);
    EXPECT_TRUE(l.changed);
    EXPECT_EQ(l.clip.size(), 2u);
    EXPECT_EQ(Texts(l), QStringList({"A"}));
    int32_t a = 0, b = 0;
    ASSERT_TRUE(l.Paste(1, a, b));
    EXPECT_EQ(Texts(l), QStringList({"B", "C", "A"}));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(l.clip.empty());  // kind 11: never pasted twice
    EXPECT_FALSE(l.Paste(1, a, b));
    l.InsertEmpty(l.last, 2);  // on the "*" line: appends
    EXPECT_EQ(Texts(l), QStringList({"B", "C", "A", "", ""}));
    l.Delete(4, 5);
    EXPECT_EQ(l.last, 4);

    // Rows of another kind bring only their texts, and stay on the clipboard.
    CatRowList k;
    k.kind = kKindKeyword;
    k.name = QStringLiteral("Wort");
    l.Copy(1, 2);
    k.clip = l.clip;
    k.clipKind = l.clipKind;
    k.clipName = l.clipName;
    ASSERT_TRUE(k.Paste(1, a, b));
    EXPECT_EQ(Texts(k), QStringList({"B", "C"}));
    EXPECT_TRUE(k.rows[1].Refs.isEmpty());
    EXPECT_EQ(k.rows[1].Count, 0);
    EXPECT_EQ(k.clip.size(), 2u);
}

TEST(CatRowsTest, AlphabeticalSort) {
    CatRowList l = LinkRows({{"b", 1}, {"A", 2}, {"c", 3}});
    EXPECT_FALSE(l.SortAlpha(2, 2, false));
    ASSERT_TRUE(l.SortAlpha(1, 3, false));
    EXPECT_EQ(Texts(l), QStringList({"A", "b", "c"}));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{2, 1, 3}));  // whole rows move
    ASSERT_TRUE(l.SortAlpha(1, 3, true));
    EXPECT_EQ(Texts(l), QStringList({"c", "b", "A"}));
    // Counts that are not powers of two.
    CatRowList m = LinkRows({{"e", 0}, {"d", 0}, {"c", 0}, {"b", 0}, {"a", 0}, {"g", 0}, {"f", 0}});
    m.SortAlpha(1, 7, false);
    EXPECT_EQ(Texts(m), QStringList({"a", "b", "c", "d", "e", "f", "g"}));
}

TEST(CatRowsTest, MovingBlocks) {
    CatRowList l = LinkRows({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}});
    EXPECT_EQ(l.MaxMoveDown(3), 2);  // rows 2..3 by 5: at most 2 positions
    l.MoveDown(2, 3, 2);
    EXPECT_EQ(Texts(l), QStringList({"A", "D", "E", "B", "C"}));
    EXPECT_EQ(l.MaxMoveUp(2), 1);  // one row from line 2 by 3: at most 1
    l.MoveUp(2, 2, 1);
    EXPECT_EQ(Texts(l), QStringList({"D", "A", "E", "B", "C"}));
    EXPECT_EQ(l.rows[size_t(l.last)].Text, QString());  // the "*" line stays last
}

TEST(CatRowsTest, MergeAndSplitByCount) {
    CatRowList l = LinkRows({{"A", 2}, {"B", 3}, {"C", 5}});
    EXPECT_FALSE(l.Merge(1, 1, QString()));
    ASSERT_TRUE(l.Merge(1, 3, QString()));
    EXPECT_EQ(Texts(l), QStringList({"A"}));
    EXPECT_EQ(l.rows[1].Count, 10);
    EXPECT_EQ(l.rows[1].Refs, RefListText({{1, 2}, {2, 3}, {3, 5}}));

    ASSERT_TRUE(l.Split(1, 1, 3, QStringLiteral("Teil")));
    EXPECT_EQ(Texts(l), QStringList({"Teil", "Teil", "Teil"}));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{3, 4, 3}));
    EXPECT_EQ(l.rows[1].Refs, RefListText({{1, 2}, {2, 1}}));
    EXPECT_EQ(l.rows[2].Refs, RefListText({{2, 2}, {3, 2}}));

    CatRowList one = LinkRows({{"X", 1}});
    ASSERT_TRUE(one.Split(1, 1, 3, QStringLiteral("Y")));
    EXPECT_EQ(Counts(one), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_FALSE(one.Split(1, 1, 3, QString()));  // no label
    EXPECT_FALSE(one.Split(1, 1, 1, QStringLiteral("Y")));

    // A merge labelled by the split label, and a crafted huge number costs nothing.
    CatRowList big = LinkRows({{"P", 1}, {"Q", 1}});
    big.highest = 100000000;
    big.rows[2].Refs = RefListText({{100000000, 1}});
    ASSERT_TRUE(big.Merge(1, 2, QStringLiteral("PQ")));
    EXPECT_EQ(big.rows[1].Text, QStringLiteral("PQ"));
    EXPECT_EQ(big.rows[1].Refs, RefListText({{1, 1}, {100000000, 1}}));
}
