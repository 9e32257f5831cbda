#pragma once
// One record of the personal vocabulary list (VocList.h): the current user's
// learning results for one entry of the open vocabulary file.
#include <cstdint>

struct VocListEntry {
    uint8_t Selected = 0;   // 1 when the entry belongs to the current selection
    uint8_t Bookmark = 0;   // 1 when the user set a bookmark on it
    uint8_t Value = 0;      // learning value 0..100
    uint8_t RateCount = 0;  // number of evaluations, at most 255
    uint8_t Rating = 0;     // running mean of the evaluations
    int32_t LastLearn = 0;  // last learned, in 1/8640 day since day 0; 0 never
    int32_t SysPos = 0;     // Tutorium state: -1 new, 0 not in it, else box * 100000000 + position

    bool operator==(const VocListEntry&) const = default;
};

// The most entries a list may hold. Entry numbers come from files; a number beyond
// this raises error 7 (out of memory) instead of taking all memory.
constexpr int32_t kMaxVocListSize = 10'000'000;

// The record of a new entry: all 0, new to the Tutorium.
inline constexpr VocListEntry kNewVocListEntry{0, 0, 0, 0, 0, 0, -1};
