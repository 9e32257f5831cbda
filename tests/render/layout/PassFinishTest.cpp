// Finishing a pass: right-to-left groups, gap and item boxes, base lines, alignment.
#include "LayoutFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "vocdb/OpenVocFile.h"

using namespace layouttest;

TEST_F(LayoutTest, ABackwardsRunIsReversedInPlace) {
    SetRuns(1, {{"ab "}, {"abc def ghi", 3}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Fragments.Count(), 2);
    EXPECT_EQ(l.Fragments[2].Text, "ihg fed cba");
    EXPECT_EQ(l.Fragments[2].X, W("ab "));
    EXPECT_EQ(l.Fragments[2].Right - l.Fragments[2].X, W("abc def ghi", 3));
}

TEST_F(LayoutTest, TwoBackwardsRunsSwapPlacesAndKeepTheGroupsPlaceAndWidth) {
    SetRuns(1, {{"x "}, {"abc ", 3, 1, 2, 0, 0, 0, -1, -1, 0, "12 4"}, {"de", 4}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Fragments.Count(), 3);
    const int32_t x0 = W("x ");
    const FragmentRec& first = l.Fragments[2];
    const FragmentRec& second = l.Fragments[3];
    EXPECT_EQ(first.Text, "ed");  // the second run now stands where the first began
    EXPECT_EQ(first.Run, 3);
    EXPECT_EQ(first.X, x0);
    EXPECT_EQ(first.Right - first.X, W("de", 4));
    EXPECT_EQ(second.Text, " cba");
    EXPECT_EQ(second.Marks, "4 21");  // marks are reversed with their text
    EXPECT_EQ(second.X, first.Right);
    EXPECT_EQ(second.Right, x0 + W("abc ", 3) + W("de", 4));
}

TEST_F(LayoutTest, ATemplateBlankBetweenBackwardsElementsEndsTheGroup) {
    R blank{" ", 3};  // a separator of the template, shown in the neighbours' style
    SetRuns(1, {{"abc", 3, 1, 1}, blank, {"de", 3, 1, 1}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"cba", " ", "ed"}));
    EXPECT_EQ(l.Fragments[1].X, 0);
    EXPECT_EQ(l.Fragments[2].X, W("abc", 3));
    EXPECT_EQ(l.Fragments[3].X, W("abc", 3) + W(" ", 3));
}

TEST_F(LayoutTest, ABackwardsGroupBrokenByAWrapIsReversedPerBand) {
    SetRuns(1, {{"abcdefgh ij", 3}, {"kl", 4}});
    const SlotLayout& l = Lay(1, W("abcdefgh ", 3) + 1);
    ASSERT_EQ(l.Fragments.Count(), 3);
    EXPECT_EQ(l.Fragments[1].Text, "hgfedcba");
    EXPECT_EQ(l.Fragments[1].Band, 1);
    // Band 2: "ij" and "kl" swapped.
    EXPECT_EQ(l.Fragments[2].Text, "lk");
    EXPECT_EQ(l.Fragments[2].X, 0);
    EXPECT_EQ(l.Fragments[3].Text, "ji");
    EXPECT_EQ(l.Fragments[3].X, W("kl", 4));
    EXPECT_EQ(l.Fragments[3].Band, 2);
}

TEST_F(LayoutTest, FragmentsOfOneBandShareABaseLine) {
    // 12 points beside 20 points, then subscript and superscript beside normal text.
    SetRuns(1, {{"klein "}, {"GROSS", 8}, {"x", 6}, {"y", 5}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Fragments.Count(), 4);
    const int32_t big = LineHeight(8);
    const FragmentRec& tall = l.Fragments[2];
    EXPECT_EQ(tall.Y, 0);  // the tallest fragment does not move
    EXPECT_EQ(tall.Bottom, big);
    const int32_t small = LineHeight(1);
    EXPECT_EQ(l.Fragments[1].Y, CLng(0.81 * big - 0.81 * small));
    const int32_t hs = LineHeight(6);
    const int32_t sub = std::min(CLng(1.5 * hs * 0.19 + big - hs), big - hs);
    EXPECT_EQ(l.Fragments[3].Y, sub);
    const int32_t hp = LineHeight(5);
    EXPECT_EQ(l.Fragments[4].Y, CLng(0.81 * big - 1.5 * hp * 0.81));
    EXPECT_LT(l.Fragments[4].Y, l.Fragments[3].Y);
}

TEST_F(LayoutTest, ASymbolSitsOnTheBaseLine) {
    SetRuns(1, {{"GROSS", 8}, Symbol(3, 0)});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Fragments.Count(), 2);
    const FragmentRec& s = l.Fragments[2];
    EXPECT_EQ(s.Text, "");
    EXPECT_EQ(s.Bottom, CLng(0.81 * LineHeight(8)));
}

TEST_F(LayoutTest, RightAlignmentMovesTheBlockOrEachBand) {
    const int32_t width = 400;
    // Two paragraphs as one block: the widest line touches the right edge.
    SetRuns(1, {{"kurz"}, {"eine längere Zeile", 1, 2}});
    const SlotLayout& block = Lay(1, width, 10000, 1);
    EXPECT_EQ(block.Fragments[2].Right, width);
    EXPECT_EQ(block.Fragments[1].X, width - W("eine längere Zeile"));
    EXPECT_LT(block.Fragments[1].Right, width);
    // Centred: half of the free room, halves to even.
    const SlotLayout& centred = Lay(1, width, 10000, 2);
    EXPECT_EQ(centred.Fragments[2].X, CLng((width - W("eine längere Zeile")) / 2.0));
    // Each sentence by itself.
    CurrentSession().Opts.SetBool(Opt_AlignSent, true);
    const SlotLayout& each = Lay(1, width, 10000, 1);
    EXPECT_EQ(each.Fragments[1].Right, width);
    EXPECT_EQ(each.Fragments[2].Right, width);
    CurrentSession().Opts.SetBool(Opt_AlignSent, false);
    // One paragraph in three bands: fewer than two lines, so each band by itself.
    SetRuns(1, {{"aaa bbb ccc"}});
    const SlotLayout& wrapped = Lay(1, W("aaa ") + 1, 10000, 1);
    ASSERT_EQ(wrapped.Fragments.Count(), 3);
    for (const FragmentRec& f : wrapped.Fragments) EXPECT_EQ(f.Right, W("aaa ") + 1);
}

TEST_F(LayoutTest, MirroredLanguagesSwapLeftAndRight) {
    SetRuns(2, {{"Wort"}});
    SetRuns(3, {{"Wort"}});
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, true);
    EXPECT_EQ(Lay(2, 300, 100, 0).Fragments[1].Right, 300);
    EXPECT_EQ(Lay(2, 300, 100, 1).Fragments[1].X, 0);
    EXPECT_EQ(Lay(2, 300, 100, 2).Fragments[1].X, CLng((300 - W("Wort")) / 2.0));
    EXPECT_EQ(Lay(3, 300, 100, 0).Fragments[1].X, 0);  // other slots never
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, false);
    EXPECT_EQ(Lay(2, 300, 100, 0).Fragments[1].X, 0);
}

