// Entries composed by the composer and laid out: choice alternatives, gaps and
// right-to-left elements as the training windows show them.
#include "render/ComposeFixture.h"

#include "core/settings/ProgramData.h"
#include "core/window/frmTest.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"

using namespace composetest;

namespace {

class ComposedLayoutTest : public ComposeTest {
protected:
    void SetUp() override {
        ComposeTest::SetUp();
        // The ten text-kind styles of a style set (words ... media links).
        ProgramStyles().Grow(gStyAdd1 + 9);
        for (int k = gStyAdd1; k <= gStyAdd1 + 9; ++k) gStyles[size_t(k)] = MakeStyle("W");
        gStyleCount = gStyAdd1 + 9;
        shipped_.emplace(ShippedDataDir());
        frmTest::Default().LoadPictures();
    }
    void TearDown() override { shipped_.reset(); }
    std::optional<ProgramDataScope> shipped_;  // the shipped data as the program's

    const SlotLayout& Lay(int16_t slot, int32_t width, bool withGaps = false) {
        float spacing = 1;
        LayoutVocText(work.Gaps, slot, width, 10000, 0, 0, 0, 0, 0, false, spacing, withGaps);
        return gSlotLayouts[size_t(slot)];
    }
};

const QString kWords = "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999";

TEST_F(ComposedLayoutTest, EachChoiceAlternativeGetsItsOwnBox) {
    const QString tpl =
        "0<a><b><c><p>01<a><=><b>   <=><c><e><wrd>1-999<+><a><b><c><+><a><b><c><+><a><b><c>"
        "<+><a><b><c><+>1023<a><b><+>000010";
    Compose(Entry(QString::fromUtf8("<lin><sep>1.\u00a0</sep><gap>Haus</gap></lin>"
                                    "<lin><sep>2.\u00a0</sep><gap>Hof und Garten</gap></lin>")),
            tpl, 0, 0, 0, 4);
    ASSERT_GT(gRunCount[4], 0);
    const SlotLayout& l = Lay(4, 1000);
    ASSERT_EQ(l.GapBoxes.Count(), 2);
    EXPECT_EQ(l.GapBoxes[1].GapNo, 1);
    EXPECT_EQ(l.GapBoxes[2].GapNo, 2);
    EXPECT_EQ(l.Fragments[l.GapBoxes[1].FirstFragment].Text, "Haus");
    EXPECT_EQ(l.Fragments[l.GapBoxes[2].FirstFragment].Text, "Hof und Garten");
    EXPECT_LT(l.GapBoxes[1].Right, l.GapBoxes[2].Left);
}

TEST_F(ComposedLayoutTest, AnAskedGapGetsRoomAndABox) {
    Compose(Entry("<lin>das <gap1>Haus</gap> am See</lin>"), Tpl(kWords), 1);
    ASSERT_EQ(work.Gaps.Count, 1);
    GapRec& gap = work.Gaps.Recs[size_t(work.Gaps.Base + 1)];
    gap.state = 1;  // a typed task
    const SlotLayout& l = Lay(1, 1000, true);
    ASSERT_EQ(l.GapBoxes.Count(), 1);
    EXPECT_EQ(gap.FirstGapBox, 1);
    EXPECT_EQ(gap.LastGapBox, 1);
    EXPECT_GT(gap.layoutExtent, 0);
    const GapBoxRec& box = l.GapBoxes[1];
    EXPECT_EQ(box.Right - box.Left, gap.layoutExtent);
    // The text after the gap begins where its box ends.
    const FragmentRec& after = l.Fragments[box.FirstFragment + 1];
    EXPECT_EQ(after.X, box.Right);
}

TEST_F(ComposedLayoutTest, RightToLeftElementsKeepTheirOrderAndAreReversedInPlace) {
    Compose(Entry("<lin><sty H-0>abc</lin><lin><sty H-0>de</lin>"),
            Tpl("0<a><b><c><p>01<a><=><b> <=><c><e><wrd>1-999"));
    const SlotLayout& l = Lay(1, 1000);
    QStringList texts;
    for (const FragmentRec& f : l.Fragments) texts << f.Text;
    EXPECT_EQ(texts, QStringList({"cba", " ", "ed"}));
}

}  // namespace
