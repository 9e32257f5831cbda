#pragma once
// The font in whose codes a column's text is held.
#include "platform/fonts/FontSpec.h"

#include <cstdint>

struct OptTable;

// The font of the column's default style with the column's character set (both
// options of the file in fileOpts): the font whose codes text written in that
// style is held in.
FontSpec GetColFontSpec(const OptTable& fileOpts, int32_t col);
