#pragma once
// The entry editor's current place, read by the rich-text conversions: which
// language half (part 1 or 2, 0 when none) and which of its lines is being edited.
#include <cstdint>

extern int16_t gEditPart;
extern int16_t gEditLine;
