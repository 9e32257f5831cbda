// The count of criteria mode: the modes of CountNow and when it counts anew.
#include "ChapFixture.h"

#include "render/styles/Styles.h"
#include "selection/CountNow.h"
#include "selection/CritState.h"

namespace {

using CountNowTest = ChapFixture;

TEST_F(CountNowTest, ModesCountWhenAskedOrChanged) {
    AddPlainEntries(6);
    LoadMaxVocNr(CurrentVocFile());
    CritState crit;
    crit.AddRow(kCritKey, QStringLiteral("Voc_Nr"), QStringLiteral("2-4"));
    QString lblSel = QStringLiteral("7");
    CountNow(ProgramStyles(), CurrentVocFile(), 0, crit, lblSel);
    EXPECT_EQ(lblSel, "");
    CountNow(ProgramStyles(), CurrentVocFile(), 2, crit, lblSel);
    EXPECT_EQ(lblSel, "3");
    lblSel = QStringLiteral("x");
    CountNow(ProgramStyles(), CurrentVocFile(), 1, crit, lblSel);  // nothing changed since the last read
    EXPECT_EQ(lblSel, "x");
    crit.Row(1).Text = QStringLiteral("> 4");
    CountNow(ProgramStyles(), CurrentVocFile(), 1, crit, lblSel);
    EXPECT_EQ(lblSel, "2");
    // Counting leaves flags and list alone.
    EXPECT_TRUE(Flagged().empty());
}

}  // namespace
