#include "training/query/SuperSchedule.h"

#include "core/text/TimeStamps.h"

#include <algorithm>

namespace {
size_t StateIndex(int16_t state) { return size_t(std::clamp<int16_t>(state, 0, 2)); }
}  // namespace

void RebaseSuperStamps(SuperStamps stamps, int16_t state, int32_t nowDay, float nowSeconds) {
    const size_t i = StateIndex(state);
    if (CalcStampDiff(stamps.day[i], stamps.seconds[i], nowDay, nowSeconds) >= 0) return;
    std::array<float, 4> lengths{};
    for (size_t k = i + 1; k < 4; ++k)
        lengths[k] = CalcStampDiff(stamps.day[k], stamps.seconds[k], stamps.day[k - 1], stamps.seconds[k - 1]);
    stamps.day[i] = nowDay;
    stamps.seconds[i] = nowSeconds;
    for (size_t k = i + 1; k < 4; ++k) {
        stamps.day[k] = stamps.day[k - 1];
        stamps.seconds[k] = stamps.seconds[k - 1];
        AddToStamp(stamps.day[k], stamps.seconds[k], 0, lengths[k]);
    }
}

bool SuperStepOver(const SuperStamps& stamps, int16_t state, int32_t nowDay, float nowSeconds, double stepStartMono,
                   double nowMono) {
    const size_t i = StateIndex(state);
    if (CalcStampDiff(nowDay, nowSeconds, stamps.day[i], stamps.seconds[i]) > 0) return true;
    return nowMono - stepStartMono > kSuperStepCapSeconds;
}
