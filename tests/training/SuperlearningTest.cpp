// Superlearning: the schedule of its steps (re-based after a halt, capped at two
// minutes also when the system clock jumps), and a lesson of five entries on the
// test clock with its buttons.
#include "QueryModeFixture.h"

#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "render/RunRec.h"
#include "core/window/FormRegistry.h"
#include "core/window/SysColors.h"
#include "training/query/QueryBooking.h"
#include "training/query/SuperSchedule.h"
#include "training/services/Lesson.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(SuperSchedule, AnOverdueStepIsRebasedAndTheRestKeepsItsLengths) {
    struct Case {
        int16_t state;
        float now;
        std::array<float, 4> before, after;
    };
    const Case cases[] = {
        {1, 40, {10, 15, 17, 20}, {10, 40, 42, 45}},  // halted in the solution phase
        {0, 12, {10, 15, 17, 20}, {12, 17, 19, 22}},
        {2, 16, {10, 15, 17, 20}, {10, 15, 17, 20}},  // not overdue: unchanged
        {5, 30, {10, 15, 17, 20}, {10, 15, 30, 33}},  // the state is limited to 2
    };
    for (const Case& c : cases) {
        std::array<int32_t, 4> day{7, 7, 7, 7};
        std::array<float, 4> seconds = c.before;
        RebaseSuperStamps({day, seconds}, c.state, 7, c.now);
        EXPECT_EQ(seconds, c.after) << "state " << c.state;
    }
    // Across midnight: the pause ends on the next day.
    std::array<int32_t, 4> day{7, 7, 7, 7};
    std::array<float, 4> seconds{86390, 86395, 86398, 86399};
    RebaseSuperStamps({day, seconds}, 1, 7, 86399);
    EXPECT_EQ(day, (std::array<int32_t, 4>{7, 7, 8, 8}));
    EXPECT_EQ(seconds, (std::array<float, 4>{86390, 86399, 2, 3}));
}

