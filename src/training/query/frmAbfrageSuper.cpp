// Superlearning: the step timer that moves the presentation from question to
// solution to pause to the next entry, and the four Superlearning buttons.
#include "training/query/frmAbfrage.h"

#include "core/text/LessonClock.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/SysColors.h"
#include "training/query/SuperSchedule.h"

#include <QPushButton>
#include <QTimer>

void frmAbfrage::ScheduleSuper() {
    const LessonInstant now = LessonClockNow();
    RebaseSuperStamps({SuperStampDay, SuperStampSeconds}, QueryState, now.day, float(now.secondsOfDay));
    SuperStepDay = now.day;
    SuperStepSeconds = float(now.secondsOfDay);
    SuperStepMono = now.mono;
    tmrSuper->setInterval(50);
    tmrSuper->start();
}

void frmAbfrage::tmrSuper_Timer() {
    if (Ending) {
        tmrSuper->stop();
        return;
    }
    const LessonInstant now = LessonClockNow();
    if (!SuperStepOver({SuperStampDay, SuperStampSeconds}, QueryState, now.day, float(now.secondsOfDay), SuperStepMono,
                       now.mono))
        return;
    tmrSuper->stop();
    AskNextVoc();
}

void frmAbfrage::ShowSuperButtons(bool running) {
    const int32_t chosen = SchemeColors()[clrGapCurrent];
    const int32_t face = MapSysColor(kSysButtonFace, true);
    const std::pair<QPushButton*, int16_t> marks[] = {{cmdSuperRight, 1}, {cmdSuperWrong, -1}, {cmdSuperLearned, 2}};
    for (const auto& [button, judgement] : marks) {
        button->setAutoFillBackground(true);
        SetColorProp(button, ColorProp::BackColor, SuperJudgement == judgement ? chosen : face);
    }
    const bool runs = running || tmrSuper->isActive();
    cmdSuperPauseResume->setAutoFillBackground(true);
    SetColorProp(cmdSuperPauseResume, ColorProp::BackColor, runs ? face : chosen);
    cmdSuperPauseResume->setText(runs ? QStringLiteral("Anhalten") : QStringLiteral("Fortsetzen"));
}

void frmAbfrage::cmdSuperRight_Click() {
    SuperJudgement = 1;
    ShowSuperButtons(false);
}

void frmAbfrage::cmdSuperWrong_Click() {
    SuperJudgement = -1;
    ShowSuperButtons(false);
}

void frmAbfrage::cmdSuperLearned_Click() {
    SuperJudgement = 2;
    ShowSuperButtons(false);
}

void frmAbfrage::cmdSuperPauseResume_Click() {
    if (Ending) return;
    if (tmrSuper->isActive()) tmrSuper->stop();
    else ScheduleSuper();
    ShowSuperButtons(false);
}

void frmAbfrage::SuperPause() {
    if (WindowMode == 2 && tmrSuper->isActive()) cmdSuperPauseResume_Click();
}

std::vector<StampRef> frmAbfrage::SuperStampRefs() {
    std::vector<StampRef> refs;
    if (WindowMode != 2) return refs;
    // A stamp without a time stays without one.
    for (size_t k = 0; k < 4; ++k)
        if (SuperStampSeconds[k] >= 0) refs.push_back({&SuperStampDay[k], &SuperStampSeconds[k]});
    return refs;
}
