// Line breaking and placement: where lines break, where fragments go, gaps.
#include "LayoutFixture.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"

using namespace layouttest;

TEST_F(LayoutTest, RunsThatFitStandOnOneBandOneFragmentEach) {
    SetRuns(1, {{"ein "}, {"Haus ", 2}, {"hier"}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_EQ(l.Fragments.Count(), 3);
    int32_t x = 0;
    const int16_t styles[] = {1, 2, 1};
    for (int i = 1; i <= 3; ++i) {
        const FragmentRec& f = l.Fragments[i];
        EXPECT_EQ(f.X, x);
        EXPECT_EQ(f.Right, x + W(f.Text, styles[i - 1]));
        EXPECT_EQ(f.Band, 1);
        EXPECT_EQ(f.Line, 1);
        EXPECT_EQ(f.Run, i);
        x = f.Right;
    }
    EXPECT_EQ(l.Lines.Count(), 1);
    EXPECT_EQ(l.Bands.Count(), 1);
    EXPECT_EQ(l.Bands[1].Bottom, LineHeight());
}

TEST_F(LayoutTest, ALineBreaksAtTheLastBlankThatFitsAndDropsIt) {
    SetRuns(1, {{"aaa bbb ccc"}});
    const int32_t width = W("aaa bbb ") + 1;
    ASSERT_LT(width, W("aaa bbb ccc"));
    const SlotLayout& l = Lay(1, width);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"aaa bbb", "ccc"}));
    EXPECT_EQ(l.Fragments[2].X, 0);
    EXPECT_EQ(l.Fragments[2].Y, LineHeight());
    EXPECT_EQ(l.Fragments[2].Band, 2);
    EXPECT_EQ(l.Fragments[2].CharPos, 9);
    EXPECT_EQ(l.Lines.Count(), 1);  // a wrap begins no new line record
}

TEST_F(LayoutTest, AWordOfTwoRunsMovesToTheNextLineAsAWhole) {
    // "ein Haus|tür": the bold part does not fit; the band is cut at its last blank.
    SetRuns(1, {{"ein Haus"}, {"tür", 2}});
    const int32_t width = W("ein Haus") + W("tür", 2) - 2;
    const SlotLayout& l = Lay(1, width);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"ein", "Haus", "tür"}));
    EXPECT_EQ(l.Fragments[2].X, 0);
    EXPECT_EQ(l.Fragments[2].Band, 2);
    EXPECT_EQ(l.Fragments[2].CharPos, 5);
    EXPECT_EQ(l.Fragments[3].X, W("Haus"));
    EXPECT_EQ(l.Fragments[3].Band, 2);
}

TEST_F(LayoutTest, AWordOfTwoRunsWithoutAnEarlierBlankBreaksBetweenThem) {
    SetRuns(1, {{"Haus"}, {"tür", 2}});
    const SlotLayout& l = Lay(1, W("Haus") + W("tür", 2) - 2);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"Haus", "tür"}));
    EXPECT_EQ(l.Fragments[2].X, 0);
    EXPECT_EQ(l.Fragments[2].Band, 2);
}

TEST_F(LayoutTest, AWordLongerThanTheLineIsCutPlacingAtLeastOneCharacterPerLine) {
    const QString word = "Donaudampfschiff";
    for (int32_t width : {W("Don") + 1, 1}) {
        SetRuns(1, {{word}});
        const SlotLayout& l = Lay(1, width);
        QString joined;
        for (const FragmentRec& f : l.Fragments) {
            EXPECT_GE(f.Text.size(), 1);
            EXPECT_EQ(f.X, 0);
            if (f.Text.size() > 1) {
                EXPECT_LE(f.Right, width);
            }
            joined += f.Text;
        }
        EXPECT_EQ(joined, word) << width;
        EXPECT_GT(l.Fragments.Count(), 2);
    }
}

