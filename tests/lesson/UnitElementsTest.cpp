#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "lesson/UnitElements.h"
#include "support/ProgramOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

namespace {

ContentFlags Everything() {
    ContentFlags k;
    k.HasVocLines = k.HasVocForms = k.HasVocGaps = true;
    k.HasSentLines = k.HasSentForms = k.HasSentGaps = true;
    return k;
}

class UnitElements : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        f.Content = Everything();
        f.cmdDirecTag = {"1", "1"};
        c.userLevel = 3;
        c.trainCont = "33333333";
        c.lang1 = "Latein";
        c.lang2 = "Deutsch";
    }
    void Run(int type) {
        f.TrainType = int16_t(type);
        ShowElements(f, c, CurrentLesson().Opts());
    }
    UnitForm f;
    ElementsContext c;
};

}  // namespace

TEST_F(UnitElements, DigitsOfferTranslationOnlyAndDictationNothing) {
    c.trainCont = "30300000";
    f.UnitContent = 1;
    Run(3);
    EXPECT_EQ(f.UnitContent, 0);
    EXPECT_TRUE(f.ContentAvail[0]);
    EXPECT_FALSE(f.ContentAvail[1]);
    EXPECT_FALSE(f.Shown("f3dCont"));
    EXPECT_EQ(f.PartAvail, (Pair{true, true}));
    EXPECT_EQ(f.cmdDirecTag[0], "11234");  // all directions plus "both"

    f.chkModusUse = {false, false};
    Run(5);
    EXPECT_FALSE(f.ContentAvail[0]);
    EXPECT_FALSE(f.ContentAvail[1]);
    EXPECT_EQ(f.PartAvail, (Pair{false, false}));
    EXPECT_EQ(f.chkModusUse, (Pair{true, true}));
    EXPECT_EQ(f.caption.value("optCont(0)"), "Haupttext");
}

TEST_F(UnitElements, EmptyDigitsOfferContentsButNoPart) {
    c.trainCont = "";
    Run(3);
    EXPECT_EQ(f.ContentAvail, (Pair{true, true}));
    EXPECT_EQ(f.PartAvail, (Pair{false, false}));
    f.Content.HasVocForms = f.Content.HasVocGaps = f.Content.HasSentForms = f.Content.HasSentGaps = false;
    Run(3);
    EXPECT_FALSE(f.ContentAvail[1]);  // content 1 still needs forms or gaps
}

TEST_F(UnitElements, SelectionWithoutSentencesOffersTheWordsPartOnly) {
    f.Content.HasSentLines = f.Content.HasSentForms = f.Content.HasSentGaps = false;
    f.chkModusUse = {false, true};
    Run(3);
    EXPECT_FALSE(f.PartAvail[1]);
    EXPECT_TRUE(f.chkModusUse[0]);
    EXPECT_FALSE(f.Shown("chkModusUse(0)"));
    EXPECT_FALSE(f.Shown("chkModusUse(1)"));
    EXPECT_FALSE(f.Shown("f3dModus(1)"));
}

TEST_F(UnitElements, BeginnersSeeTheContentPageOnly) {
    f.chkModusUse = {true, false};
    c.userLevel = 1;
    Run(3);
    EXPECT_TRUE(f.Shown("tabUnit(0)"));
    for (const char* hidden : {"tabUnit(1)", "tabUnit(2)", "tabUnit(3)", "tabUnit(4)", "f3dCont", "f3dLearnMode"})
        EXPECT_FALSE(f.Shown(hidden)) << hidden;
    c.userLevel = 3;
    Run(3);
    for (const char* shown : {"tabUnit(1)", "tabUnit(2)", "tabUnit(3)", "f3dCont", "f3dLearnMode"})
        EXPECT_TRUE(f.Shown(shown)) << shown;
}

TEST_F(UnitElements, MatchingShowsWrongAlternativesOnlyWithUnpairedEntries) {
    f.txtConWrongL = "0";
    f.txtConWrongR = "0";
    Run(4);
    EXPECT_FALSE(f.Shown("f3dMConnect"));
    EXPECT_TRUE(f.Shown("f3dConnect"));
    f.txtConWrongL = "1";
    Run(4);
    EXPECT_TRUE(f.Shown("f3dMConnect"));
}

