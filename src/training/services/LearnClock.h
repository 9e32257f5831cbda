#pragma once
// Lesson timing: the start of the time limit and the learning clock that measures
// how long the learner has been looking at the current question.
#include <cstdint>

struct OptTable;

// The learning clock of a lesson. The interval is measured on the monotonic
// count; the start day is kept for the 31-day rule.
struct LearnClock {
    int32_t startDay = 0;
    double startMono = 0;
    float keptSeconds = 0;
    bool paused = false;
};

// Moves the start of the time limit (Opt_UnitSessionDate, Opt_UnitSessionTime of
// the lesson's options) later by that many seconds; the training windows call it
// after a pause.
void ShiftLimitStart(OptTable& lessonOpts, int32_t seconds);

// Starts the learning clock now with keptSeconds already counted.
void StartLearnClock(LearnClock& clock, float keptSeconds);
// The learning time in seconds; a cap above 0 limits it. The clock reads 0 once it
// was started 31 days or more ago (kept seconds dropped as well).
float GetLearnTime(const LearnClock& clock, float cap);
// Stop and restart the clock around a pause.
void PauseLearnClock(LearnClock& clock);
void ResumeLearnClock(LearnClock& clock);
// The clock is paused (a pause that began before another keeps it paused).
bool LearnClockPaused(const LearnClock& clock);
