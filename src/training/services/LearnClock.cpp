#include "training/services/LearnClock.h"

#include "core/settings/OptStore.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"

void ShiftLimitStart(OptTable& lessonOpts, int32_t seconds) {
    if (seconds < 0) return;
    int32_t day = lessonOpts.Long(Opt_UnitSessionDate) + seconds / 86400;
    int32_t time = lessonOpts.Long(Opt_UnitSessionTime) + seconds % 86400;
    while (time >= 86400) {
        day += 1;
        time -= 86400;
    }
    lessonOpts.SetLong(Opt_UnitSessionDate, day);
    lessonOpts.SetLong(Opt_UnitSessionTime, time);
}

void StartLearnClock(LearnClock& clock, float keptSeconds) {
    const LessonInstant now = LessonClockNow();
    clock.startDay = now.day;
    clock.startMono = now.mono;
    clock.keptSeconds = keptSeconds;
    clock.paused = false;
}

float GetLearnTime(const LearnClock& clock, float cap) {
    float result = 0;
    if (clock.paused) {
        result = clock.keptSeconds;
    } else {
        const LessonInstant now = LessonClockNow();
        const int64_t d = int64_t(now.day) - clock.startDay;
        if (d < 31) {
            double elapsed = now.mono - clock.startMono;
            if (elapsed < 0) elapsed = 0;
            result = float(elapsed + double(clock.keptSeconds));
        }
    }
    if (cap > 0 && result > cap) result = cap;
    return result;
}

void PauseLearnClock(LearnClock& clock) {
    clock.keptSeconds = GetLearnTime(clock, 0);
    clock.paused = true;
}

void ResumeLearnClock(LearnClock& clock) { StartLearnClock(clock, clock.keptSeconds); }

bool LearnClockPaused(const LearnClock& clock) { return clock.paused; }
