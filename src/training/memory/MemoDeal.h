#pragma once
// Dealing a new board: the board size from the window's board area, the sides and
// backs of the places by blocks, and the lesson entries shuffled onto the question
// and the answer places.
#include <cstdint>

struct MemoGame;

// The factor of the gap between cards, a little above one tenth (single precision
// 0x3DCCCCD0); the deal and the layout use the same.
constexpr float kMemoGapFactor = 0.100000024f;

struct MemoDealInput {
    int32_t width = 0, height = 0;   // inner size of the board in pixels
    int32_t pairs = 0;               // entries of the lesson
    int16_t blockSize = 1;           // 1 to 5: blocks of b x b equal cards
    bool inBands = false;            // "In Querstreifen" instead of "Zufällig verteilt"
    float ratio = float(2.0 / 3.0);  // height-to-width ratio of the cards
    int32_t qCount = 1, aCount = 1;  // back pictures per side, at least 1
    bool seedFromClock = true;       // tests seed the generator themselves
};

// Deals the board. False, with the board left as it was, when the area is too
// small for the lesson (a card would be narrower than one pixel or the row pitch
// would be 0): the column search would never end there.
bool DealCards(MemoGame& g, const MemoDealInput& in);

// Gives the places of the bw x bh block at (col, row) the side and back of place
// k; places beyond the board's right or bottom edge are skipped.
void CopyBlock(MemoGame& g, int32_t col, int32_t row, int32_t bw, int32_t bh, int32_t k);
