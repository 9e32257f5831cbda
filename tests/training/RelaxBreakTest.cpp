// Relaxation breaks on the test clock: when one is due, its run from the held-back
// booking to its completion, ending early, music that keeps a break going only
// while it plays, and switching further breaks off from the break window.
#include "MainWindowTeardown.h"
#include "core/settings/Session.h"
#include "support/ProgramOptions.h"
#include "training/query/RelaxBreak.h"
#include "training/services/Lesson.h"
#include "training/query/frmBreak.h"

#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "core/window/ShortInfo.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/UserFile.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

namespace {

class RelaxBreakTest : public testing::Test {
protected:
    TestSession session_;
    TempProgramFolder prg;
    QStringList calls;
    BreakHooks hooks;
    void SetUp() override {
        // The break window comes up on its own, not in a main window an earlier test left.
        CloseMainWindow();
        ClearProgramOptions();
        // A new user starts from the default options, which show the automatic short
        // information (a modal window): it is switched off after the record is made.
        MakeUserRec(session_.User(), "anna", "Anna", QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        CurrentSession().Opts.SetBool(Opt_BreakOn, true);
        CurrentSession().Opts.SetSng(Opt_BreakMin, 20);
        CurrentSession().Opts.SetSng(Opt_BreakSec, 60);
        CurrentSession().Opts.SetBool(Opt_BreakGong, true);
        HoldLessonClock(46000, 36000);
        hooks.pauseTimers = [this] { calls << "pause"; };
        hooks.hideWindow = [this] { calls << "hide"; };
        hooks.showWindow = [this] { calls << "show"; };
        hooks.resumeTimers = [this] { calls << "resume"; };
        hooks.redrawBoxes = [this] { calls << "boxes"; };
        hooks.completeBooking = [this](int16_t target, bool silent) {
            calls << QStringLiteral("book %1 %2").arg(target).arg(silent);
        };
    }
    void TearDown() override {
        ReleaseLessonClock();
        if (frmBreak::Exists()) delete &frmBreak::Default();
        session_.User() = gUserTemplate;
    }
};

TEST_F(RelaxBreakTest, DueOnlyAfterTheIntervalWithWorkLeftOutsideSuperlearning) {
    RelaxBreak b(CurrentSession().Opts, CurrentLesson().Opts(), hooks);
    EXPECT_FALSE(b.IsDue(false, false, true));
    MoveLessonClock(20 * 60);
    EXPECT_FALSE(b.IsDue(false, false, true)) << "exactly the interval is not more than it";
    MoveLessonClock(1);
    EXPECT_TRUE(b.IsDue(false, false, true));
    EXPECT_FALSE(b.IsDue(true, false, true)) << "never in Superlearning";
    EXPECT_FALSE(b.IsDue(false, true, true)) << "not for a silent booking";
    EXPECT_FALSE(b.IsDue(false, false, false)) << "not without work left";
    CurrentSession().Opts.SetBool(Opt_BreakOn, false);
    EXPECT_FALSE(b.IsDue(false, false, true));
}

TEST_F(RelaxBreakTest, ABreakHoldsTheBookingBackUntilItsTimeIsOver) {
    RelaxBreak b(CurrentSession().Opts, CurrentLesson().Opts(), hooks);
    MoveLessonClock(21 * 60);
    b.Start(3, false);
    frmBreak& w = frmBreak::Default();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.lblHaveABreak->text(),
              QString::fromUtf8("Der Trainer empfiehlt Ihnen eine Entspannungspause von 60 Sekunden. Schließen Sie "
                                "Ihre Augen und entspannen Sie sich. Mit dem Gong geht es weiter."));
    EXPECT_TRUE(w.chkMoreBreaks->isChecked());
    EXPECT_FALSE(w.lblMoreBreaksInfo->isVisibleTo(&w));
    EXPECT_EQ(calls, (QStringList{"pause", "hide"}));
    MoveLessonClock(59);
    b.tmrBreak_Timer();
    EXPECT_TRUE(b.Running());
    MoveLessonClock(2);
    b.tmrBreak_Timer();
    EXPECT_FALSE(b.Running());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(calls, (QStringList{"pause", "hide", "show", "resume", "boxes", "book 3 0"}));
    // The next break counts from the end of this one.
    EXPECT_FALSE(b.IsDue(false, false, true));
}

TEST_F(RelaxBreakTest, ClosingTheWindowEndsTheBreakAtTheNextTick) {
    CurrentSession().Opts.SetBool(Opt_BreakGong, false);
    CurrentSession().Opts.SetBool(Opt_MusicBreak, true);
    RelaxBreak b(CurrentSession().Opts, CurrentLesson().Opts(), hooks);
    b.Start(-1, true);
    EXPECT_TRUE(frmBreak::Default().lblHaveABreak->text().endsWith(QString::fromUtf8("während die Musik spielt.")));
    frmBreak::Default().close();
    EXPECT_TRUE(b.Running());
    b.tmrBreak_Timer();
    EXPECT_FALSE(b.Running());
    EXPECT_EQ(calls.back(), "book -1 1");
}

TEST_F(RelaxBreakTest, MusicUntilTheTitleEndsWithoutMusicEndsAtItsTime) {
    CurrentSession().Opts.SetBool(Opt_MusicBreak, true);
    CurrentSession().Opts.SetBool(Opt_MusicBreakFinish, true);
    RelaxBreak b(CurrentSession().Opts, CurrentLesson().Opts(), hooks);
    b.Start(2, false);
    MoveLessonClock(61);
    b.tmrBreak_Timer();
    EXPECT_FALSE(b.Running()) << "no title plays, so none can end: the break must not run for ever";
}

TEST_F(RelaxBreakTest, UntickingFurtherBreaksSwitchesThemOffAndSavesIt) {
    RelaxBreak b(CurrentSession().Opts, CurrentLesson().Opts(), hooks);
    b.Start(2, false);
    frmBreak& w = frmBreak::Default();
    w.chkMoreBreaks->click();
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_BreakOn));
    EXPECT_TRUE(w.lblMoreBreaksInfo->isVisibleTo(&w));
    EXPECT_TRUE(w.lblMoreBreaksInfo->text().contains("'Einstellungen / Optionen', Register 'Funktionen'"));
    EXPECT_TRUE(QFileInfo::exists(CurrentSession().User.DefPath + "OptTrain-A.dat"));
    w.cmdCancel_Click();
    b.tmrBreak_Timer();
    EXPECT_FALSE(b.IsDue(false, false, true));
}

}  // namespace
