#pragma once
// The card rectangles of the board: every place gets its rectangle from the size
// of the board area, and every card on the board the rectangle of its back inside
// it (the inner rectangle for hatching, the picture fitted into it otherwise).
#include <cstdint>
#include <functional>

struct MemoGame;

// Width and height of a back picture of the picture library; 0, 0 when unknown.
struct MemoPicSize {
    int32_t width = 0, height = 0;
};
using MemoPicSizeFn = std::function<MemoPicSize(int32_t libraryIndex)>;

// The library index of the back picture that card k shows, 0 when its side holds
// no such picture (never chosen, or removed again): that card is drawn hatched.
int32_t MemoBackPicture(const MemoGame& g, int32_t k);

// Lays the board out for an area of scaleWidth x scaleHeight pixels. With hatched
// backs every card's back is its inner rectangle; with pictures the picture is
// fitted into it, and a card whose picture is missing falls back to the hatching.
// Places that are empty or off the board keep an empty back rectangle.
void LayoutBoard(MemoGame& g, int32_t scaleWidth, int32_t scaleHeight, bool hatched, const MemoPicSizeFn& picSize);

// The place whose card contains (x, y), edges included: the first with an entry
// that is still on the board; 0 for a gap or an empty place.
int32_t MemoPlaceAt(const MemoGame& g, int32_t x, int32_t y);