TEST_F(UnitElements, MultipleChoiceCategoriesAndMisspellingWarning) {
    f.optAltOtherEntries = true;
    f.optAltMisGen = false;
    Run(6);
    EXPECT_TRUE(f.Shown("lstCatMatch"));
    EXPECT_FALSE(f.Shown("lblMisGenWarn"));
    EXPECT_EQ(f.caption.value("optAltOtherEntries"), "Von anderen Vokabeln nehmen");
    f.optAltOtherEntries = false;
    f.optAltMisGen = true;
    Run(6);
    EXPECT_FALSE(f.Shown("lstCatMatch"));
    EXPECT_TRUE(f.Shown("lblMisGenWarn"));
}

TEST_F(UnitElements, SingleDirectionPartsShowNoButtonAndTakeTheirDirection) {
    c.trainCont = "20103333";
    f.chkModusUse = {true, true};
    f.cmdDirecTag = {"1", "2"};  // stored directions the file no longer allows
    Run(3);
    EXPECT_EQ(f.cmdDirecTag[0], "22");
    EXPECT_EQ(f.cmdDirecTag[1], "11");
    EXPECT_FALSE(f.Shown("cmdDirec(0)"));
    EXPECT_FALSE(f.Shown("cmdDirec(1)"));
}

TEST_F(UnitElements, DirectionCycles) {
    struct Case {
        int type;
        QStringList captions;
    };
    for (const Case& k : {Case{3, {"<--", "<->", "<=>", "-->", "<--"}}, Case{4, {"<--", "<->", "-->", "<--"}}}) {
        f.chkModusUse = {true, false};
        f.cmdDirecTag = {"1", "1"};
        Run(k.type);
        EXPECT_EQ(f.caption.value("cmdDirec(0)"), "-->");
        for (const QString& expected : k.captions) {
            cmdDirec_Click(f, c, CurrentLesson().Opts(), 0);
            EXPECT_EQ(f.caption.value("cmdDirec(0)"), expected) << k.type;
        }
    }
    // The stored direction follows the button.
    EXPECT_EQ(CurrentLesson().Opts().Int(62003), 2);
}

TEST_F(UnitElements, MemoWithTranslationHasNoDirectionButtons) {
    f.chkModusUse = {true, true};
    Run(7);
    EXPECT_FALSE(f.Shown("cmdDirec(0)"));
    EXPECT_FALSE(f.Shown("cmdDirec(1)"));
    EXPECT_EQ(f.LearnMode, 1);
}

TEST_F(UnitElements, SuperlearningForcesTheLearningSystemAndHidesTheTimeLimit) {
    f.LearnMode = 1;
    Run(3);
    EXPECT_FALSE(f.Shown("tabUnit(2)"));  // exam mode: no learning system page
    EXPECT_TRUE(f.Shown("tabUnit(3)"));
    Run(2);
    EXPECT_EQ(f.LearnMode, 0);
    EXPECT_TRUE(f.Shown("tabUnit(2)"));
    EXPECT_FALSE(f.Shown("tabUnit(3)"));
    EXPECT_TRUE(f.Shown("f3dSuper"));
}

TEST_F(UnitElements, ExamModeIsOfferedOnlyWhenTheWindowsCarryIt) {
    c.examAvailable = false;
    f.LearnMode = 1;
    Run(3);
    EXPECT_EQ(f.LearnMode, 0);
    EXPECT_FALSE(f.enabled.value("optLearnMode(1)", true));
}

TEST_F(UnitElements, HintsOfMatchingAndMemo) {
    f.chkModusUse = {true, true};
    Run(4);
    EXPECT_TRUE(f.caption.value("lblWarning").startsWith("Hinweis: Bitte beachten Sie, dass es für diesen"));
    c.selShownCount = 26;
    Run(7);
    EXPECT_TRUE(f.caption.value("lblWarning").startsWith("Hinweis: Für Memo-Spiele"));
    EXPECT_TRUE(f.caption.value("lblWarning").contains("außerdem"));
    f.chkModusUse = {true, false};
    c.selShownCount = 25;
    Run(7);
    EXPECT_FALSE(f.Shown("lblWarning"));
}

// The Memo hint speaks of the count the main window shows, not of the length of
// the selection list, which may hold another number.
TEST_F(UnitElements, MemoHintReadsTheShownCount) {
    f.chkModusUse = {true, false};
    struct Case {
        int32_t listed, shown;
        bool hint;
    } cases[] = {{40, 10, false}, {10, 40, true}};
    for (const Case& k : cases) {
        Selection sel;
        sel.count = k.listed;
        sel.shownCount = k.shown;
        c.selShownCount = CurrentElementsContext(sel, CurrentVocFile().Opts(), CurrentSession().Opts).selShownCount;
        Run(7);
        EXPECT_EQ(f.Shown("lblWarning"), k.hint) << k.listed << " listed, " << k.shown << " shown";
    }
}
