#include "training/query/RelaxBreak.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/window/FormTracking.h"
#include "core/window/frmTest.h"
#include "media/MediaDevices.h"
#include "media/Music.h"
#include "platform/media/MMControl.h"
#include "training/query/frmBreak.h"

#include <QApplication>

namespace {
bool MusicPlaying() {
    if (!frmTest::Exists() || !frmTest::Default().mmcMid) return false;
    return frmTest::Default().mmcMid->Mode() == kMciModePlay;
}
// The learner ended the break in the break window.
bool BreakCancelled() { return frmBreak::Exists() && frmBreak::Default().Cancelled; }
}  // namespace

RelaxBreak::RelaxBreak(const OptTable& sessionOpts, const OptTable& lessonOpts, BreakHooks hooks, QObject* parent)
    : QObject(parent), sessionOpts_(sessionOpts), lessonOpts_(lessonOpts), hooks_(std::move(hooks)) {
    tmrBreak.setInterval(100);
    connect(&tmrBreak, &QTimer::timeout, this, &RelaxBreak::tmrBreak_Timer);
    MarkBreakEnd();
}

void RelaxBreak::MarkBreakEnd() { lastBreakMono_ = LessonClockNow().mono; }

bool RelaxBreak::IsDue(bool superlearning, bool silent, bool workLeft) const {
    if (superlearning || silent || !workLeft || !sessionOpts_.Bool(Opt_BreakOn)) return false;
    return LessonClockNow().mono - lastBreakMono_ > double(sessionOpts_.Sng(Opt_BreakMin)) * 60.0;
}

void RelaxBreak::Start(int16_t target, bool silent) {
    frmBreak::Default().Cancelled = false;
    if (hooks_.pauseTimers) hooks_.pauseTimers();
    if (hooks_.hideWindow) hooks_.hideWindow();
    frmBreak& w = frmBreak::Default();
    if (MainWindow()) MainShowWithCmdGen(&w, QStringLiteral("frmBreak"));
    else w.show();
    w.raise();
    startMono_ = LessonClockNow().mono;
    ProgramMusic().TrackEnded = MusicPlaying();
    PlayMusic(kMusicBreak);
    target_ = target;
    silent_ = silent;
    running_ = true;
    tmrBreak.start();
}

void RelaxBreak::tmrBreak_Timer() {
    if (!running_) return;
    if (!BreakCancelled()) {
        if (sessionOpts_.Sng(Opt_BreakSec) >= LessonClockNow().mono - startMono_) return;
        // "Until the title ends" waits only for a title that is really playing:
        // without music (or without a device) the break ends at its time.
        if (sessionOpts_.Bool(Opt_MusicBreak) && sessionOpts_.Bool(Opt_MusicBreakFinish) &&
            !ProgramMusic().TrackEnded && MusicPlaying())
            return;
    }
    End();
}

void RelaxBreak::End() {
    running_ = false;
    tmrBreak.stop();
    PlayMusic(static_cast<int16_t>(lessonOpts_.Int(Opt_TrainingType)));
    if (sessionOpts_.Bool(Opt_BreakGong) && !BreakCancelled() && frmTest::Exists() && frmTest::Default().mmcMed)
        PlayGong(*frmTest::Default().mmcMed);
    if (frmBreak::Exists()) {
        if (MainWindow()) MainHideTracked(&frmBreak::Default());
        else HideFormTracked(&frmBreak::Default());
    }
    QApplication::processEvents();
    if (hooks_.showWindow) hooks_.showWindow();
    QApplication::processEvents();
    if (hooks_.resumeTimers) hooks_.resumeTimers();
    if (hooks_.redrawBoxes) hooks_.redrawBoxes();
    QApplication::processEvents();
    MarkBreakEnd();
    if (hooks_.completeBooking) hooks_.completeBooking(target_, silent_);
}
