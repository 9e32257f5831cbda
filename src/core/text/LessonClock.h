#pragma once
// The clock of the lessons. Every reading of "now" by the lesson timing goes
// through LessonClockNow: the local stamp (day number, seconds of the day) that is
// stored in options and lesson files, and a monotonic count of seconds that
// measures intervals inside the program, so that a change of the system clock
// never makes a learning time negative or hours long. Tests hold the clock still
// and move it forward.
#include <cstdint>

struct LessonInstant {
    int32_t day = 0;          // local day number (day 0 is 30 December 1899)
    double secondsOfDay = 0;  // seconds since local midnight, with fractions
    double mono = 0;          // monotonic seconds since an arbitrary origin
};

LessonInstant LessonClockNow();

// Tests: hold the clock at a local stamp (the monotonic count stands still too;
// holding it again changes the stamp alone, like a change of the system clock),
// move the held clock forward by seconds (stamp and count alike), let it run again.
void HoldLessonClock(int32_t day, double secondsOfDay);
void MoveLessonClock(double seconds);
void ReleaseLessonClock();
