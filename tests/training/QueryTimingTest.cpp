// Time keeping of the query lesson on the test clock: the answer time booked per
// entry, a pause that shifts the running stamps by the paused time (not over two
// midnights) and restores the timers, the automatic save right after the first
// entry and then every few minutes, and the record steps of the lesson end.
#include "support/ProgramOptions.h"
#include "training/query/QueryTiming.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryLessonEnd.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int32_t kDay = 46000;

class QueryTimingTest : public testing::Test {
protected:
    TestLesson lesson;
    TestSession session;
    // The lesson file path and the main window's requests, put back after the test.
    KeptValue<QString> fiPath_{CurrentVocFile().FiPath};
    KeptValue<MainState> mainState_{CurrentMainState()};
    void SetUp() override {
        ClearProgramOptions();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        HoldLessonClock(kDay, 23 * 3600 + 50 * 60);
        lesson->CurEntry = gEmptyEntry;
    }
    void TearDown() override {
        ReleaseLessonClock();
        lesson->UnitFile.clear();
    }
};

}  // namespace

TEST_F(QueryTimingTest, AnswerTimeLeavesTypingOutAndStopsAtAMinute) {
    struct Case {
        double seconds;
        float keyTime;
        int32_t added;
    };
    for (const Case c : {Case{12.5, 2.0f, 1050}, Case{75, 0, 6000}, Case{1.0, 3.0f, 100}}) {
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 7);
        lesson->CurEntry.TimeSum = 3;
        StartLearnClock(lesson->Clock, 0);
        MoveLessonClock(c.seconds);
        TimeAdd(*lesson, c.keyTime);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitGameValue), 7 + c.added) << c.seconds;
        EXPECT_EQ(lesson->CurEntry.TimeSum, 3 + c.added) << c.seconds;
    }
}

TEST_F(QueryTimingTest, PauseOverMidnightShiftsTheStampsByThePausedTime) {
    CurrentLesson().Opts().SetLong(Opt_UnitSessionDate, kDay);
    CurrentLesson().Opts().SetLong(Opt_UnitSessionTime, 23 * 3600);
    KeyClock keys{0, kDay, 23 * 3600 + 49 * 60};
    int32_t superDay = kDay;
    float superSeconds = 100;
    QTimer running, stopped;
    running.start(100);
    QueryPause p;
    p.timers = {&running, &stopped, nullptr};
    StartLearnClock(lesson->Clock, 0);
    MoveLessonClock(4);

    PauseTimers(p, lesson->Clock);
    EXPECT_FALSE(running.isActive());
    EXPECT_TRUE(LearnClockPaused(lesson->Clock));
    MoveLessonClock(20 * 60);  // 23:50 to 00:10
    ResumeTimers(p, *lesson, nullptr, &keys, {{&superDay, &superSeconds}});

    EXPECT_TRUE(running.isActive());
    EXPECT_FALSE(stopped.isActive());
    EXPECT_FALSE(LearnClockPaused(lesson->Clock));
    EXPECT_NEAR(GetLearnTime(lesson->Clock, 0), 4.0f, 0.01f);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSessionDate), kDay);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSessionTime), 23 * 3600 + 20 * 60);
    EXPECT_EQ(keys.lastDay, kDay + 1);
    EXPECT_NEAR(keys.lastSeconds, 9 * 60, 0.01);
    EXPECT_EQ(superDay, kDay);
    EXPECT_NEAR(superSeconds, 1300, 0.01);

    // Over two midnights nothing moves; a clock paused before stays paused.
    PauseLearnClock(lesson->Clock);
    PauseTimers(p, lesson->Clock);
    MoveLessonClock(2 * 86400);
    ResumeTimers(p, *lesson, nullptr, &keys, {{&superDay, &superSeconds}});
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSessionTime), 23 * 3600 + 20 * 60);
    EXPECT_NEAR(superSeconds, 1300, 0.01);
    EXPECT_TRUE(LearnClockPaused(lesson->Clock));
}