TEST(SuperSchedule, AStepEndsAtItsStampOrAfterTwoMinutes) {
    std::array<int32_t, 4> day{7, 7, 7, 7};
    std::array<float, 4> seconds{100, 200, 300, 400};
    const SuperStamps s{day, seconds};
    struct Case {
        int16_t state;
        int32_t nowDay;
        float now;
        double startMono, nowMono;
        bool over;
    };
    const Case cases[] = {
        {0, 7, 99, 0, 10, false},
        {0, 7, 101, 0, 10, true},
        {1, 7, 150, 0, 10, false},
        {2, 7, 301, 0, 10, true},
        // The clock was set back a day: the stamps lie far ahead, the cap ends the step.
        {1, 6, 150, 1000, 1119, false},
        {1, 6, 150, 1000, 1121, true},
        // Set forward: the step is over at once.
        {0, 8, 10, 0, 0.1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuperStepOver(s, c.state, c.nowDay, c.now, c.startMono, c.nowMono), c.over)
            << c.state << " " << c.nowDay << " " << c.now;
}

class SuperlearningWindow : public QueryModeWindow {
protected:
    void SetUp() override {
        QueryModeWindow::SetUp();
        StartLesson(2);
        for (int32_t i = 1; i <= kEntries; ++i) {
            lesson->UnitList[size_t(i)].QuReadLen = 60;
            lesson->UnitList[size_t(i)].AnReadLen = 40;
        }
        // Question 3 s, solution 3 s, pause 2 s, 5 s per 100 characters: an entry
        // of 60 and 40 characters shows its question 6 s and its solution 5 s.
        CurrentLesson().Opts().SetSng(Opt_SuperTime1, 3);
        CurrentLesson().Opts().SetSng(Opt_SuperTime2, 3);
        CurrentLesson().Opts().SetSng(Opt_SuperTime3, 2);
        CurrentLesson().Opts().SetSng(Opt_SuperTime4, 0);
        CurrentLesson().Opts().SetSng(Opt_SuperTime5, 5);
    }
    // The clock moves on and the step timer ticks.
    void Tick(double seconds) {
        MoveLessonClock(seconds);
        frmAbfrage::Default().tmrSuper_Timer();
    }
    // Records the shown solutions and books each entry as the second button
    // set does, with the judgement Superlearning hands over.
    void RecordBookings(frmAbfrage& w) {
        w.Hooks.superShowSolution = [this, &w] {
            ++solutions;
            w.SolutionShown = true;
        };
        w.Hooks.superBook = [this, &w](int16_t judgement) {
            booked.push_back({lesson->CurEntry.VocNr, judgement});
            QueryLesson q;
            q.WindowMode = 2;
            q.LineCount = 1;
            q.WordLineCount = 1;
            q.LineKinds = {0, 0};
            MakeFate(q, lesson->Gaps, judgement, true, 0);
            BookingHooks h;
            h.queueEntry = [&w](int32_t delay, int32_t pos) { w.QueueEntry(delay, pos); };
            ToDo(*lesson, q, lesson->Gaps, SysChangeFactors(), CurrentSession().Opts, -1, false, false, h);
        };
    }
    int solutions = 0;
    std::vector<std::pair<int32_t, int16_t>> booked;
};

TEST_F(SuperlearningWindow, FiveEntriesRunByTheClockAndZurueckBooksWrong) {
    frmAbfrage& w = Show();
    RecordBookings(w);
    ASSERT_EQ(w.WindowMode, 2);
    EXPECT_FALSE(w.cmdSuperRight->isHidden());
    EXPECT_TRUE(w.f3dControls->isHidden());
    EXPECT_EQ(w.QueryState, 0);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    EXPECT_TRUE(w.tmrSuper->isActive());
    EXPECT_EQ(w.tmrSuper->interval(), 50);

    Tick(5.9);
    EXPECT_EQ(w.QueryState, 0) << "the question stands 3 s plus 3 s of reading";
    Tick(0.2);
    EXPECT_EQ(w.QueryState, 1);
    EXPECT_EQ(solutions, 1);
    Tick(4.8);
    EXPECT_TRUE(booked.empty()) << "the solution stands 3 s plus 2 s of reading";
    Tick(0.2);
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0], std::make_pair(1, int16_t(1))) << "no click books right";
    EXPECT_EQ(w.QueryState, 2);
    EXPECT_EQ(lesson->CurEntry.VocNr, 2) << "the next entry is chosen and waits";
    Tick(1.8);
    EXPECT_EQ(w.QueryState, 2);
    Tick(0.2);
    EXPECT_EQ(w.QueryState, 0);
    EXPECT_EQ(w.SuperJudgement, 1);

    // "&Zurück" during the second entry marks it; it is booked at the end.
    w.cmdSuperWrong->click();
    EXPECT_EQ(w.SuperJudgement, -1);
    EXPECT_EQ(GetColorProp(w.cmdSuperWrong, ColorProp::BackColor), SchemeColors()[clrGapCurrent]);
    EXPECT_EQ(GetColorProp(w.cmdSuperRight, ColorProp::BackColor), MapSysColor(kSysButtonFace, true));
    EXPECT_EQ(w.cmdSuperPauseResume->text(), "Anhalten");
    for (int i = 0; i < 200 && !w.Ending; ++i) Tick(0.5);
    EXPECT_TRUE(w.Ending) << "the lesson ends when every entry was booked";
    // The wrong entry comes back from box 1 (adapted delays) and is booked right then.
    ASSERT_EQ(booked.size(), 6u);
    EXPECT_EQ(booked[1], std::make_pair(2, int16_t(-1)));
    for (int32_t vocNr = 1; vocNr <= 5; ++vocNr)
        EXPECT_EQ(std::count(booked.begin(), booked.end(), std::make_pair(vocNr, int16_t(1))), 1) << vocNr;
    for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(lesson->UnitList[i].Box, 2) << i;
}

