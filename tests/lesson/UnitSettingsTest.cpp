#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "lesson/UnitSettings.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"
#include "vocdb/VocDb.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

namespace {

class UnitSettings : public testing::Test {
protected:
    // The Tutorium proposes no learning system: none of these lessons is a Tutorium's.
    static constexpr int32_t kNoTutSys = 0;
    void SetUp() override {
        ClearProgramOptions();
        f.cboLearnSysCount = 13;
    }
    // No program lesson setup texts, the query as the program's training type.
    ProgramDataScope train_{[](ProgramData& d) { d.Tables.Train = TrainDefaultsTable{kTrainingQuery, {}}; }};
    // A session with the template user, put back after the test.
    TestSession session_;
    UnitForm f;
};

}  // namespace

TEST_F(UnitSettings, TextsAbsentEverywhereShowEverythingClear) {
    f.TrainType = kTrainingMatch;
    f.chkModusUse = {true, true};
    f.chkShowRest = {true, true};
    f.txtConPairs = "9";
    f.optUKUS = {false, true};
    LoadSetupTexts(f, CurrentVocFile().Opts(), session_->User);
    OptToForm(f, CurrentLesson().Opts(), true, kNoTutSys);
    EXPECT_EQ(f.UnitContent, 0);
    EXPECT_EQ(f.LearnMode, 0);
    EXPECT_TRUE(f.optCont[0]);
    EXPECT_TRUE(f.optUKUS[0]);
    EXPECT_FALSE(f.optUKUS[1]);
    EXPECT_EQ(f.cboLearnSys, 0);  // the first system of the list
    EXPECT_EQ(f.chkModusUse, (Pair{false, false}));
    EXPECT_EQ(f.chkShowRest, (Pair{false, false}));
    EXPECT_EQ(f.txtConPairs, "0");
    EXPECT_EQ(f.txtLimit[1], "0");
    EXPECT_EQ(f.txtTimeSent[0], "0");
}

// A Tutorium lesson shows the learning system the Tutorium proposes (its row in the
// list, past the separator rows, at most the list's last row); any other lesson the
// one of its setup text.
TEST_F(UnitSettings, ATutoriumLessonShowsTheProposedLearningSystem) {
    struct Case {
        bool tut;
        int32_t proposed;
        int row;
    } cases[] = {{false, 5, 0}, {true, 2, 1}, {true, 5, 5}, {true, 11, 12}};
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetBool(Opt_UnitIsTut, c.tut);
        f.TrainType = kTrainingQuery;
        OptToForm(f, CurrentLesson().Opts(), true, c.proposed);
        EXPECT_EQ(f.cboLearnSys, c.row) << c.tut << " " << c.proposed;
    }
}

TEST_F(UnitSettings, SuperlearningTimesStoreHundredthsAndShowWithoutLeadingZero) {
    f.TrainType = kTrainingSuper;
    f.txtSuperTime[3] = "0.5";
    FormToOpt(f, CurrentLesson().Opts());
    EXPECT_EQ(CurrentLesson().Opts().Int(52027), 50);
    f.txtSuperTime[3] = "9";
    OptToForm(f, CurrentLesson().Opts(), true, kNoTutSys);
    EXPECT_EQ(f.txtSuperTime[3], ".5");
    EXPECT_DOUBLE_EQ(FieldValue(f.txtSuperTime[3]), 0.5);
}

TEST_F(UnitSettings, CategoryChoiceKeepsOtherFilesCategories) {
    f.TrainType = kTrainingChoice;
    f.lstCatMatch = {"A", "B"};
    f.lstCatSel = {true, true};
    StrToGroup(CurrentLesson().Opts(), kOptGroupSetup, f.SetupTexts[0]);
    CurrentLesson().Opts().SetStr(55001, "C/");
    f.SetupTexts[0] = GroupToStr(CurrentLesson().Opts(), kOptGroupSetup);
    FormToOpt(f, CurrentLesson().Opts());
    EXPECT_EQ(CurrentLesson().Opts().Str(55001), "C/A/B/");
    f.lstCatSel = {false, true};
    FormToOpt(f, CurrentLesson().Opts());
    EXPECT_EQ(CurrentLesson().Opts().Str(55001), "C/B/");
    // The list shows what the text holds.
    f.lstCatSel = {true, true};
    OptToForm(f, CurrentLesson().Opts(), true, kNoTutSys);
    EXPECT_EQ(f.lstCatSel, (std::vector<bool>{false, true}));
}

TEST_F(UnitSettings, LanguageOptionMinusOneShowsTheSecondButton) {
    f.TrainType = kTrainingQuery;
    StrToGroup(CurrentLesson().Opts(), kOptGroupSetup, QString());
    CurrentLesson().Opts().SetInt(52022, -1);
    f.SetupTexts[0] = GroupToStr(CurrentLesson().Opts(), kOptGroupSetup);
    OptToForm(f, CurrentLesson().Opts(), true, kNoTutSys);
    EXPECT_FALSE(f.optUKUS[0]);
    EXPECT_TRUE(f.optUKUS[1]);
}