TEST_F(LayoutTest, LineSpacingSpreadsParagraphsAndLineBreaksButNotWraps) {
    const int32_t h = LineHeight();
    struct Case {
        std::initializer_list<R> runs;
        int32_t width;
        float spacing;
        int32_t secondY;
    };
    const Case cases[] = {
        {{{"a\r\nb"}}, 1000, 1, h},
        {{{"a\r\nb"}}, 1000, 1.5f, CLng(1.5 * h)},
        {{{"a"}, {"b", 1, 3}}, 1000, 1, 2 * h},  // paragraph 2 is empty
        {{{"a"}, {"b", 1, 3}}, 1000, 1.5f, CLng(1.5 * h * 2)},
        {{{"aaa bbb"}}, W("aaa ") + 1, 1.5f, h},  // a wrap stays tight
    };
    for (const Case& c : cases) {
        SetRuns(1, c.runs);
        const SlotLayout& l = Lay(1, c.width, 10000, 0, 0, c.spacing);
        ASSERT_EQ(l.Fragments.Count(), 2);
        EXPECT_EQ(l.Fragments[2].Y, c.secondY) << c.spacing;
        EXPECT_EQ(l.Fragments[2].X, 0);
    }
}

TEST_F(LayoutTest, AFragmentEndingAtTheLineEndIsFollowedOnTheNextBandWithoutAnEmptyOne) {
    SetRuns(1, {{"aaa"}, {"bbb"}});
    const SlotLayout& l = Lay(1, W("aaa"));
    ASSERT_EQ(Texts(l), (std::vector<QString>{"aaa", "bbb"}));
    EXPECT_EQ(l.Fragments[1].Right, W("aaa"));
    EXPECT_EQ(l.Fragments[2].Band, 2);
    EXPECT_EQ(l.Fragments[2].Y, LineHeight());
}

TEST_F(LayoutTest, HiddenRunsYieldNoFragmentAndAllHiddenAnEmptyLayout) {
    SetRuns(1, {{"sichtbar "}, {"versteckt", 7}, {" auch"}});
    EXPECT_EQ(Texts(Lay(1, 1000)), (std::vector<QString>{"sichtbar ", " auch"}));
    SetRuns(1, {{"versteckt", 7}, {"auch", 7}});
    const SlotLayout& l = Lay(1, 1000, 321);
    EXPECT_TRUE(l.Fragments.Empty());
    EXPECT_TRUE(l.Lines.Empty());
    EXPECT_EQ(l.BoxHeight, 321);
    EXPECT_FALSE(l.Overflow);
}

TEST_F(LayoutTest, EmptySlotsAndEmptyRuns) {
    SetRuns(1, {{"alt"}});
    Lay(1, 1000);
    work.RunCount[1] = 0;
    const SlotLayout& l = Lay(1, 1000, 77);
    EXPECT_TRUE(l.Fragments.Empty());
    EXPECT_EQ(l.BoxHeight, 77);
    SetRuns(1, {{""}, {""}});
    Lay(1, 1000);
    EXPECT_EQ(work.Runs[1][2].lay4, 1);  // the character count of the last run is at least 1
}

TEST_F(LayoutTest, LineSpacingIsLimitedInPlace) {
    SetRuns(1, {{"a"}});
    for (auto [given, used] : {std::pair{12.5f, 10.0f}, {-1.0f, 0.0f}, {1.5f, 1.5f}}) {
        float spacing = given;
        LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, 1, 100, 100, 0,
                      0, 0, 0, 0, false, spacing, false);
        EXPECT_EQ(spacing, used);
    }
}

TEST_F(LayoutTest, ASlotBeginningWithATableLeavesItsFirstLineEmpty) {
    SetRuns(1, {{"a", 1, 1, 2, 1, 1}, {"b", 1, 1, 2, 2, 1}});
    const SlotLayout& l = Lay(1, 1000);
    ASSERT_GE(l.Lines.Count(), 2);
    EXPECT_EQ(l.Lines[1].Top, 0);
    EXPECT_EQ(l.Lines[1].Bottom, 0);
    EXPECT_EQ(l.Bands[1].Bottom, 0);
    EXPECT_EQ(l.Fragments[1].Line, 2);
    EXPECT_EQ(l.Fragments[1].Y, 0);
    EXPECT_EQ(l.Lines[2].Table, 1);
}

