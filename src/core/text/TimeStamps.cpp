#include "core/text/TimeStamps.h"

#include "core/text/LessonClock.h"

#include <cmath>
#include <cstdlib>

void GetStampNow(int32_t& day, float& seconds) {
    const LessonInstant now = LessonClockNow();
    day = now.day;
    seconds = float(now.secondsOfDay);
}

void AddToStamp(int32_t& day, float& seconds, int32_t addDays, float addSeconds) {
    day += addDays;
    double s = double(seconds) + double(addSeconds);
    while (s >= 86400.0) {
        s -= 86400.0;
        day += 1;
    }
    while (s < 0) {
        s += 86400.0;
        day -= 1;
    }
    seconds = float(s);
}

float CalcStampDiff(int32_t day1, float seconds1, int32_t day2, float seconds2) {
    const int64_t days = int64_t(day1) - int64_t(day2);
    if (std::llabs(days) >= 1000) return 0;
    return float((double(seconds1) - double(seconds2)) + double(days) * 86400.0);
}