TEST_F(LayoutTest, VerticalAlignmentAndOverflow) {
    SetRuns(1, {{"Zeile"}});
    const int32_t bottom = LineHeight();
    struct Case {
        int16_t vAlign;
        int32_t height;
        int32_t shift;
        bool overflow;
    };
    const Case cases[] = {
        {2, 3 * bottom + 1, CLng((2 * bottom + 1) / 2.0), false},  // a half goes to the even side
        {1, 100, 100 - bottom, false},
        {0, 100, 0, false},
        {2, bottom - 1, 0, true},  // taller than the box: no shift
    };
    for (const Case& c : cases) {
        const SlotLayout& l = Lay(1, 300, c.height, 0, c.vAlign);
        EXPECT_EQ(l.Fragments[1].Y, c.shift) << c.vAlign << " " << c.height;
        EXPECT_EQ(l.Bands[1].Top, c.shift);
        EXPECT_EQ(l.Lines[1].Bottom, c.shift + bottom);
        EXPECT_EQ(l.UsedHeight, c.shift + bottom);
        EXPECT_EQ(l.Overflow, c.overflow);
        EXPECT_EQ(work.LayoutHeight, bottom);
    }
}

TEST_F(LayoutTest, ChoiceItemsInTheAlternativesSlotGetABoxEach) {
    R key1{"1. "}, item1{"Haus", 1, 1, 1}, sep{"   "}, key2{"2. "}, item2{"Hof und Garten", 1, 1, 1};
    key1.lineNo = item1.lineNo = sep.lineNo = 1;
    key2.lineNo = item2.lineNo = 2;
    SetRuns(4, {key1, item1, sep, key2, item2});
    const SlotLayout& l = Lay(4, 1000);
    ASSERT_EQ(l.GapBoxes.Count(), 2);
    EXPECT_EQ(l.GapBoxes[1].GapNo, 1);
    EXPECT_EQ(l.GapBoxes[1].Left, W("1. "));
    EXPECT_EQ(l.GapBoxes[1].Right, W("1. ") + W("Haus"));
    EXPECT_EQ(l.GapBoxes[2].GapNo, 2);
    EXPECT_EQ(l.GapBoxes[2].FirstFragment, 5);
    EXPECT_EQ(l.Fragments[2].ItemNo, 1);
    EXPECT_EQ(l.Fragments[2].Origin, -1);
    EXPECT_EQ(l.Fragments[1].Origin, 0);
    // In other slots nothing is a choice item.
    SetRuns(1, {key1, item1});
    EXPECT_EQ(Lay(1, 1000).GapBoxes.Count(), 0);
    EXPECT_EQ(work.SlotLayouts[1].Fragments[2].ItemNo, -1);
}

