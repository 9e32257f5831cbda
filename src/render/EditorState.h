#pragma once
// What the entry editor and the rich-text conversions agree on about gaps.
#include <cstdint>

// The highest gap number: a box carries a gap's number as the mark code of its two
// brackets, and the codes 254 and 255 are the sort and media marks.
constexpr int32_t kMaxGapNumber = 253;
