#pragma once
// The values of one option group at one moment. A settings file holds nothing but
// its group's values, so a group whose values equal those last read from or written
// to its file needs no new writing of that file.
#include "core/settings/OptTable.h"

#include <QString>
#include <cstdint>
#include <vector>

struct OptGroupSnapshot {
    std::vector<bool> bools;
    std::vector<int16_t> ints;
    std::vector<int32_t> longs;
    std::vector<float> sngs;  // a value that is not a number never equals: the file is written
    std::vector<QString> strs;

    bool operator==(const OptGroupSnapshot&) const = default;
};

// The current values of a group of the table (empty for a group outside 1 to 10).
OptGroupSnapshot TakeGroupSnapshot(const OptTable& table, int group);