TEST_F(UnitSettings, ContentSwitchKeepsTheTypeFrameAndLoadsTheOtherText) {
    f.TrainType = kTrainingQuery;
    f.UnitContent = 0;
    f.chkModusUse = {true, false};
    f.hsbGapPerc = {2, 1, 1};
    FormToOpt(f, CurrentLesson().Opts());
    f.UnitContent = 1;
    f.chkModusUse = {true, true};
    FormToOpt(f, CurrentLesson().Opts());
    f.UnitContent = 0;
    OptToForm(f, CurrentLesson().Opts(), false, kNoTutSys);
    EXPECT_EQ(f.chkModusUse, (Pair{true, false}));
    EXPECT_EQ(f.hsbGapPerc, (std::array<int16_t, 3>{2, 1, 1}));
    f.UnitContent = 1;
    OptToForm(f, CurrentLesson().Opts(), false, kNoTutSys);
    EXPECT_EQ(f.chkModusUse, (Pair{true, true}));
}

TEST_F(UnitSettings, SetupTextsComeFromTheFirstPlaceThatHoldsOneAndUnusedOnesPassThrough) {
    ProgramDataScope texts([](ProgramData& d) {
        for (int k = 0; k < kSetupTexts; ++k) d.Tables.Train.Texts[size_t(k)] = QStringLiteral("program %1").arg(k);
    });
    session_->User.LessonSetups[5] = "user 5";
    CurrentVocFile().Opts().SetStr(Opt_UnitSetup0 + 5, "   ");  // blanks count as absent
    CurrentVocFile().Opts().SetStr(Opt_UnitSetup0 + 6, "file 6");
    CurrentVocFile().Opts().SetStr(Opt_UnitSetupUser0 + 6, "learner 6");
    CurrentVocFile().Opts().SetStr(Opt_UnitSetupUser0 + 30, "learner 30");
    LoadSetupTexts(f, CurrentVocFile().Opts(), session_->User);
    EXPECT_EQ(f.SetupTexts[5], "user 5");
    EXPECT_EQ(f.SetupTexts[6], "learner 6");
    EXPECT_EQ(f.SetupTexts[7], "program 7");
    EXPECT_EQ(f.SetupTexts[30], "learner 30");
    f.TrainType = kTrainingQuery;
    FormToOpt(f, CurrentLesson().Opts());
    OptToForm(f, CurrentLesson().Opts(), true, kNoTutSys);
    for (int k = 19; k <= 40; ++k)
        EXPECT_EQ(f.SetupTexts[size_t(k)], k == 30 ? QString("learner 30") : QStringLiteral("program %1").arg(k));
}

TEST_F(UnitSettings, TrainingTypeByPrecedence) {
    struct Case {
        int16_t last, file, userIndex, program, expected;
    };
    for (const Case& c : {Case{5, 2, 1, 3, 5}, Case{0, -1, 11, 3, 6}, Case{0, -1, 0, 4, 4}, Case{0, 0, 0, 0, 1},
                          Case{0, 12, 0, 3, 9}}) {
        CurrentVocFile().Opts().SetInt(Opt_LastTrainType, c.last);
        CurrentVocFile().Opts().SetInt(Opt_FileTrainType, c.file);
        session_->User.LastSetupIndex = c.userIndex;
        ProgramDataScope program([&](ProgramData& d) { d.Tables.Train.Type = c.program; });
        EXPECT_EQ(ActivationTrainType(CurrentVocFile().Opts(), session_->User), c.expected)
            << c.last << " " << c.file << " " << c.userIndex;
    }
}

TEST_F(UnitSettings, ResetForDictationRestoresOnlyItsKeys) {
    GroupReset(CurrentLesson().Opts(), kOptGroupSetupDefaults);
    for (int k = 2001; k <= 2041; ++k) CurrentLesson().Opts().SetInt(100000 + k, 7);
    for (int k = 1001; k <= 1015; ++k) CurrentLesson().Opts().SetBool(100000 + k, true);
    ProgramDataScope texts([](ProgramData& d) {
        d.Tables.Train.Texts[0] = GroupToStr(CurrentLesson().Opts(), kOptGroupSetupDefaults);
        d.Tables.Train.Texts[9] = "default 9";
        d.Tables.Train.Texts[10] = "default 10";
    });
    CurrentVocFile().Opts().SetStr(Opt_UnitSetup0 + 10, "file 10");
    GroupReset(CurrentLesson().Opts(), kOptGroupSetup);
    f.SetupTexts[0] = GroupToStr(CurrentLesson().Opts(), kOptGroupSetup);
    f.TrainType = kTrainingDictation;
    RestoreTypeDefaults(f, CurrentLesson().Opts(), CurrentVocFile().Opts());
    EXPECT_EQ(f.SetupTexts[9], "default 9");
    EXPECT_EQ(f.SetupTexts[10], "file 10");
    StrToGroup(CurrentLesson().Opts(), kOptGroupSetup, f.SetupTexts[0]);
    for (int k = 2001; k <= 2041; ++k)
        EXPECT_EQ(CurrentLesson().Opts().Int(50000 + k), (k == 2006 || k == 2022) ? 7 : 0) << k;
    for (int k = 1001; k <= 1015; ++k) EXPECT_FALSE(CurrentLesson().Opts().Bool(50000 + k)) << k;
}
