// The arrangement of the input page at 15 twips per pixel: which panels stand
// where, the rows switched off when they do not fit, the factor steps and the pair
// labels.
#include "editor/model/PageArrange.h"

#include "core/text/Units.h"

#include <gtest/gtest.h>

namespace {

class PageArrangeTest : public testing::Test {
protected:
    void SetUp() override {
        if (PixToTwipsX(1) != 15 || PixToTwipsY(1) != 15) GTEST_SKIP() << "the screen is not at 15 twips per pixel";
        in.RectLeft = 2000;
        in.RectWidth = 10000;
        in.RectHeight = 9000;
        in.RightLimit = 12000;
        in.EditBarHeight = 600;
        in.SearchHeight = 900;
    }
    PageInput in;
};

TEST_F(PageArrangeTest, OnePartSwitchedOnIsShownInTheFirstPanelAtFullWidth) {
    in.Switches.Vok2 = true;
    in.Switches.Add2 = true;
    const PageLayout p = ArrangePage(in);
    EXPECT_TRUE(p.Vok[1].Shown);
    EXPECT_FALSE(p.Vok[2].Shown);
    EXPECT_EQ(p.Vok[1].Width, 10000 - 15);
    EXPECT_EQ(p.VokPanelCount, 1);
    EXPECT_TRUE(p.Add[1].Shown);
    EXPECT_FALSE(p.Add[2].Shown);
    EXPECT_EQ(p.Add[1].Width, 10000 - 15);
    EXPECT_EQ(p.Vok[1].Top, 600);
    EXPECT_EQ(p.ShownVok[1], 5);  // five line boxes asked for and room for them
}

TEST_F(PageArrangeTest, TwoEntryPanelsStandBelowEachOtherUnlessAllFourSideRowsAreOn) {
    in.Switches.Vok1 = in.Switches.Vok2 = true;
    in.VokLines = 2;
    PageLayout p = ArrangePage(in);
    EXPECT_EQ(p.Vok[1].Left, p.Vok[2].Left);
    EXPECT_GT(p.Vok[2].Top, p.Vok[1].Top);
    in.Switches.Add1 = in.Switches.Add2 = in.Switches.Med1 = in.Switches.Med2 = true;
    in.AddLines = 1;
    p = ArrangePage(in);
    EXPECT_EQ(p.Vok[1].Top, p.Vok[2].Top);
    EXPECT_GT(p.Vok[2].Left, p.Vok[1].Left);
    in.LayoutVok = 2;
    p = ArrangePage(in);
    EXPECT_EQ(p.Vok[1].Left, p.Vok[2].Left);
}

// "As far as possible one below the other": in a page as low as an editor at
// 800x600, two stacked entry panels would leave the information row a single row
// ("Vorgeben"); they stand side by side instead, and the row gets the lines asked
// for. Where there is room they stand one below the other.
TEST_F(PageArrangeTest, EntryPanelsStandSideBySideWhereStackedTheyWouldCrowdOutTheInformationRow) {
    in.Switches.Vok1 = in.Switches.Vok2 = in.Switches.Add1 = true;
    in.VokLines = 5;
    in.AddLines = 7;
    in.RectHeight = 6300;
    PageLayout p = ArrangePage(in);
    EXPECT_EQ(p.Vok[1].Top, p.Vok[2].Top);
    EXPECT_GT(p.Vok[2].Left, p.Vok[1].Left);
    EXPECT_EQ(p.ShownVok[1], 5);
    EXPECT_EQ(p.ShownAdd[1], 7);
    EXPECT_LE(p.Add[1].Top + p.Add[1].Height, 6300);
    in.RectHeight = 30000;
    p = ArrangePage(in);
    EXPECT_EQ(p.Vok[1].Left, p.Vok[2].Left);
    EXPECT_GT(p.Vok[2].Top, p.Vok[1].Top);
    EXPECT_EQ(p.ShownAdd[1], 7);
}

TEST_F(PageArrangeTest, RowsThatDoNotFitAreSwitchedOff) {
    in.Switches = PageSwitches{true, true, true, true, true, true, true, true, true, true};
    in.RectHeight = 4000;
    const PageLayout p = ArrangePage(in);
    EXPECT_TRUE(p.Switches.Vok1 && p.Switches.Add1);  // entry and info rows are only shortened
    EXPECT_FALSE(p.Switches.Med1 || p.Switches.Med2);
    EXPECT_FALSE(p.Switches.View1 || p.Switches.View2);
    EXPECT_FALSE(p.Med[1].Shown || p.View[1].Shown);
    EXPECT_EQ(p.MedPanelCount, 0);
    EXPECT_EQ(p.ViewPanelCount, 0);
    // With room, everything stays and the search panel ends at the rectangle's bottom.
    in.RectHeight = 30000;
    const PageLayout wide = ArrangePage(in);
    EXPECT_TRUE(wide.View[2].Shown && wide.Med[2].Shown && wide.Tab.Shown && wide.Search.Shown);
    EXPECT_EQ(wide.Search.Top + wide.Search.Height + 15, 30000);
    EXPECT_EQ(wide.ShownCat, 3);
    EXPECT_LE(wide.Tab.Top + wide.Tab.Height, wide.Search.Top + 30);
}

// The search panel comes first: in a page as low as an editor at 800x600 the entry
// and information rows give way to it, and only rows that still do not fit are
// left out (and named).
TEST_F(PageArrangeTest, TheSearchPanelTakesItsRoomBeforeTheRowsAboveIt) {
    in.Switches.Vok1 = in.Switches.Vok2 = in.Switches.Add1 = in.Switches.Add2 = true;
    in.Switches.Search = in.Switches.Med1 = true;
    in.RectHeight = 6300;
    const PageLayout p = ArrangePage(in);
    ASSERT_TRUE(p.Search.Shown);
    EXPECT_EQ(p.Search.Top + p.Search.Height + 15, 6300);
    for (const EditPanelRect& r : {p.Vok[1], p.Vok[2], p.Add[1], p.Add[2]}) {
        EXPECT_TRUE(r.Shown);
        EXPECT_LE(r.Top + r.Height, p.Search.Top);
    }
    EXPECT_GE(p.ShownAdd[1], 1);
    EXPECT_FALSE(p.Med[1].Shown);
    EXPECT_EQ(RowsWithoutRoom(in.Switches, p.Switches), QStringList{QStringLiteral("Media")});
    // Not even the edit bar and the search panel fit: the search panel is named.
    in.RectHeight = 1400;
    EXPECT_EQ(RowsWithoutRoom(in.Switches, ArrangePage(in).Switches),
              (QStringList{QStringLiteral("Media"), QStringLiteral("Suchen")}));
}

TEST_F(PageArrangeTest, ATinyRectangleEndsWithoutFailing) {
    in.Switches = PageSwitches{true, true, true, true, true, true, true, true, true, true};
    in.RectWidth = 10;
    in.RectHeight = 20;
    const PageLayout p = ArrangePage(in);
    EXPECT_GE(p.ShownVok[1], 1);
    EXPECT_FALSE(p.Switches.Search);
}

TEST_F(PageArrangeTest, FactorsStepByOnePointTwoAndStopAtTheirLimits) {
    float font = 1.0f;
    int sounds = 0;
    for (int i = 1; i <= 9; ++i) {
        const bool sound = StepFactor(font, true, 0.2f, 5.0f);
        sounds += sound;
        EXPECT_EQ(sound, i == 9) << i;
    }
    EXPECT_FLOAT_EQ(font, 5.0f);
    EXPECT_EQ(sounds, 1);
    float height = 1.0f;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(StepFactor(height, false, 0.5f, 5.0f), i == 4) << i;
    EXPECT_FLOAT_EQ(height, 0.5f);
    float small = 1.0f;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(StepFactor(small, false, 0.2f, 5.0f), i == 9) << i;
    EXPECT_FLOAT_EQ(small, 0.2f);
}

TEST_F(PageArrangeTest, PairLabelsAndLineCounts) {
    bool a = true, b = false;
    TogglePair(a, b);
    EXPECT_TRUE(a && b);
    TogglePair(a, b);
    EXPECT_FALSE(a || b);
    EXPECT_EQ(LineCountOf(QStringLiteral("abc")), 1);
    EXPECT_EQ(LineCountOf(QStringLiteral("12")), 9);
    EXPECT_EQ(LineCountOf(QStringLiteral("4")), 4);
}

}  // namespace
