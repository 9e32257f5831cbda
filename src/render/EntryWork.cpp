#include "render/EntryWork.h"

void GrowRuns(EntryWork& work, int32_t n) {
    if (n < 0) return;
    // Each slot on its own: a slot's table may have been filled apart from the others.
    for (auto& runs : work.Runs)
        if (size_t(n) >= runs.size()) runs.resize(size_t(n) + 21);
}

void GrowSlotMedia(EntryWork& work, int32_t n) {
    if (n < 0) return;
    // Each table on its own, as the run tables.
    for (auto& slot : work.SlotMedia)
        for (auto& kind : slot)
            if (size_t(n) >= kind.size()) kind.resize(size_t(n) + 11);
}
