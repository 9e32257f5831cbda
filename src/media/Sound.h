#pragma once
// The player of the signal sounds (platform/SignalSound.h): signal 1 plays
// "Sound_Error.wav", signal 2 "Sound_Exam.wav" from the Wav folder of the data
// folder, without waiting for their end. A missing sound file does nothing; a
// file that cannot be played is reported without a message ("modMain.Sound",
// level 2) once the player refuses it.
#include "platform/SignalSound.h"

// Lets the signals of every layer play through this module (the start does it).
void InstallSignalPlayer();
