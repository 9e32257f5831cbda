#include "training/puzzle/PuzzleClueParts.h"

#include "render/EntryWork.h"

namespace {
// A media set with a file of a kind other than the transcription.
bool HasOwnMedia(const EntryWork& work, int slot, int set) {
    for (int kind = 0; kind <= 3; ++kind) {
        const auto& sets = work.SlotMedia[size_t(slot)][size_t(kind)];
        if (set < int(sets.size()) && !sets[size_t(set)].trimmed().isEmpty()) return true;
    }
    return false;
}
}  // namespace

bool ClueHotAt(const EntryWork& work, int slot, int32_t x, int32_t y, bool showPho) {
    if (slot < 0 || slot >= kTextSlots) return false;
    for (const FragmentRec& f : work.SlotLayouts[size_t(slot)].Fragments) {
        if (f.ShowSymbol == 0 || x < f.X || x > f.Right || y < f.Y || y > f.Bottom) continue;
        if (f.Kind >= 3 && f.Kind <= 5) return true;
        if (f.Ref3 >= 1 && (showPho || HasOwnMedia(work, slot, f.Ref3))) return true;
    }
    return false;
}
