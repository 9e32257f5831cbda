#pragma once
// How long an on-screen test waits for the screen to show what it expects. A wait
// ends as soon as the screen shows it, so the bound only matters when something is
// wrong; it is generous because the test command runs many tests side by side and a
// loaded machine paints late.
constexpr int kScreenWaitMs = 30000;
