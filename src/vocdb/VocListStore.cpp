#include "vocdb/VocListStore.h"

#include <type_traits>

VocListStore::Page VocListStore::NewPage() {
    // The records are plain data: the storage holds them as soon as it is made.
    static_assert(std::is_trivially_copyable_v<VocListEntry> && std::is_trivially_destructible_v<VocListEntry>);
    return Page(static_cast<VocListEntry*>(::operator new(sizeof(VocListEntry) * size_t(kPageLen))));
}

VocListStore::VocListStore(const VocListStore& other) : slots_(other.slots_.size()) {
    for (size_t p = 0; p < slots_.size(); ++p) {
        const Slot& from = other.slots_[p];
        slots_[p].fill = from.fill;
        if (!from.page) continue;
        slots_[p].page = NewPage();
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
    s.page = NewPage();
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
    PutWritten(first, first + count - 1,
               [&](VocListEntry* out, int32_t from, int32_t n) { std::copy_n(src + (from - first), n, out); });
}

int64_t VocListStore::BytesHeld() const {
    int64_t bytes = int64_t(slots_.capacity()) * int64_t(sizeof(Slot));
    for (const Slot& s : slots_)
        if (s.page) bytes += int64_t(kPageLen) * int64_t(sizeof(VocListEntry));
    return bytes;
}
