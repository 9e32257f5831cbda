#pragma once
// System colours: colour values 0x80000000 + index stand for a colour of the
// desktop's colour scheme (index as in the original window system: 5 window,
// 8 window text, 13 highlight, 14 highlight text, 15 button face, 18 button
// text, ...). GetRgbColor resolves them to plain colours; MapSysColor replaces
// the six that the window designs use by the program's own colour scheme.
// Plain colours are red + 256 * green + 65536 * blue.
#include <cstdint>

constexpr int32_t SysColor(int index) { return int32_t(0x80000000u | uint32_t(index)); }
constexpr int32_t kSysWindow = SysColor(5);
constexpr int32_t kSysWindowText = SysColor(8);
constexpr int32_t kSysHighlight = SysColor(13);
constexpr int32_t kSysHighlightText = SysColor(14);
constexpr int32_t kSysButtonFace = SysColor(15);
constexpr int32_t kSysButtonText = SysColor(18);

constexpr int32_t RgbColor(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// A plain colour (0 to 0xFFFFFF) unchanged; a system colour as the plain colour
// the desktop's colour scheme gives it now; anything else (no such system
// colour) 0.
int32_t GetRgbColor(int32_t colour);

// A colour with top byte 0 unchanged; otherwise the low byte is a system colour
// index: window, window text, highlight, highlight text, button face and button
// text give the scheme's values (ColorScheme.h). In button mode (the face of a command button)
// only highlight and button face are replaced, by the scheme's button colours.
// Every other colour comes back unchanged. The scheme's value is returned as it
// is, even when it is itself a system colour reference.
int32_t MapSysColor(int32_t colour, bool buttonMode);
