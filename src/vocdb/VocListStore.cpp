#include "vocdb/VocListStore.h"

VocListStore::VocListStore(const VocListStore& other) : slots_(other.slots_.size()) {
    for (size_t p = 0; p < slots_.size(); ++p) {
        const Slot& from = other.slots_[p];
        slots_[p].fill = from.fill;
        if (!from.page) continue;
        slots_[p].page = std::make_unique<VocListEntry[]>(kPageLen);
        std::copy_n(from.page.get(), kPageLen, slots_[p].page.get());
    }
}

VocListStore& VocListStore::operator=(const VocListStore& other) {
    if (this != &other) *this = VocListStore(other);
    return *this;
}

void VocListStore::Cover(int32_t n) {
    if (n <= Covered()) return;
    slots_.resize((size_t(n) >> kPageBits) + 1);
}

void VocListStore::Clear() {
    slots_.clear();
    slots_.shrink_to_fit();
}

bool VocListStore::CoversPage(int32_t p, int32_t first, int32_t last) {
    const int32_t pageFirst = std::max(p << kPageBits, int32_t{1});
    return first <= pageFirst && last >= (p << kPageBits) + kPageLen - 1;
}

void VocListStore::Materialise(Slot& s) {
    if (s.page) return;
    s.page = std::make_unique<VocListEntry[]>(kPageLen);
    std::fill_n(s.page.get(), kPageLen, s.fill);
}

VocListEntry& VocListStore::Mutable(int32_t n) {
    Slot& s = slots_[size_t(n) >> kPageBits];
    Materialise(s);
    return s.page[size_t(n) & (kPageLen - 1)];
}

void VocListStore::Fill(int32_t first, int32_t last, const VocListEntry& e) {
    for (int32_t from = first; from <= last;) {
        const int32_t p = from >> kPageBits;
        const int32_t to = std::min(last, (p << kPageBits) + kPageLen - 1);
        Slot& s = slots_[size_t(p)];
        if (CoversPage(p, from, to)) {
            s.page.reset();
            s.fill = e;
        } else if (s.page || !(s.fill == e)) {
            Materialise(s);
            std::fill(&s.page[size_t(from) & (kPageLen - 1)], &s.page[size_t(to) & (kPageLen - 1)] + 1, e);
        }
        if (to == last) break;
        from = to + 1;
    }
}

void VocListStore::Put(int32_t first, const VocListEntry* src, int32_t count) {
    const int32_t last = first + count - 1;
    for (int32_t from = first; from <= last;) {
        const int32_t p = from >> kPageBits;
        const int32_t to = std::min(last, (p << kPageBits) + kPageLen - 1);
        const VocListEntry* piece = src + (from - first);
        const int32_t len = to - from + 1;
        if (std::all_of(piece + 1, piece + len, [&](const VocListEntry& e) { return e == piece[0]; })) {
            Fill(from, to, piece[0]);
        } else {
            Slot& s = slots_[size_t(p)];
            // A page the piece fills whole needs its fill record only at number 0,
            // which no piece holds.
            if (!s.page && CoversPage(p, from, to)) {
                s.page = std::make_unique<VocListEntry[]>(kPageLen);
                if (p == 0) s.page[0] = s.fill;
            } else {
                Materialise(s);
            }
            std::copy_n(piece, len, &s.page[size_t(from) & (kPageLen - 1)]);
        }
        if (to == last) break;
        from = to + 1;
    }
}

int64_t VocListStore::BytesHeld() const {
    int64_t bytes = int64_t(slots_.capacity()) * int64_t(sizeof(Slot));
    for (const Slot& s : slots_)
        if (s.page) bytes += int64_t(kPageLen) * int64_t(sizeof(VocListEntry));
    return bytes;
}
