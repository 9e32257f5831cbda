// The exam of the query window: where the navigation buttons lead, the
// evaluation's points and percentage, and an exam of three tasks offscreen with
// typed answers, kept answers on a revisit, "Auswerten", the result window, the
// wrong tasks with their solutions afterwards and the time-out.
#include "QueryModeFixture.h"

#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "support/ProgramOptions.h"
#include "training/evaluate/frmExamResult.h"
#include "training/query/ExamTasks.h"
#include "training/services/ExamClock.h"
#include "training/services/GapFields.h"
#include "training/services/ProgressGrid.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"
#include "support/KeptValue.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ExamRecords : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        CurrentLesson().Opts().SetInt(Opt_UnitMode, 1);
        CurrentLesson().Opts().SetBool(Opt_UnitIsTest, true);
        lesson->UnitList.assign(16, gEmptyEntry);
        lesson->Gaps.Recs.assign(1, GapRec{});
        lesson->ExamPercent = -1;
    }
    // Task i with one active gap per grade (-1: nothing answered), kept as
    // PreserveData keeps it: the share answered and the mean grade.
    void Task(int32_t i, std::vector<int16_t> grades) {
        UnitEntry& e = lesson->UnitList[size_t(i)];
        e.GapStart = int32_t(lesson->Gaps.Recs.size()) - 1;
        e.GapCount = int16_t(grades.size());
        int answered = 0, sum = 0;
        for (int16_t g : grades) {
            GapRec r;
            GapKind(r) = 4;
            GapFirstGrade(r) = g;
            lesson->Gaps.Recs.push_back(r);
            if (g >= 0) {
                ++answered;
                sum += g;
            }
        }
        e.Box = int16_t(grades.empty() ? 100 : 100 * answered / int(grades.size()));
        e.ErrSum = grades.empty() ? 100 : sum / int(grades.size());
        e.AskCount = 1;
        e.TimeSum = 250;
    }
};

TEST_F(ExamRecords, PointsAndPercentOfTheEvaluation) {
    struct Case {
        const char* name;
        std::vector<std::vector<int16_t>> tasks;  // empty: never visited
        int32_t points, percent;
    };
    const Case cases[] = {
        {"100, 50 and one untouched", {{100}, {50}, {}}, 25, 50},
        {"nothing answered", {{-1}, {-1}, {}}, 0, 0},
        {"half of a task answered", {{100, -1}}, 20, 50},
        {"all right", {{100}, {100}}, 30, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        CurrentLesson().Opts().SetLong(Opt_UnitCount, int32_t(c.tasks.size()));
        for (size_t i = 0; i < c.tasks.size(); ++i)
            if (!c.tasks[i].empty()) Task(int32_t(i + 1), c.tasks[i]);
        const ExamEvaluation r = EvaluateExam(*lesson);
        EXPECT_EQ(r.points, c.points) << c.name;
        EXPECT_EQ(r.percent, c.percent) << c.name;
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), c.points) << c.name;
        EXPECT_EQ(lesson->ExamPercent, c.percent) << c.name;
    }
}

TEST_F(ExamRecords, TheEvaluationKeepsExamCopiesAndFinishesTheGaps) {
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
    Task(1, {100});
    Task(2, {50});
    EvaluateExam(*lesson);
    EXPECT_EQ(lesson->UnitList[1].ExamBox, 100);
    EXPECT_EQ(lesson->UnitList[2].ExamErrSum, 50);
    EXPECT_EQ(lesson->UnitList[2].ExamAskCount, 1);
    EXPECT_EQ(lesson->UnitList[2].ExamTime, 250);
    EXPECT_EQ(lesson->UnitList[3].ExamAskCount, 0) << "a task without gap records";
    for (size_t g = 1; g < lesson->Gaps.Recs.size(); ++g) EXPECT_TRUE(GapFinished(lesson->Gaps.Recs[g]));
}

