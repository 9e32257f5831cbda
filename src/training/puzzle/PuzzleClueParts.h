#pragma once
// What the mouse finds in a clue panel's laid-out text: whether a point lies on a
// part that a click acts on (media played, a learning aid or the next sentence
// revealed), so that the panel shows the window's own pointer there.
#include <cstdint>

struct EntryWork;

// x, y in text coordinates of the slot of the entry work (pixels from the text origin, scrolling
// included). A shown part counts with its box's edges. Parts of kind 3 to 5
// always count; another part with media counts when the transcription is shown
// (showPho), else only when it has a sound, picture, video or text.
bool ClueHotAt(const EntryWork& work, int slot, int32_t x, int32_t y, bool showPho);
