#pragma once
// The range of the printer settings' unprintable margins, and the one check that
// keeps a margin read from a file in it (the printing lays every page out from
// these margins: a value outside would shift or cut whole pages).

// The range of an unprintable margin in cm, as the printer settings window allows.
inline constexpr float kPrnMarginMin = 0;
inline constexpr float kPrnMarginMax = 5;

// A value that is no number counts as 0, one outside the range is put at its
// nearer end. True when it changed the margin.
bool KeepPrnMarginInRange(float& margin);
