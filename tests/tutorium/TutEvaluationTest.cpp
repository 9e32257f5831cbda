// A Tutorium lesson through the evaluation window: the Tutorium column shows the
// boxes after booking, OK books the lesson, adds its points and saves the record,
// and the next composition gives the next lesson.
#include "training/MainWindowTeardown.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "training/evaluate/EvalValues.h"
#include "training/evaluate/frmEvaluate.h"

#include "TutFixture.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "training/query/QueryLessonEnd.h"
#include "tutorium/TutHooks.h"
#include "users/UserFile.h"
#include "vocdb/FieldNames.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>

namespace {

class TutEvaluationTest : public TutFixture {
protected:
    void SetUp() override {
        TutFixture::SetUp();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        MakeUserRec(session->User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        session->StartCount = session->User.Sessions;
        SetUserFolders(session->User);
        file_.FiPath = session->User.TrainingPath + QStringLiteral("Cicero.tro");
        file_.VocListPath = session->User.TrainingPath + QStringLiteral("Cicero.trt");
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
        InstallTutoriumHooks(*course, *lesson, file_, CurrentSysChart());
    }
    void TearDown() override {
        if (frmEvaluate::Exists()) frmEvaluate::Default().hide();
        if (frmEvaluate::Exists()) delete &frmEvaluate::Default();
        CloseMainWindow();
        lesson->ResultCount = 0;
        TutFixture::TearDown();
    }
    // A type 3 lesson over the window's entries, every one through the lesson's
    // one-box system with equal times.
    void TrainedLesson(const std::vector<int32_t>& nrs) {
        GroupReset(CurrentLesson().Opts(), 2);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        CurrentLesson().Opts().SetBool(Opt_UnitIsTut, true);
        const int32_t n = int32_t(nrs.size());
        CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
        CurrentLesson().Opts().SetLong(Opt_UnitLearned, n);
        CurrentLesson().Opts().SetLong(Opt_UnitPoints, 77);
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 5000);
        StoreEvalShares(CurrentSession().Opts, 3, 10, 60);
        GrowUnitList(*lesson, n + 1);
        lesson->UnitSys[0].BoxCount = 1;
        for (int32_t i = 1; i <= n; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e = gEmptyEntry;
            e.VocNr = nrs[size_t(i - 1)];
            e.SelRow = i;
            e.Box = 2;
            e.AskCount = 1;
            e.TimeSum = 450;
        }
    }
};

TEST_F(TutEvaluationTest, TheEvaluationShowsBooksAndSavesTheTutoriumLesson) {
    NewTutorium(8, 5, TutorSys(4, 2, 1));
    const TutUnitView first = Compose(kTutSubNone);
    ASSERT_EQ(first.Title, QStringLiteral("Tutoriums-Lektion 1"));
    TrainedLesson({1, 2, 3, 4, 5});

    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    mdiFrame& main = mdiFrame::Default();
    main.resize(1100, 860);
    main.show();
    frmEvaluate& w = frmEvaluate::Default();
    gShowEvaluation();
    QApplication::processEvents();
    ASSERT_EQ(w.Table.Count, 5);
    EXPECT_TRUE(w.chkTutSelRepeat->isVisible());
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(w.Table.Row(i).TutBefore, 0) << i;
        EXPECT_EQ(w.Table.Row(i).TutAfter, 2) << i;
    }
    EXPECT_EQ(file_.List.SysPos(1), 1);  // the preview moved nothing

    w.cmdOK_Click();
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 77);
    for (int32_t nr = 1; nr <= 5; ++nr) EXPECT_EQ(file_.List.SysPos(nr) / kTutBoxFactor, 2) << nr;
    EXPECT_TRUE(course->ComposePending);
    EXPECT_TRUE(QFile::exists(file_.FiPath));

    const TutUnitView second = Compose(kTutSubNone);
    EXPECT_EQ(second.Title, QStringLiteral("Tutoriums-Lektion 2"));
    EXPECT_EQ(course->Rec.Points, 77);
}

}  // namespace
