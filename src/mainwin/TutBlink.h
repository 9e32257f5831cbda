#pragma once
// The blinking of due Tutoriums in the file list: the check of all Tutoriums
// switches the timer on while it found a running Tutorium; every 250 ms the names
// of their files are underlined, steady or blinking by urgency.
#include <cstdint>

constexpr int32_t Opt_TutBlink = 71050;  // Boolean: due Tutoriums blink in the file list

// Whether the underline of a file of the given status is on in the blink phase
// (0 .. 3) at the main window's step: status 0 off, 1 on in phase 0, 2 on in
// phases 0 and 2, 3 always; at step 3 always off.
bool TutBlinkOn(int16_t status, int phase, int16_t step);
// Lets the check of all Tutoriums switch the timer (the start calls it).
void InstallTutBlink();
// One tick of the timer: the next phase, then the rows of the list.
void tmrBlink_Timer();
// The blink phase and whether the timer runs (tests).
int TutBlinkPhase();
bool TutBlinkRunning();
