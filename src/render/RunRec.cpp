#include "render/RunRec.h"

std::array<std::vector<RunRec>, kTextSlots> gRuns;
std::array<int16_t, kTextSlots> gRunCount{};
std::array<std::array<std::vector<QString>, kSlotMediaKinds>, kTextSlots> gSlotMedia;
std::array<int16_t, kTextSlots> gSlotMediaCount{};

GapTable gGaps;

void GrowRuns(int32_t n) {
    if (n < 0) return;
    // Each slot on its own: a slot's table may have been filled apart from the others.
    for (auto& runs : gRuns)
        if (size_t(n) >= runs.size()) runs.resize(size_t(n) + 21);
}

void GrowSlotMedia(int32_t n) {
    if (n < 0) return;
    // Each table on its own, as the run tables.
    for (auto& slot : gSlotMedia)
        for (auto& kind : slot)
            if (size_t(n) >= kind.size()) kind.resize(size_t(n) + 11);
}
