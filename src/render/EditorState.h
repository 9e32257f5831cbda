#pragma once
// The entry editor's current place, read by the rich-text conversions: which
// language half (part 1 or 2, 0 when none) and which of its lines is being edited.
#include <cstdint>

// The highest gap number: a box carries a gap's number as the mark code of its two
// brackets, and the codes 254 and 255 are the sort and media marks.
constexpr int32_t kMaxGapNumber = 253;

extern int16_t gEditPart;
extern int16_t gEditLine;
