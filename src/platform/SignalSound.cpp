#include "platform/SignalSound.h"

void (*gSignalPlayer)(int16_t n) = nullptr;

namespace {
bool gTestMode = false;
QList<int16_t> gPlayed;
}  // namespace

void Sound(int16_t n) {
    if (n != 1 && n != 2) return;
    if (gTestMode) {
        gPlayed << n;
        return;
    }
    if (gSignalPlayer) gSignalPlayer(n);
}

namespace SoundSeam {
void SetTestMode(bool on) { gTestMode = on; }
const QList<int16_t>& Played() { return gPlayed; }
void Clear() { gPlayed.clear(); }
}  // namespace SoundSeam
