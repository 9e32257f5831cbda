#include "training/services/LearnClock.h"

#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "training/services/Lesson.h"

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
    CurrentLesson().Clock.startDay = now.day;
    CurrentLesson().Clock.startMono = now.mono;
    CurrentLesson().Clock.keptSeconds = keptSeconds;
    CurrentLesson().Clock.paused = false;
}

float GetLearnTime(float cap) {
    float result = 0;
    if (CurrentLesson().Clock.paused) {
        result = CurrentLesson().Clock.keptSeconds;
    } else {
        const LessonInstant now = LessonClockNow();
        const int64_t d = int64_t(now.day) - CurrentLesson().Clock.startDay;
        if (d < 31) {
            double elapsed = now.mono - CurrentLesson().Clock.startMono;
            if (elapsed < 0) elapsed = 0;
            result = float(elapsed + double(CurrentLesson().Clock.keptSeconds));
        }
    }
    if (cap > 0 && result > cap) result = cap;
    return result;
}

void PauseLearnClock() {
    CurrentLesson().Clock.keptSeconds = GetLearnTime(0);
    CurrentLesson().Clock.paused = true;
}

void ResumeLearnClock() { StartLearnClock(CurrentLesson().Clock.keptSeconds); }

bool LearnClockPaused() { return CurrentLesson().Clock.paused; }
