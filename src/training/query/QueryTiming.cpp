#include "training/query/QueryTiming.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/TimeStamps.h"
#include "core/window/ErrorReport.h"
#include "training/query/RelaxBreak.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/PersonalData.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

std::function<void()> gSaveTutoriumHook;

namespace {
// Whole number, halves to the even neighbour.
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
}  // namespace

void TimeAdd(Lesson& lesson, float keyTime) {
    float t = GetLearnTime(lesson.Clock, 0);
    if (t > keyTime) t -= keyTime;
    t = std::clamp(t, 0.0f, 60.0f);
    lesson.Opts().SetLong(Opt_UnitGameValue, Round(double(t) * 100.0 + lesson.Opts().Long(Opt_UnitGameValue)));
    lesson.CurEntry.TimeSum = Round(double(t) * 100.0 + lesson.CurEntry.TimeSum);
}

void PauseTimers(QueryPause& p, LearnClock& clock) {
    for (size_t i = 0; i < p.timers.size(); ++i) {
        p.wasEnabled[i] = p.timers[i] && p.timers[i]->isActive();
        if (p.timers[i]) p.timers[i]->stop();
    }
    p.clockWasPaused = LearnClockPaused(clock);
    if (!p.clockWasPaused) PauseLearnClock(clock);
    GetStampNow(p.pauseDay, p.pauseSeconds);
}

void ResumeTimers(QueryPause& p, Lesson& lesson, RelaxBreak* relax, KeyClock* keys,
                  const std::vector<StampRef>& stamps) {
    LearnClock& clock = lesson.Clock;
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    if (std::abs(int64_t(p.pauseDay) - day) <= 1) {
        const float paused = std::max(0.0f, CalcStampDiff(day, seconds, p.pauseDay, p.pauseSeconds));
        if (relax) relax->ShiftLastBreak(paused);
        if (keys && keys->lastSeconds > -1) AddToStamp(keys->lastDay, keys->lastSeconds, 0, paused);
        ShiftLimitStart(lesson.Opts(), Round(paused));
        for (const StampRef& s : stamps)
            if (s.day && s.seconds) AddToStamp(*s.day, *s.seconds, 0, paused);
    }
    for (size_t i = 0; i < p.timers.size(); ++i)
        if (p.timers[i] && p.wasEnabled[i]) p.timers[i]->start();
    if (!p.clockWasPaused) ResumeLearnClock(clock);
}

bool AutoSave(Lesson& lesson, const UnitFileState& state) {
    if (lesson.UnitFile.isEmpty()) return false;
    const bool saved = SaveUnit(lesson, lesson.UnitFile, state);
    if (lesson.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
    SaveFi(state.file);
    GetStampNow(lesson.AutoSaveDay, lesson.AutoSaveSeconds);
    return saved;
}

void CheckAutoSave(Lesson& lesson, const UnitFileState& state) {
    if (!state.session.Opts.Bool(Opt_AutoSaveUnit)) return;
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    // The interval is reckoned in 16-bit seconds: at most 546 minutes.
    const int32_t interval = std::clamp<int32_t>(state.session.Opts.Int(Opt_AutoSaveUnitMin), 1, 546) * 60;
    if (CalcStampDiff(day, seconds, lesson.AutoSaveDay, lesson.AutoSaveSeconds) >= float(interval)) AutoSave(lesson, state);
}
