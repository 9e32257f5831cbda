#include "core/text/LessonClock.h"

#include "core/text/NumberRules.h"

#include <QElapsedTimer>
#include <cmath>

namespace {

bool gHeld = false;
LessonInstant gHeldAt;

double RunningMono() {
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return double(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

LessonInstant LessonClockNow() {
    if (gHeld) return gHeldAt;
    LessonInstant now;
    now.day = int32_t(TodayDayNumber());
    now.secondsOfDay = SecondsOfDay();
    now.mono = RunningMono();
    return now;
}

void HoldLessonClock(int32_t day, double secondsOfDay) {
    // Holding a held clock again sets its wall stamp only, as a change of the
    // system clock would: the monotonic count goes on from where it stood.
    if (!gHeld) gHeldAt.mono = 1000.0;
    gHeld = true;
    gHeldAt.day = day;
    gHeldAt.secondsOfDay = secondsOfDay;
}

void MoveLessonClock(double seconds) {
    if (!gHeld || seconds < 0) return;
    gHeldAt.mono += seconds;
    double s = gHeldAt.secondsOfDay + seconds;
    const double days = std::floor(s / 86400.0);
    gHeldAt.day += int32_t(days);
    gHeldAt.secondsOfDay = s - days * 86400.0;
}

void ReleaseLessonClock() { gHeld = false; }
