#pragma once
// The values of the option store: one array per type, slot 0 unused, slots 1 to
// the type's total over all groups (see OptStore.h for how a key finds its slot).
// The session owns the one the program works with.
#include <QString>
#include <cstdint>
#include <vector>

struct OptTable {
    // Sized from the count table, every value False, 0, 0, 0 or "".
    OptTable();

    std::vector<bool> Bools;
    std::vector<int16_t> Ints;
    std::vector<int32_t> Longs;
    std::vector<float> Sngs;
    std::vector<QString> Strs;
};
