#include "core/settings/OptGroupSnapshot.h"

#include "core/settings/OptStore.h"

namespace {

// The slots of one type of a group, in order.
template <class T>
std::vector<T> Slots(const std::vector<T>& values, int group, int type) {
    const auto first = values.begin() + gOptStart[group][type] + 1;
    return std::vector<T>(first, first + gOptCount[group][type]);
}

}  // namespace

OptGroupSnapshot TakeGroupSnapshot(const OptTable& table, int group) {
    table.CheckGroup(group);
    OptGroupSnapshot s;
    if (group < 1 || group > kOptGroups) return s;
    s.bools = Slots(table.Bools, group, optBool);
    s.ints = Slots(table.Ints, group, optInt);
    s.longs = Slots(table.Longs, group, optLong);
    s.sngs = Slots(table.Sngs, group, optSng);
    s.strs = Slots(table.Strs, group, optStr);
    return s;
}