TEST_F(LayoutTest, GapFieldsAreReset_AndCopiedPerSlot) {
    SetRuns(1, {{"Das "}, {"Haus", 1, 1, 1, 0, 0, 1}});
    SetRuns(2, {{"ohne Lücke"}});
    work.Gaps.Recs[1].state = 1;
    work.Gaps.Recs[1].solutionLen = 4;
    Lay(1, 1000, 1000, 0, 0, 1, true);
    EXPECT_EQ(work.Gaps.Recs[1].FirstGapBox, 1);
    EXPECT_EQ(work.Gaps.Recs[1].GapSizeDiff, 0);
    EXPECT_EQ(work.Gaps.Recs[1].SlotFirstGapBox[1], 1);
    EXPECT_EQ(work.Gaps.Recs[1].SlotGapLine[1], 1);
    // A gap in a larger style: its text lies places of the size list above.
    SetRuns(1, {{"Das "}, {"Haus", 8, 1, 1, 0, 0, 1}});
    Lay(1, 1000, 1000, 0, 0, 1, true);
    EXPECT_EQ(work.Gaps.Recs[1].GapSizeDiff, 0);  // its own style's plain size
    SetRuns(1, {{"Das "}, {"Haus", 1, 1, 1, 0, 0, 1}});
    Lay(1, 1000, 1000, 0, 0, 1, true, 2);
    EXPECT_EQ(work.Gaps.Recs[1].GapSizeDiff, 2);
    // Laying out slot 2 leaves slot 1's copies alone.
    work.Gaps.Recs[1].SlotFirstGapBox[1] = 7;
    Lay(2, 1000, 1000, 0, 0, 1, true);
    EXPECT_EQ(work.Gaps.Recs[1].SlotFirstGapBox[1], 7);
    EXPECT_EQ(work.Gaps.Recs[1].FirstGapBox, 0);  // reset for the entry's gaps
}
