// The relaxation break of the query window: the booking that proposes a break
// gets Relax(); while the break runs the window is hidden with its timers
// stopped, and when it ends the window returns and the held-back booking is
// completed through BookAfterBreak.
#include "training/query/frmAbfrage.h"

#include "core/FormTracking.h"
#include "lesson/SysChart.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "training/query/RelaxBreak.h"
#include "training/services/InfoPanel.h"
#include "training/services/UnitKeys.h"
#include "core/OptStore.h"

#include <QLabel>
#include <QTimer>

RelaxBreak* frmAbfrage::Relax() {
    if (BreakState) return BreakState;
    BreakHooks hooks;
    hooks.pauseTimers = [this] {
        BreakPause.timers = {&BreakState->tmrBreak, tmrExam, tmrSuper};
        ::PauseTimers(BreakPause);
    };
    hooks.hideWindow = [this] {
        if (mdiFrame::Exists()) mdiFrame::Default().HideTracked(this);
        else HideFormTracked(this);
    };
    hooks.showWindow = [this] {
        if (mdiFrame::Exists()) mdiFrame::Default().ShowWithCmdGen(this, QStringLiteral("frmAbfrage"));
        else show();
    };
    hooks.resumeTimers = [this] { ::ResumeTimers(BreakPause, BreakState, SuperStampRefs()); };
    hooks.redrawBoxes = [this] {
        if (GetOptInt(Opt_UnitMode) == 1) return;
        DrawSysChart(0, picBox, false);
        DrawLessonBoxes(picBox, lblInfo[size_t(gInfoRowPoints)], false);
    };
    hooks.completeBooking = [this](int16_t target, bool silent) {
        if (!Ending && BookAfterBreak) BookAfterBreak(target, silent);
    };
    BreakState = new RelaxBreak(std::move(hooks), this);
    return BreakState;
}
