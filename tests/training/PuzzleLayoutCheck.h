#pragma once
// What every generated layout must satisfy, for the tests of the generator.
#include "training/puzzle/PuzzleState.h"

#include <gtest/gtest.h>

#include <string>

// Every placed word reads its letters along its step inside the field, with blocks
// before and after it in a crossword; nothing lies outside the field.
inline void ExpectSoundLayout(const PuzzleState& s, bool wordSearch, const std::string& what) {
    const int n = s.WordCount();
    for (int i = s.Unplaced + 1; i <= n; ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        ASSERT_GT(w.StartX, 0) << what;
        ASSERT_GT(w.StartY, 0) << what;
        EXPECT_TRUE(s.DirUsed[size_t(DirectionOfStep(w.StepX, w.StepY))]) << what;
        EXPECT_EQ(w.Direction, DirectionOfStep(w.StepX, w.StepY)) << what;
        for (int k = 0; k < w.Length; ++k) {
            const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
            ASSERT_TRUE(s.InField(x, y)) << what << " word " << i;
            EXPECT_EQ(s.Cell(0, y, x), w.Letters[k].unicode()) << what << " word " << i << " letter " << k;
            EXPECT_EQ(s.Cell(1, y, x), wordSearch ? w.Letters[k].unicode() : kCellBlank) << what;
        }
        if (!wordSearch) {
            for (int k : {-1, int(w.Length)}) {
                const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
                ASSERT_TRUE(s.InField(x, y)) << what << " block of word " << i;
                EXPECT_EQ(s.Cell(0, y, x), kCellBlock) << what << " block of word " << i;
            }
        }
    }
    for (int i = 1; i <= s.Unplaced; ++i) EXPECT_EQ(s.Words[size_t(i)].StartX, 0) << what;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 250; ++x) {
            if (s.InField(x, y)) {
                EXPECT_NE(s.Cell(0, y, x), kCellOutside) << what;
                if (wordSearch) {
                    EXPECT_TRUE(IsLetter(s.Cell(1, y, x))) << what << " filler " << x << "," << y;
                }
            } else {
                ASSERT_EQ(s.Cell(0, y, x), kCellOutside) << what << " outside " << x << "," << y;
            }
        }
}

inline int Placeable(const PuzzleState& s) {
    int count = 0;
    for (int i = 1; i <= s.WordCount(); ++i) count += s.Words[size_t(i)].Length >= 2;
    return count;
}