TEST_F(SuperlearningWindow, HaltedInTheSolutionTheStepEndsAtOnceAndThePauseKeepsItsLength) {
    frmAbfrage& w = Show();
    RecordBookings(w);
    Tick(6.1);
    Tick(1);
    ASSERT_EQ(w.QueryState, 1);
    w.cmdSuperPauseResume->click();
    EXPECT_FALSE(w.tmrSuper->isActive());
    EXPECT_EQ(w.cmdSuperPauseResume->text(), "Fortsetzen");
    EXPECT_EQ(GetColorProp(w.cmdSuperPauseResume, ColorProp::BackColor), SchemeColors()[clrGapCurrent]);
    MoveLessonClock(60);
    w.cmdSuperPauseResume->click();
    EXPECT_TRUE(w.tmrSuper->isActive());
    EXPECT_EQ(w.cmdSuperPauseResume->text(), "Anhalten");
    Tick(0.05);
    EXPECT_EQ(booked.size(), 1u) << "the overdue solution phase ends at once";
    Tick(1.9);
    EXPECT_EQ(w.QueryState, 2);
    Tick(0.2);
    EXPECT_EQ(w.QueryState, 0) << "the pause still lasts its 2 s";
}

TEST_F(SuperlearningWindow, OpeningOptionsHaltsThePresentation) {
    frmAbfrage& w = Show();
    // The main window halts it by name before it opens the options.
    EXPECT_TRUE(CallFormMember(&w, "SuperPause"));
    EXPECT_FALSE(w.tmrSuper->isActive());
    EXPECT_EQ(w.cmdSuperPauseResume->text(), "Fortsetzen");
    // A halted presentation stays halted.
    w.SuperPause();
    EXPECT_FALSE(w.tmrSuper->isActive());
}

TEST_F(SuperlearningWindow, NoStepOutlastsTwoMinutesWhenTheClockIsSetBack) {
    frmAbfrage& w = Show();
    RecordBookings(w);
    HoldLessonClock(kDay, 36000 - 3600);
    Tick(119);
    EXPECT_EQ(w.QueryState, 0);
    Tick(2);
    EXPECT_EQ(w.QueryState, 1);
    EXPECT_EQ(solutions, 1);
}

TEST_F(SuperlearningWindow, TheStepsPressTheSolutionAndJudgementButtons) {
    frmAbfrage& w = Show();
    QSignalSpy solve(w.cmdSolve2, &QPushButton::clicked);
    QSignalSpy right(w.cmdRight2, &QPushButton::clicked);
    QSignalSpy wrong(w.cmdWrong2, &QPushButton::clicked);
    QSignalSpy learned(w.cmdLearned2, &QPushButton::clicked);
    Tick(6.1);
    EXPECT_EQ(solve.count(), 1);
    w.cmdSuperLearned->click();
    Tick(5);
    EXPECT_EQ(learned.count(), 1);
    EXPECT_EQ(right.count() + wrong.count(), 0);
}

// With a fade time the question fades out when the solution comes (unless it is
// kept), and the solution fades in and stays drawn.
TEST_F(SuperlearningWindow, WithAFadeTimeTheSolutionFadesInAfterTheQuestion) {
    for (const bool keepQuestion : {false, true}) {
        SCOPED_TRACE(keepQuestion ? "question kept" : "question fades out");
        StartLesson(2);
        for (int32_t i = 1; i <= kEntries; ++i) lesson->UnitList[size_t(i)].QuReadLen = 60;
        CurrentLesson().Opts().SetSng(Opt_SuperTime1, 3);
        CurrentLesson().Opts().SetSng(Opt_SuperTime2, 3);
        CurrentLesson().Opts().SetSng(Opt_SuperTime4, 0.05f);
        CurrentLesson().Opts().SetSng(Opt_SuperTime5, 5);
        CurrentLesson().Opts().SetBool(Opt_SuperKeepQu, keepQuestion);
        frmAbfrage& w = Show();
        ASSERT_GT(InkedPixels(w.picText[0]), 0) << "the question faded in";
        Tick(6.1);
        ASSERT_EQ(w.QueryState, 1);
        ASSERT_TRUE(w.SolutionShown);
        EXPECT_GT(InkedPixels(w.picText[1]), 0) << "the solution is drawn";
        EXPECT_EQ(InkedPixels(w.picText[0]) > 0, keepQuestion);
        EXPECT_FALSE(w.SuperFadeOut) << "only the booking fades the solution out";
        w.tmrSuper->stop();
        w.Ending = true;
    }
}

}  // namespace
