// The blinking of due Tutoriums in the file list, by urgency and phase.
#include "mainwin/TutBlink.h"

#include <gtest/gtest.h>

namespace {

TEST(TutBlink, UrgencyDecidesHowOftenTheUnderlineGoesOff) {
    // Per status the phases 0 .. 3 in which the blink state is on at step 2.
    const bool on[4][4] = {
        {false, false, false, false},  // nothing due: steady
        {true, false, false, false},   // a study day: off one tick in four
        {true, false, true, false},    // due today: every second tick
        {true, true, true, true},      // overdue: every tick
    };
    for (int16_t status = 0; status < 4; ++status)
        for (int phase = 0; phase < 4; ++phase) {
            EXPECT_EQ(TutBlinkOn(status, phase, 2), on[status][phase]) << status << " " << phase;
            EXPECT_FALSE(TutBlinkOn(status, phase, 3));  // a file is open: steady
        }
}

}  // namespace
