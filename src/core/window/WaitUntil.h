#pragma once
// Waits for a moment close ahead while the windows stay responsive.
#include <cstdint>

// Waits until the moment given by a day number and the seconds of that day has
// passed (strictly), letting the window event loop run meanwhile: timers, clicks
// and other events of every window, the caller's included, are handled, so the
// caller's state may change during the wait. The window events are handled at
// least once, also when the moment has already passed. Returns at once when the
// target day lies more than 365 days ahead or the moment is more than maxWait
// seconds away: only short delays are bridged.
void WaitUntil(float targetSeconds, int32_t targetDay, float maxWait);