TEST_F(ExamRecords, NavigationToRemainingAndWrongTasks) {
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 5);
    const int16_t box[] = {0, 100, 0, 100, 100, 0};
    const int32_t errSum[] = {0, 100, 40, 100, 0, 100};
    for (int i = 1; i <= 5; ++i) {
        lesson->UnitList[size_t(i)].Box = box[i];
        lesson->UnitList[size_t(i)].ErrSum = errSum[i];
    }
    struct Case {
        ExamNav nav;
        int32_t from, to;
    };
    // During the test: tasks 2 and 5 remain.
    const Case running[] = {{ExamNav::NextOpen, 1, 2}, {ExamNav::NextOpen, 3, 5},  {ExamNav::NextOpen, 5, 6},
                            {ExamNav::PrevOpen, 5, 2}, {ExamNav::PrevOpen, 2, 0},  {ExamNav::Previous, 3, 2},
                            {ExamNav::LastOpen, 1, 5}, {ExamNav::FirstOpen, 4, 2}, {ExamNav::First, 4, 1},
                            {ExamNav::Next, 5, 6},     {ExamNav::Last, 1, 5}};
    for (const Case& c : running)
        EXPECT_EQ(ExamNavTarget(*lesson, c.nav, c.from), c.to) << int(c.nav) << " from " << c.from;
    // Evaluated: tasks 2 and 4 are wrong.
    CurrentLesson().Opts().SetBool(Opt_UnitIsTest, false);
    const Case evaluated[] = {{ExamNav::NextOpen, 2, 4},
                              {ExamNav::NextOpen, 4, 6},
                              {ExamNav::PrevOpen, 4, 2},
                              {ExamNav::LastOpen, 5, 4},
                              {ExamNav::FirstOpen, 5, 2}};
    for (const Case& c : evaluated)
        EXPECT_EQ(ExamNavTarget(*lesson, c.nav, c.from), c.to) << int(c.nav) << " from " << c.from;
}

class ExamWindow : public ExamModeWindow {
protected:
    void TearDown() override {
        if (frmExamResult::Exists()) delete &frmExamResult::Default();
        ExamModeWindow::TearDown();
    }
    // Types into the answer box of the task on display.
    static void Type(frmAbfrage& w, const QString& text) {
        ASSERT_FALSE(w.rtfInput->isHidden());
        QTest::keyClicks(w.rtfInput, text);
    }
    // Runs f while the exam result window is open, then closes it.
    static void WhileResultShown(std::function<void()> f, bool& shown) {
        QTimer::singleShot(0, [f, &shown] {
            shown = frmExamResult::Exists() && frmExamResult::Default().isVisible();
            f();
            if (frmExamResult::Exists()) frmExamResult::Default().cmdCancel->click();
        });
    }
};

TEST_F(ExamWindow, ThreeTasksAnsweredKeptEvaluatedAndWalkedThroughTheWrongOnes) {
    frmAbfrage& w = Show();
    EXPECT_FALSE(w.cmdExamEval->isHidden());
    EXPECT_EQ(w.cmdRight->text(), QString::fromUtf8("Ü&brig ->"));
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    EXPECT_TRUE(w.Grid.valid);
    EXPECT_EQ(w.Grid.n, 3);

    Type(w, "Freund");
    w.ExamNavigate(ExamNav::Next);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
    EXPECT_EQ(lesson->UnitList[1].Box, 100) << "its one gap is answered";
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 100) << "and graded 100";
    EXPECT_EQ(lesson->UnitList[1].AskCount, 1);
    Type(w, "Hausen");
    w.ExamNavigate(ExamNav::Next);
    const int32_t second = lesson->UnitList[2].ErrSum;
    EXPECT_GT(second, 0);
    EXPECT_LT(second, 100);

    // Back to the first task: the typed answer is there again.
    w.ExamNavigate(ExamNav::First);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 1);
    EXPECT_EQ(w.rtfInput->Text().trimmed(), "Freund");
    EXPECT_FALSE(w.SolutionShown);
    EXPECT_TRUE(w.picText[1]->isHidden()) << "no solution during the test";
    // "Ü&brig ->" from the first task leads to the untouched third one.
    w.ExamNavigate(ExamNav::NextOpen);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 3);

    // "Auswerten" answered with No keeps the test running.
    DialogSeam::QueueButton(vbNo);
    w.cmdExamEval->click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith("Sind Sie sicher"));
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 2);
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));

    DialogSeam::QueueButton(vbYes);
    bool shown = false;
    const int32_t percent = int32_t(std::floor(2.0 / 3.0 * (100 + second) / 2.0 + 0.5));
    WhileResultShown(
        [percent] { EXPECT_EQ(frmExamResult::Default().lblResult->text(), ExamGradeOf(percent, ExamGradeList())); },
        shown);
    w.cmdExamEval->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    EXPECT_EQ(lesson->ExamPercent, percent);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 15 + int32_t(std::nearbyint(5 + second / 10.0)));
    EXPECT_TRUE(w.cmdExamEval->isHidden());
    EXPECT_EQ(w.cmdRight->text(), "&Falsch ->");
    EXPECT_EQ(w.cmdWrong->text(), "<- F&alsch");
    EXPECT_EQ(w.lblInfo[size_t(w.InfoRowTotal)]->text(), QString::number(percent) + "%");
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 0) << "nothing is booked into learning boxes";
    for (int b = 0; b <= 6; ++b) EXPECT_EQ(lesson->BoxCount[0][size_t(b)], 0);

    // The wrong tasks with their solutions: 2 (half right), 3 (untouched), then the end.
    w.ExamNavigate(ExamNav::First);
    w.ExamNavigate(ExamNav::NextOpen);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
    EXPECT_TRUE(w.SolutionShown);
    EXPECT_FALSE(w.picText[1]->isHidden());
    w.ExamNavigate(ExamNav::NextOpen);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 3);
    SoundSeam::Clear();
    w.ExamNavigate(ExamNav::NextOpen);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 3) << "beyond the last task nothing moves";
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    w.ExamNavigate(ExamNav::PrevOpen);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
}

