// The relaxation break in a running query lesson: the judgement after twenty
// minutes of test clock holds its booking back, the break window replaces the
// query window, and the booking completes when the break is over.
#include "QueryModeFixture.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "render/RunRec.h"
#include "training/query/QueryBooking.h"
#include "training/query/frmBreak.h"
#include "users/UserFile.h"

#include "platform/Dialogs.h"
#include "training/services/Lesson.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class BreakWindow : public QueryModeWindow {
protected:
    void SetUp() override {
        QueryModeWindow::SetUp();
        CurrentSession().Opts.SetBool(Opt_InputOn, false);
        MakeUserRec(CurrentSession().User, "anna", "Anna", QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // the new user's options show hints
        CurrentSession().Opts.SetBool(Opt_BreakOn, true);
        CurrentSession().Opts.SetSng(Opt_BreakMin, 20);
        CurrentSession().Opts.SetSng(Opt_BreakSec, 60);
        CurrentSession().Opts.SetBool(Opt_BreakGong, true);
        CurrentSession().Opts.SetBool(Opt_MusicBreak, false);
        StartLesson(3);
        q.WindowMode = -1;
        q.LineCount = 1;
        q.WordLineCount = 1;
        q.LineKinds = {0, 0};
    }
    void TearDown() override {
        if (frmBreak::Exists()) delete &frmBreak::Default();
        QueryModeWindow::TearDown();
    }
    // "Richtig" for the whole entry on display.
    BookingResult JudgeRight(frmAbfrage& w) {
        MakeFate(q, lesson->Gaps, 1, true, 0);
        hooks.relax = w.Relax();
        return ToDo(*lesson, q, lesson->Gaps, SysChangeFactors(), CurrentSession().Opts, -1, false, false, hooks);
    }
    QueryLesson q;
    BookingHooks hooks;
};

TEST_F(BreakWindow, AJudgementAfterTwentyMinutesBooksOnlyAfterTheBreak) {
    frmAbfrage& w = Show();
    QStringList completed;
    w.BookAfterBreak = [&](int16_t target, bool silent) {
        completed << QStringLiteral("%1 %2").arg(target).arg(silent);
        EXPECT_TRUE(w.isVisible()) << "the window is back before the booking completes";
        ToDo(*lesson, q, lesson->Gaps, SysChangeFactors(), CurrentSession().Opts, target, silent, true, hooks);
    };
    MoveLessonClock(19 * 60);
    EXPECT_FALSE(JudgeRight(w).breakStarted);
    EXPECT_EQ(lesson->UnitList[1].Box, 2);
    w.AskNextVoc();
    ASSERT_EQ(lesson->CurEntry.VocNr, 2);

    // Twenty minutes count from the window's opening.
    MoveLessonClock(60 + 1);
    const BookingResult r = JudgeRight(w);
    ASSERT_TRUE(r.breakStarted);
    frmBreak& b = frmBreak::Default();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(b.lblHaveABreak->text().contains("von 60 Sekunden"));
    EXPECT_EQ(lesson->UnitList[2].Box, -1) << "nothing is booked during the break";
    EXPECT_TRUE(w.Relax()->tmrBreak.isActive());

    // No further breaks: stored at once.
    b.chkMoreBreaks->setChecked(false);
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_BreakOn));
    EXPECT_TRUE(b.lblMoreBreaksInfo->isVisibleTo(&b));

    MoveLessonClock(59);
    w.Relax()->tmrBreak_Timer();
    EXPECT_TRUE(completed.isEmpty());
    MoveLessonClock(2);
    w.Relax()->tmrBreak_Timer();
    EXPECT_EQ(completed, QStringList{"-1 0"});
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lesson->UnitList[2].Box, 2) << "the held-back booking completed";
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << "the gong without a sound device shows nothing";

    // Breaks are off now.
    w.AskNextVoc();
    MoveLessonClock(25 * 60);
    EXPECT_FALSE(JudgeRight(w).breakStarted);
}

}  // namespace