TEST_F(LayoutTest, AGapReservesWholeFoursOfLettersAboveItsAnswerLength) {
    struct Case {
        int32_t answerLen;
        int letters;
    };
    for (const Case& c : {Case{8, 12}, Case{7, 8}, Case{12, 16}, Case{0, 4}}) {
        SetRuns(1, {{"Die "}, {"i", 1, 1, 1, 0, 0, 1}});
        work.Gaps.Recs[1].state = 1;
        work.Gaps.Recs[1].solutionLen = c.answerLen;
        const SlotLayout& l = Lay(1, 1000, 1000, 0, 0, 1, true);
        ASSERT_EQ(l.Fragments.Count(), 2);
        const int32_t reserved = W(QString(c.letters, 'n'));
        EXPECT_EQ(l.Fragments[2].Right - l.Fragments[2].X, reserved) << c.answerLen;
        EXPECT_EQ(work.Gaps.Recs[1].layoutExtent, reserved);
        EXPECT_EQ(l.Fragments[2].NaturalWidth, W("i"));
    }
}

TEST_F(LayoutTest, ASolvedGapKeepsItsNaturalWidthOnlyInSlotTwo) {
    for (int16_t slot : {1, 2}) {
        SetRuns(slot, {{"Haus", 1, 1, 1, 0, 0, 1}});
        work.Gaps.Recs[1].state = 1;
        work.Gaps.Recs[1].solutionLen = 8;
        work.Gaps.Recs[1].Solved = true;
        const SlotLayout& l = Lay(slot, 1000, 1000, 0, 0, 1, true);
        ASSERT_EQ(l.Fragments.Count(), 1);
        EXPECT_EQ(l.Fragments[1].Right, slot == 2 ? W("Haus") : W(QString(12, 'n'))) << slot;
    }
}

TEST_F(LayoutTest, AnEmptyGapGetsABlankThatCarriesItsWidth) {
    SetRuns(1, {{"", 1, 1, 1, 0, 0, 1}});
    work.Gaps.Recs[1].state = 2;
    work.Gaps.Recs[1].solutionLen = 3;
    const SlotLayout& l = Lay(1, 1000, 1000, 0, 0, 1, true);
    ASSERT_EQ(l.Fragments.Count(), 1);
    EXPECT_EQ(l.Fragments[1].Text, " ");
    EXPECT_EQ(l.Fragments[1].Right, W("nnnn"));
    EXPECT_EQ(l.GapBoxes.Count(), 1);
}

TEST_F(LayoutTest, AGapWiderThanTheLineFillsItAndGoesOnOnTheNextLine) {
    SetRuns(1, {{"Wort "}, {"", 1, 1, 1, 0, 0, 1}, {" danach"}});
    work.Gaps.Recs[1].state = 1;
    work.Gaps.Recs[1].solutionLen = 28;  // 32 letters, wider than the line
    work.Gaps.Recs[1].solution = "einlangeswort";
    const int32_t reserved = W(QString(32, 'n'));
    const int32_t width = reserved - 10;
    ASSERT_GT(reserved, width);
    ASSERT_LT(reserved, width + W("Wort "));
    const SlotLayout& l = Lay(1, width, 1000, 0, 0, 1, true);
    ASSERT_GE(l.Fragments.Count(), 3);
    const FragmentRec& a = l.Fragments[2];
    const FragmentRec& b = l.Fragments[3];
    EXPECT_EQ(a.X, W("Wort "));
    EXPECT_EQ(a.Right, width);
    EXPECT_EQ(b.X, 0);
    EXPECT_EQ(b.Band, 2);
    EXPECT_EQ(b.Right, reserved - (width - W("Wort ")));
    // One box per band; the gap's fields name the first and the last.
    ASSERT_EQ(l.GapBoxes.Count(), 2);
    EXPECT_EQ(work.Gaps.Recs[1].FirstGapBox, 1);
    EXPECT_EQ(work.Gaps.Recs[1].LastGapBox, 2);
    EXPECT_EQ(work.Gaps.Recs[1].GapLine, 1);
    EXPECT_EQ(l.GapBoxes[2].Top, l.Bands[2].Top);
    EXPECT_EQ(work.Gaps.Recs[1].SlotLastGapBox[1], 2);
}