TEST_F(ExamWindow, TheTimeLimitRunningOutStopsAndEvaluatesWithoutAsking) {
    CurrentLesson().Opts().SetBool(Opt_UnitTimeUse, true);
    CurrentLesson().Opts().SetLong(Opt_UnitTimeLimit, 60);
    frmAbfrage& w = Show();
    EXPECT_TRUE(w.tmrExam->isActive());
    Type(w, "Freund");
    MoveLessonClock(30);
    w.tmrExam_Timer();
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    MoveLessonClock(31);
    bool shown = false;
    QString stop;
    WhileResultShown([&stop, &w] { stop = w.lblInfo[size_t(w.ClockRows.stop)]->text(); }, shown);
    w.tmrExam_Timer();
    EXPECT_TRUE(shown);
    EXPECT_EQ(stop, "Stop!");
    EXPECT_TRUE(SoundSeam::Played().contains(2));
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << "no question at the time-out";
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 15);
    EXPECT_EQ(lesson->ExamPercent, 33);
}

TEST_F(ExamWindow, AClickOnTheGridMovesToTheTaskUnderTheMouse) {
    frmAbfrage& w = Show();
    ASSERT_TRUE(w.Grid.valid);
    // A point of task 2's cell.
    int32_t hitX = -1, hitY = -1;
    for (int32_t py = 0; py < w.picBox->height() && hitX < 0; ++py)
        for (int32_t px = 0; px < w.picBox->width() && hitX < 0; ++px)
            if (HitProgressGrid(w.Grid, px, py) == 2) {
                hitX = px;
                hitY = py;
            }
    ASSERT_GE(hitX, 0);
    w.ExamGridClick(hitX, hitY);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
    // Between the cells there is no task: the error signal, nothing moves.
    SoundSeam::Clear();
    w.ExamGridClick(0, 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
}

// The grid stands in the chart area whenever the window is laid out anew, and
// after the window is activated again.
TEST_F(ExamWindow, TheGridIsDrawnAgainAfterAResizeAndAReactivation) {
    frmAbfrage& w = Show();
    ASSERT_TRUE(w.Grid.valid);
    ASSERT_GT(InkedPixels(w.picBox), 0);
    QWidget* main = w.window();
    main->resize(main->width() - 150, main->height() - 100);
    QApplication::processEvents();
    EXPECT_GT(InkedPixels(w.picBox), 0) << "after the resize";
    EXPECT_EQ(lesson->CurEntry.VocNr, 1) << "the task on display stays";
    w.picBox->Cls();
    w.Form_Activate();
    EXPECT_GT(InkedPixels(w.picBox), 0) << "after the re-activation";
}

}  // namespace
