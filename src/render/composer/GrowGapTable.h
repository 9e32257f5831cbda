#pragma once
// Growth of the gap table of the lessons (gGaps, records GapRec).
#include <cstdint>

// Makes gGaps hold records 0 to n when its capacity is below n, keeping the
// records; new records are empty. Never shrinks.
void GrowGapTable(int32_t n);
