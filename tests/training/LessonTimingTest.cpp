#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/TimeStamps.h"
#include "support/ProgramOptions.h"
#include "training/services/ExamClock.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"
#include "support/KeptValue.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class LessonTiming : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        ReleaseLessonClock();
        HoldLessonClock(45000, 36000);
    }
    void TearDown() override { ReleaseLessonClock(); }
};

}  // namespace

TEST_F(LessonTiming, ShiftLimitStartCarriesWholeDays) {
    struct Case {
        int32_t time, seconds, dayAdded, timeAfter;
    };
    for (const Case& c : {Case{80000, 90000, 1, 83600}, Case{85000, 90000, 2, 2200}, Case{100, 0, 0, 100}}) {
        CurrentLesson().Opts().SetLong(Opt_UnitSessionDate, 45000);
        CurrentLesson().Opts().SetLong(Opt_UnitSessionTime, c.time);
        ShiftLimitStart(lesson->Opts(), c.seconds);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSessionDate), 45000 + c.dayAdded) << c.time;
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSessionTime), c.timeAfter) << c.time;
    }
}

TEST_F(LessonTiming, LearnClockCapsPausesAndForgetsAfterThirtyDays) {
    StartLearnClock(lesson->Clock, 0);
    MoveLessonClock(75);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 60), 60);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 75);

    PauseLearnClock(lesson->Clock);
    MoveLessonClock(5000);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 75);  // a pause does not count
    ResumeLearnClock(lesson->Clock);
    MoveLessonClock(5);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 80);

    StartLearnClock(lesson->Clock, 10);
    MoveLessonClock(30 * 86400.0);
    EXPECT_GT(GetLearnTime(lesson->Clock, 0), 0);  // the 30th day still counts
    MoveLessonClock(86400.0);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 0);  // the 31st day reads 0, kept seconds too
}

TEST_F(LessonTiming, LearnClockIgnoresTheWallClock) {
    // Setting the system clock back or forward moves the stamps, not the
    // monotonic count: the learning time stays the time that passed.
    StartLearnClock(lesson->Clock, 0);
    MoveLessonClock(12);
    HoldLessonClock(45000, 36000 - 3600);  // the wall clock went back an hour
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 12);
    HoldLessonClock(45000, 36000 + 7200);  // ... and two hours forward
    MoveLessonClock(1);
    EXPECT_FLOAT_EQ(GetLearnTime(lesson->Clock, 0), 13);
}

TEST_F(LessonTiming, StampsComeFromTheLessonClock) {
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    EXPECT_EQ(day, 45000);
    EXPECT_FLOAT_EQ(seconds, 36000);
    MoveLessonClock(86400 - 36000 + 0.5);
    GetStampNow(day, seconds);
    EXPECT_EQ(day, 45001);
    EXPECT_FLOAT_EQ(seconds, 0.5);
}

namespace {

// A training window's info panel as ShowExamClock finds it: rows lblInfo(1..5)
// and the exam timer.
struct ClockWindow {
    QWidget window;
    QTimer* tmrExam = new QTimer(&window);
    QLabel* rows[6] = {};
    ExamClockRows clock{2, 3, 0};  // rest, tempo, stop
    ClockWindow() {
        tmrExam->setObjectName("tmrExam");
        tmrExam->setInterval(100);
        tmrExam->start();
        for (int k = 1; k <= 5; ++k) {
            rows[k] = new QLabel(&window);
            rows[k]->setObjectName(QStringLiteral("lblInfo(%1)").arg(k));
        }
    }
    QColor Back(int k) const { return rows[k]->palette().color(QPalette::Window); }
};

void StartLimit(int32_t limit) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    CurrentLesson().Opts().SetBool(Opt_UnitIsTest, true);
    CurrentLesson().Opts().SetLong(Opt_UnitTimeLimit, limit);
    CurrentLesson().Opts().SetLong(Opt_UnitSessionDate, 45000);
    CurrentLesson().Opts().SetLong(Opt_UnitSessionTime, 36000);
}

}  // namespace

TEST_F(LessonTiming, ExamClockShowsRemainingTimeAndBlinksInTheLastMinute) {
    ClockWindow w;
    StartLimit(3725);
    EXPECT_FALSE(ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock));
    EXPECT_EQ(w.rows[2]->text(), "1:02:05");

    StartLimit(59);
    EXPECT_FALSE(ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock));
    EXPECT_EQ(w.rows[2]->text(), "0:00:59");
    EXPECT_EQ(w.Back(2), QColor(255, 0, 0));
    MoveLessonClock(1);
    ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock);
    EXPECT_EQ(w.rows[2]->text(), "0:00:58");
    EXPECT_NE(w.Back(2), QColor(255, 0, 0));
}

TEST_F(LessonTiming, ExamClockWorkTempo) {
    ClockWindow w;
    struct Case {
        float progress;
        int used;  // seconds of the 1000 s limit used
        const char* tempo;
    };
    for (const Case& c : {Case{20, 100, "200%"}, Case{0, 100, "0%"}, Case{50, 0, " 0%"}, Case{90, 900, "100%"},
                          Case{100, 50, "999%"}}) {
        HoldLessonClock(45000, 36000 + c.used);
        StartLimit(1000);
        CurrentLesson().Opts().SetSng(Opt_UnitRating, c.progress);
        ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock);
        EXPECT_EQ(w.rows[3]->text(), c.tempo) << c.progress << " " << c.used;
    }
}

TEST_F(LessonTiming, ExamClockStopsAnExamAndThenResetsItsRow) {
    ClockWindow w;
    StartLimit(10);
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 1);
    MoveLessonClock(10);
    EXPECT_TRUE(ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock));
    EXPECT_EQ(w.rows[2]->text(), "Stop!");
    EXPECT_EQ(w.clock.stop, 2);
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    EXPECT_EQ(w.tmrExam->interval(), 3000);
    // The next tick finds no test any more: the timer stops, the row is reset
    // (empty in an exam of a type other than 1).
    EXPECT_FALSE(ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock));
    EXPECT_FALSE(w.tmrExam->isActive());
    EXPECT_EQ(w.rows[2]->text(), "");

    // Outside an exam the time-out is no exam end.
    ClockWindow w2;
    StartLimit(0);
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 0);
    EXPECT_FALSE(ShowExamClock(*lesson, CurrentSession().Opts, &w2.window, w2.clock));
    EXPECT_EQ(w2.rows[2]->text(), "Stop!");
}

TEST_F(LessonTiming, ExamClockEstimatesSuperlearning) {
    ClockWindow w;
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingSuper);
    CurrentLesson().Opts().SetBool(Opt_UnitIsTest, false);
    CurrentLesson().Opts().SetSng(Opt_SuperTime1, 3);
    CurrentLesson().Opts().SetSng(Opt_SuperTime2, 3);
    CurrentLesson().Opts().SetSng(Opt_SuperTime3, 2);
    CurrentLesson().Opts().SetSng(Opt_SuperTime5, 5);
    lesson->UnitSys[0] = SysRec{};
    lesson->UnitSys[0].BoxCount = 2;
    GrowUnitList(*lesson, 3);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
    for (int i = 1; i <= 3; ++i) {
        lesson->UnitList[size_t(i)] = gEmptyEntry;
        lesson->UnitList[size_t(i)].Box = 1;
        lesson->UnitList[size_t(i)].QuReadLen = 60;
        lesson->UnitList[size_t(i)].AnReadLen = 40;
    }
    EXPECT_FALSE(ShowExamClock(*lesson, CurrentSession().Opts, &w.window, w.clock));
    EXPECT_EQ(w.rows[2]->text(), "0:01:18");
}
