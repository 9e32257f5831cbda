#pragma once
// Growth of a gap table of the lessons (records GapRec).
#include <cstdint>

struct GapTable;

// Makes the table hold records 0 to n when its capacity is below n, keeping the
// records; new records are empty. Never shrinks.
void GrowGapTable(GapTable& gaps, int32_t n);
