#pragma once
// The step schedule of Superlearning: four time stamps (day, seconds) end the
// question phase [0], the solution phase [1], the pause [2] and the next question
// phase [3]. A step that is overdue (after a halt, for example) ends at once and
// the rest of the schedule keeps its step lengths; no step lasts longer than
// two minutes, measured on the monotonic clock, so a change of the system clock
// never holds the presentation for longer.
#include <array>
#include <cstdint>

struct SuperStamps {
    std::array<int32_t, 4>& day;
    std::array<float, 4>& seconds;
};

constexpr double kSuperStepCapSeconds = 120;

// When stamp `state` (limited to 0..2) lies before now, it becomes now and every
// later stamp keeps its distance to the one before it.
void RebaseSuperStamps(SuperStamps stamps, int16_t state, int32_t nowDay, float nowSeconds);

// The current step is over: now lies after stamp `state` (limited to 0..2), or
// more than two minutes have passed on the monotonic clock since the step began.
bool SuperStepOver(const SuperStamps& stamps, int16_t state, int32_t nowDay, float nowSeconds, double stepStartMono,
                   double nowMono);
