#pragma once
// How much room a line of text needs above and below its baseline. A font's ascent
// and descent do not always hold the ink of its letters: the Greek glyph fonts draw
// the tails of psi, rho and chi and the iota subscript below the descent they
// declare. A box sized by the declared metrics cuts them off.
#include "platform/fonts/FontSpec.h"

class QPaintDevice;

struct LineRoom {
    double ascent = 0;   // pixels above the baseline
    double descent = 0;  // pixels below it
};

// The room text in font needs on device (nullptr: the screen): the larger of the
// declared ascent and descent and the ink of every character the font's codes show.
LineRoom FontLineRoom(const FontSpec& font, const QPaintDevice* device = nullptr);
