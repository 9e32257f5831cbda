#pragma once
// The font in whose codes a column's text is held.
#include "platform/fonts/FontSpec.h"

#include <cstdint>

// The font of the column's default style with the column's character set: the
// font whose codes text written in that style is held in.
FontSpec GetColFontSpec(int32_t col);
