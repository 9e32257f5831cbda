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

OptGroupSnapshot TakeGroupSnapshot(int group) {
    OptGroupSnapshot s;
    if (group < 1 || group > kOptGroups) return s;
    s.bools = Slots(gOptBool, group, optBool);
    s.ints = Slots(gOptInt, group, optInt);
    s.longs = Slots(gOptLong, group, optLong);
    s.sngs = Slots(gOptSng, group, optSng);
    s.strs = Slots(gOptStr, group, optStr);
    return s;
}
