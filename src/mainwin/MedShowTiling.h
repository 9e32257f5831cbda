#pragma once
// How the media window is placed beside the main window while a training runs:
// the area of the main window (together with that of the media window when it is
// already visible) is divided between the two. The media window takes the given
// percentage of the height (top or bottom) or of the width (left or right) at its
// side, the main window the rest. All lengths in twips.
#include <cstdint>

// A window's outer rectangle in whole twips.
struct WinRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WinRect&) const = default;
};

// The sides of option 72186 (Opt_FrmMedShowPos).
enum MedShowSide : int16_t { kMedShowTop = 0, kMedShowBottom = 1, kMedShowLeft = 2, kMedShowRight = 3 };

struct MedShowTiling {
    bool move = false;  // false: a side the arrangement does not know; nothing moves
    WinRect media;
    WinRect main;
};

// The smallest rectangle holding both.
WinRect UnionRect(const WinRect& a, const WinRect& b);

// Divides the area between the two windows: area is the main window's rectangle,
// or the union with the media window's when that is visible; side is option
// 72186, percent option 72187. The media window's share is rounded to whole twips
// (halves to even).
MedShowTiling TileMedShow(const WinRect& area, int16_t side, int16_t percent);
