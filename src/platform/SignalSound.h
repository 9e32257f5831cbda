#pragma once
// The signal sounds: 1 the error signal, 2 the exam signal. Controls and windows
// of every layer give them through Sound; the media module that plays the sound
// files sets gSignalPlayer when it is linked in. Other numbers do nothing, and so
// does every signal while no player is set. Tests switch the module into test
// mode, in which nothing is played and every signal is recorded.
#include <QList>
#include <cstdint>

void Sound(int16_t n);

// Plays signal 1 or 2; set by the media module.
extern void (*gSignalPlayer)(int16_t n);

namespace SoundSeam {
void SetTestMode(bool on);
// The signal numbers asked for since the last Clear (test mode only).
const QList<int16_t>& Played();
void Clear();
}  // namespace SoundSeam
