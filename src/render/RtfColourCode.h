#pragma once
// The colour identity code: every run that the program writes into a rich-text box
// carries, in the low bits of its text colour (red + 256 * green + 65536 * blue),
// the number of its style and, for the mark characters, a mark code:
//   red bits 1-2, green bits 0-2, blue bits 0-2  style number bits 0-1, 2-4, 5-7
//   red bit 0                                    set when a mark code follows
//   red, green, blue bits 3-5                    mark code bits 0-2, 3-5, 6-8
// Mark codes: 1-253 gap begin (the gap number), 254 sort mark, 255 media mark,
// 256 + n end of gap n.
#include <cstdint>

// The colour with its style bits replaced by the style number (red bit 0 cleared).
constexpr int32_t StampStyleColour(int32_t colour, int32_t style) {
    return (colour & 0xF8F8F8) | ((style & 3) * 2) | ((style & 0x1C) * 0x40) | ((style & 0xE0) * 0x800);
}
// The colour with bits 3-5 of each channel replaced by the mark code and red bit 0 set.
constexpr int32_t StampMarkColour(int32_t colour, int32_t code) {
    return (colour & 0xC7C7C7) | ((code & 7) * 8 + 1) | ((code & 0x38) * 0x100) | ((code & 0x1C0) * 0x2000);
}
// The red error colour that keeps the style bits.
constexpr int32_t StampErrorColour(int32_t colour) { return (colour & 0x070707) | 0xF8; }

constexpr int32_t DecodeColourStyle(int32_t red, int32_t green, int32_t blue) {
    return (red & 6) / 2 + (green & 7) * 4 + (blue & 7) * 32;
}
constexpr bool ColourHasMark(int32_t red) { return (red & 1) != 0; }
// The mark code 0-511 of a colour that has one.
constexpr int32_t DecodeColourMark(int32_t red, int32_t green, int32_t blue) {
    return (red & 56) / 8 + (green & 56) + ((blue / 8) & 7) * 64;
}
