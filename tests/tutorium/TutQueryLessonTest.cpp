// A Tutorium lesson from its composition through the query window, answered by
// keys, to the evaluation window, whose OK books it; the next composition gives
// the next lesson.
#include "training/QueryLessonFixture.h"

#include "core/settings/Session.h"
#include "core/window/FormRegistry.h"
#include "lesson/SysChart.h"
#include "training/evaluate/frmEvaluate.h"
#include "tutorium/TutBooking.h"
#include "tutorium/TutCompose.h"
#include "tutorium/TutHooks.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "users/UserFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "training/services/Lesson.h"
#include "support/TestTutorium.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

class TutQueryLesson : public QueryLessonWindow {
protected:
    void SetUp() override {
        QueryLessonWindow::SetUp();
        MakeUserRec(session->User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        session->StartCount = session->User.Sessions;
        file_.FiPath = prg_.file("Anwender/anna/Training/t.tro");
        file_.VocListPath = prg_.file("Anwender/anna/Training/t.trt");
        InstallTutoriumHooks(*course, *lesson, file_, CurrentSysChart());
        // A new Tutorium of the three entries: a tutor system of four boxes, one
        // box up after two lessons when right, box 1 after one lesson when wrong.
        SysRec tutor;
        tutor.Name = QStringLiteral("Tutor");
        tutor.BoxCount = 4;
        for (int b = 1; b <= 4; ++b) {
            tutor.RightTarget[size_t(b)] = int16_t(b + 1);
            tutor.WrongTarget[size_t(b)] = 1;
            tutor.RightDelay[size_t(b)] = 2;
            tutor.WrongDelay[size_t(b)] = 1;
            tutor.LessonSys[size_t(b)] = 1;
        }
        lesson->UnitSys[1] = tutor;
        course->Rec.UnitSize = 5;
        course->Rec.UnitNo = 1;
        course->Rec.RatingLimit = 80;
        course->Rec.RefuseMax = {100, 100};
        LoadMaxVocNr(CurrentVocFile());
        for (int32_t nr = 1; nr <= 3; ++nr) file_.List.SetSysPos(nr, nr);
        CountTutBoxes(*course, *lesson, file_, chart);
        CalcTutProgress(*course, *lesson);
        ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    }
    void TearDown() override {
        if (frmEvaluate::Exists()) frmEvaluate::Default().hide();
        if (frmEvaluate::Exists()) delete &frmEvaluate::Default();
        QueryLessonWindow::TearDown();
    }
    TestTutorium course;  // the hooks book the lesson into it
    Selection selection;  // the selection a composed lesson makes
    SysChartState chart;  // the chart whose tutor cards the counting clears
    TutUnitView Compose(int16_t mode) {
        return ComposeTutUnit(*course, *lesson, selection, session->Systems, session->Opts, file_, chart, mode);
    }
};

TEST_F(TutQueryLesson, ComposedTrainedEvaluatedBookedAndTheNextLessonComposed) {
    const TutUnitView first = Compose(kTutSubNone);
    ASSERT_EQ(first.Title, QStringLiteral("Tutoriums-Lektion 1"));
    ASSERT_EQ(course->UnitCount, 3);
    // The lesson start of the selection, as a Tutorium lesson.
    StartLesson();
    CurrentLesson().Opts().SetBool(Opt_UnitIsTut, true);
    for (int32_t i = 1; i <= 3; ++i) lesson->UnitList[size_t(i)].SelRow = int16_t(i);
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());

    frmAbfrage& w = Show();
    for (int round = 0; round < 20 && w.EntryShown && !w.Ending; ++round) {
        QTest::keyClicks(w.rtfInput, AnswerOf(lesson->CurEntry.VocNr));
        QTest::keyClick(w.rtfInput, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.picText[0], Qt::Key_Return);
    }
    ASSERT_TRUE(w.Ending);
    QApplication::processEvents();
    ASSERT_TRUE(frmEvaluate::Exists());
    frmEvaluate& e = frmEvaluate::Default();
    QApplication::processEvents();
    e.tabEval->setCurrentIndex(1);  // the table of the entries
    QApplication::processEvents();
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(e.chkTutSelRepeat->isHidden());
    ASSERT_EQ(e.Table.Count, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(e.Table.Row(i).TutBefore, 0) << i;
        EXPECT_EQ(e.Table.Row(i).TutAfter, 2) << i;  // right answers: the next box
    }
    EXPECT_EQ(file_.List.SysPos(1), 1);
    const int32_t points = CurrentLesson().Opts().Long(Opt_UnitPoints);
    EXPECT_GT(points, 0);

    e.cmdOK_Click();
    for (int32_t nr = 1; nr <= 3; ++nr) EXPECT_EQ(file_.List.SysPos(nr) / kTutBoxFactor, 2) << nr;
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), points);
    EXPECT_TRUE(QFile::exists(CurrentVocFile().FiPath));

    // The window of five held three entries: its two rows never filled take the
    // first two entries queued behind it, brought forward to them.
    const TutUnitView next = Compose(kTutSubNone);
    EXPECT_EQ(next.Title, QStringLiteral("Tutoriums-Lektion 1"));
    EXPECT_EQ(course->UnitCount, 2);
    EXPECT_EQ(file_.List.SysPos(course->Pos[4].Nr), 2 * kTutBoxFactor + 4);
    // Booked, that window is used up: the next lesson is lesson 2.
    lesson->Results.assign(3, ResultRec{});
    lesson->ResultCount = 2;
    lesson->Results[1].VocNr = course->Pos[4].Nr;
    lesson->Results[2].VocNr = course->Pos[5].Nr;
    MakeTutUnit(*course, *lesson, file_, chart, false, 1, false);
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    EXPECT_EQ(Compose(kTutSubNone).Title, QStringLiteral("Tutoriums-Lektion 2"));
}

}  // namespace
