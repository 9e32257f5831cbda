// The relaxation break of the query window: the booking that proposes a break
// gets Relax(); while the break runs the window is hidden with its timers
// stopped, and when it ends the window returns and the held-back booking is
// completed through BookAfterBreak.
#include "training/query/frmAbfrage.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/window/FormTracking.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "training/query/RelaxBreak.h"
#include "training/services/Lesson.h"

#include <QLabel>
#include <QTimer>

RelaxBreak* frmAbfrage::Relax() {
    if (BreakState) return BreakState;
    BreakHooks hooks;
    hooks.pauseTimers = [this] {
        BreakPause.timers = {&BreakState->tmrBreak, tmrExam, tmrSuper};
        ::PauseTimers(BreakPause, Unit.Clock);
    };
    hooks.hideWindow = [this] {
        if (MainWindow()) MainHideTracked(this);
        else HideFormTracked(this);
    };
    hooks.showWindow = [this] {
        if (MainWindow()) MainShowWithCmdGen(this, QStringLiteral("frmAbfrage"));
        else show();
    };
    hooks.resumeTimers = [this] { ::ResumeTimers(BreakPause, Unit, BreakState, &Lesson.Keys, SuperStampRefs()); };
    hooks.redrawBoxes = [this] {
        if (Unit.Opts().Int(Opt_UnitMode) == 1) return;
        DrawSysChart(Chart, Unit.UnitSys[0], 0, picBox, false);
        DrawLessonBoxes(Chart, Unit, Sess.Opts, picBox, lblInfo[size_t(InfoRowPoints)], false);
    };
    hooks.completeBooking = [this](int16_t target, bool silent) {
        if (!Ending && BookAfterBreak) BookAfterBreak(target, silent);
    };
    BreakState = new RelaxBreak(Sess.Opts, Unit.Opts(), std::move(hooks), this);
    return BreakState;
}