TEST_F(QueryTimingTest, AutosaveRightAfterTheFirstEntryThenEveryFewMinutes) {
    TempProgramFolder prg;
    session->User.TrainingPath = prg.file("Training/");
    QDir().mkpath(session->User.TrainingPath);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    lesson->UnitSys[0] = SysRec{};
    lesson->UnitSys[0].BoxCount = 1;
    lesson->UnitSys[0].RightTarget[1] = lesson->UnitSys[0].WrongTarget[1] = 2;
    lesson->UnitList.assign(11, gEmptyEntry);
    lesson->UnitQueue.assign(11, 0);
    lesson->UnitFile = session->User.TrainingPath + "X_001.tru";
    CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, true);
    CurrentSession().Opts.SetInt(Opt_AutoSaveUnitMin, 5);
    lesson->AutoSaveDay = kDay - 2;  // as the lesson start sets it
    lesson->AutoSaveSeconds = 0;
    const UnitFileState saving{*session, CurrentSelection(), CurrentVocFile()};

    CheckAutoSave(*lesson, saving);
    EXPECT_TRUE(QFile::exists(lesson->UnitFile));
    QFile::remove(lesson->UnitFile);
    MoveLessonClock(299);
    CheckAutoSave(*lesson, saving);
    EXPECT_FALSE(QFile::exists(lesson->UnitFile));
    MoveLessonClock(1);
    CheckAutoSave(*lesson, saving);
    EXPECT_TRUE(QFile::exists(lesson->UnitFile));

    // Off, or without a lesson file name: nothing is written.
    QFile::remove(lesson->UnitFile);
    MoveLessonClock(600);
    CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
    CheckAutoSave(*lesson, saving);
    EXPECT_FALSE(QFile::exists(lesson->UnitFile));
    lesson->UnitFile.clear();
    EXPECT_FALSE(AutoSave(*lesson, saving));
}

TEST_F(QueryTimingTest, KeepingTheLessonAtItsEnd) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 2);
    lesson->UnitFile = "/tmp/x/X_001.tru";
    DialogSeam::QueueButton(vbCancel);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::GoOn);
    DialogSeam::QueueButton(vbNo);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::DontKeep);
    DialogSeam::QueueButton(vbYes);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::Keep);
    // Without a file name the learner is told, and the lesson goes on.
    lesson->UnitFile.clear();
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::GoOn);
    EXPECT_EQ(DialogSeam::Shown().size(), 5);
    // An empty queue is not kept and asks nothing; a correction always keeps it.
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 0);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::DontKeep);
    lesson->UnitFile = "/tmp/x/X_001.tru";
    mainState_->NavRequest = "CorrectEntry";
    CurrentLesson().Opts().SetBool(Opt_UnitIsTut, true);
    EXPECT_EQ(DecideKeepUnit(*lesson, CurrentMainState(), CurrentVocFile()), KeepUnit::Keep);
    EXPECT_EQ(mainState_->CorrectUnitPath, lesson->UnitFile);
    EXPECT_TRUE(mainState_->CorrectUnitIsTut);
    EXPECT_EQ(DialogSeam::Shown().size(), 5);
}

TEST_F(QueryTimingTest, EvaluatedExamAndSuperlearningPoints) {
    lesson->UnitList.assign(14, gEmptyEntry);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
    lesson->UnitList[1].ExamBox = 100, lesson->UnitList[1].ExamAskCount = 2, lesson->UnitList[1].ExamErrSum = 90;
    lesson->UnitList[2].ExamBox = 50, lesson->UnitList[2].ExamAskCount = 0, lesson->UnitList[2].ExamErrSum = 100;
    lesson->UnitList[3].ExamBox = 0, lesson->UnitList[3].ExamAskCount = 1, lesson->UnitList[3].ExamErrSum = 0;
    ConvertExamResults(*lesson);
    EXPECT_EQ(lesson->UnitList[1].Box, 100);
    EXPECT_EQ(lesson->UnitList[1].AskCount, 1);
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 10);
    EXPECT_EQ(lesson->UnitList[2].Box, 0);
    EXPECT_EQ(lesson->UnitList[3].Box, 0);
    EXPECT_EQ(lesson->UnitList[3].ErrSum, 100);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);

    struct Case {
        int32_t gameValue;
        int32_t learned;
        int32_t points;
    };
    for (const Case c : {Case{8000, 3, 45}, Case{3000, 3, 30}, Case{250, 3, 2}}) {
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, c.gameValue);
        CurrentLesson().Opts().SetLong(Opt_UnitLearned, c.learned);
        SetSuperPoints(*lesson);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), c.points) << c.gameValue;
    }
}