TEST_F(LayoutTest, AGapOfSeveralRunsThatFitsAnEmptyLineBeginsOnTheNextLine) {
    SetRuns(1, {{"aaaa bbbb "}, {"xx", 1, 1, 1, 0, 0, 1}, {"yy", 2, 1, 1, 0, 0, 1}});
    const int32_t width = W("aaaa bbbb ") + W("xx") + 2;
    const SlotLayout& l = Lay(1, width);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"aaaa bbbb ", "xx", "yy"}));
    EXPECT_EQ(l.Fragments[2].X, 0);
    EXPECT_EQ(l.Fragments[2].Band, 2);
    EXPECT_EQ(l.Fragments[3].Band, 2);
    EXPECT_FALSE(l.Lines[1].NoGap);
}

TEST_F(LayoutTest, AnAnswerLineReachesTheLineEnd) {
    SetRuns(1, {{"Antwort: "}, {"_"}});
    work.AnswerLineMode = true;
    const SlotLayout& l = Lay(1, 300);
    ASSERT_EQ(l.Fragments.Count(), 2);
    const int n = int(IntPart((300 - W("Antwort: ")) / Width("_")));
    EXPECT_EQ(l.Fragments[2].Text, QString(n, '_'));
    EXPECT_EQ(l.Fragments[2].Right, CLng(W("Antwort: ") + Width(QString(n, '_'))));
    work.AnswerLineMode = false;
    EXPECT_EQ(Lay(1, 300).Fragments[2].Text, "_");
}

TEST_F(LayoutTest, AStyleOutsideTheTableEmptiesTheSlotSilently) {
    SetRuns(1, {{"gut"}});
    Lay(1, 1000);
    SetRuns(1, {{"gut"}, {"schlecht", 99}});
    const SlotLayout& l = Lay(1, 1000, 50);
    EXPECT_TRUE(l.Fragments.Empty());
    EXPECT_TRUE(l.Bands.Empty());
    EXPECT_EQ(l.BoxHeight, 50);
    EXPECT_EQ(l.SizeStep, 0);
}

TEST_F(LayoutTest, ABrokenGapPlaceholderIsABadBreakWhenNoAnswerHoldsABlank) {
    // A gap shown as a blank, wider than the line, has to be split over two lines:
    // with a one-word answer the search takes the largest smaller step at which the
    // gap fits a line whole; with an answer of two words the split is accepted.
    const int32_t width = W(QString(32, 'n')) - 10;
    int16_t whole = -3;
    while (whole < 0 && W(QString(32, 'n'), 1, int16_t(whole + 1)) < width) ++whole;
    ASSERT_LT(whole, 0);
    for (auto [answer, expectedStep] : {std::pair{"Donaudampfschiff", whole}, {"zwei Worte", int16_t(0)}}) {
        SetRuns(1, {{"Wort "}, {" ", 1, 1, 1, 0, 0, 1}});
        work.Gaps.Recs[1].state = 1;
        work.Gaps.Recs[1].solutionLen = 28;
        work.Gaps.Recs[1].solution = answer;
        float spacing = 1;
        LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, 1, width, 10000,
                      0, 0, 0, -3, 0, false, spacing, true);
        EXPECT_EQ(work.SlotLayouts[1].SizeStep, expectedStep) << answer;
    }
}

TEST_F(LayoutTest, ASeparatorCommaStaysBehindItsWordWhenOnlyItsBlankHasNoRoom) {
    // "amicus" + separator ", " + "amica": the comma fits, the blank behind it does not.
    SetRuns(1, {{"amicus"}, {", "}, {"amica"}});
    const int32_t width = W("amicus,") + 1;
    ASSERT_LT(width, W("amicus, "));
    const SlotLayout& l = Lay(1, width);
    ASSERT_EQ(Texts(l), (std::vector<QString>{"amicus", ",", "amica"}));
    EXPECT_EQ(l.Fragments[2].Band, 1);
    EXPECT_EQ(l.Fragments[3].Band, 2);
    EXPECT_EQ(l.Fragments[3].X, 0);
}
