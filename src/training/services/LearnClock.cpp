#include "training/services/LearnClock.h"

#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"

namespace {

// The one learning clock of the process. The interval is measured on the
// monotonic count; the start day is kept for the 31-day rule.
struct LearnClock {
    int32_t startDay = 0;
    double startMono = 0;
    float keptSeconds = 0;
    bool paused = false;
};
LearnClock gLearnClock;

}  // namespace

void ShiftLimitStart(int32_t seconds) {
    if (seconds < 0) return;
    int32_t day = GetOptLong(Opt_UnitSessionDate) + seconds / 86400;
    int32_t time = GetOptLong(Opt_UnitSessionTime) + seconds % 86400;
    while (time >= 86400) {
        day += 1;
        time -= 86400;
    }
    SetOptLong(Opt_UnitSessionDate, day);
    SetOptLong(Opt_UnitSessionTime, time);
}

void StartLearnClock(float keptSeconds) {
    const LessonInstant now = LessonClockNow();
    gLearnClock.startDay = now.day;
    gLearnClock.startMono = now.mono;
    gLearnClock.keptSeconds = keptSeconds;
    gLearnClock.paused = false;
}

float GetLearnTime(float cap) {
    float result = 0;
    if (gLearnClock.paused) {
        result = gLearnClock.keptSeconds;
    } else {
        const LessonInstant now = LessonClockNow();
        const int64_t d = int64_t(now.day) - gLearnClock.startDay;
        if (d < 31) {
            double elapsed = now.mono - gLearnClock.startMono;
            if (elapsed < 0) elapsed = 0;
            result = float(elapsed + double(gLearnClock.keptSeconds));
        }
    }
    if (cap > 0 && result > cap) result = cap;
    return result;
}

void PauseLearnClock() {
    gLearnClock.keptSeconds = GetLearnTime(0);
    gLearnClock.paused = true;
}

void ResumeLearnClock() { StartLearnClock(gLearnClock.keptSeconds); }

bool LearnClockPaused() { return gLearnClock.paused; }
