#include "vocdb/VocList.h"

#include "platform/RunTimeError.h"
#include "vocdb/VocListSelected.h"
#include "vocdb/VocListStore.h"

#include <new>

namespace {

// A byte field takes 0..255; anything else is an overflow, as a byte assignment was.
uint8_t ToByte(int32_t v) {
    if (v < 0 || v > 255) RaiseError(errOverflow);
    return static_cast<uint8_t>(v);
}

}  // namespace

VocListEntry* VocList::EntryToSet(int32_t n) {
    if (n < 1) return nullptr;
    if (n > size_) Grow(n);
    try {
        return &records_.Mutable(n);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
}

const VocListEntry* VocList::EntryToGet(int32_t n) {
    if (n < 1) return nullptr;
    if (n > size_) Grow(n);
    return &records_.Get(n);
}

void VocList::Reserve(int32_t n) {
    if (n > kMaxVocListSize) RaiseError(errOutOfMemory);
    try {
        records_.Cover(n);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
    capacity_ = std::max(capacity_, n);
}

void VocList::Clear() {
    records_.Clear();
    capacity_ = 0;
    size_ = 0;
}

void VocList::Grow(int32_t n) {
    if (n < 1) return;
    Reserve(n);
    if (size_ < n) {
        try {
            records_.Fill(size_ + 1, n, kNewVocListEntry);
        } catch (const std::bad_alloc&) {
            RaiseError(errOutOfMemory);
        }
        size_ = n;
    }
}

void VocList::SetItem(int32_t n, int32_t selected, int32_t value, int32_t rateCount, int32_t rating,
                      int32_t lastLearn, int32_t sysPos, int32_t bookmark) {
    // Check every byte before anything changes, so a bad value leaves the entry whole.
    const VocListEntry e{ToByte(selected), ToByte(bookmark), ToByte(value), ToByte(rateCount),
                         ToByte(rating),   lastLearn,        sysPos};
    if (VocListEntry* p = EntryToSet(n)) *p = e;
}

void VocList::SetSel(int32_t n, int32_t flag) {
    const uint8_t b = ToByte(flag);
    if (VocListEntry* p = EntryToSet(n)) p->Selected = b;
}
VocListEntry VocList::Entry(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? *p : VocListEntry{};
}

uint8_t VocList::Sel(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Selected : 0;
}

void VocList::SetBook(int32_t n, int32_t flag) {
    const uint8_t b = ToByte(flag);
    if (VocListEntry* p = EntryToSet(n)) p->Bookmark = b;
}
uint8_t VocList::Book(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Bookmark : 0;
}

void VocList::SetValue(int32_t n, int32_t value) {
    const uint8_t b = ToByte(value);
    if (VocListEntry* p = EntryToSet(n)) p->Value = b;
}
uint8_t VocList::Value(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Value : 0;
}

void VocList::SetRateCount(int32_t n, int32_t count) {
    const uint8_t b = ToByte(count);
    if (VocListEntry* p = EntryToSet(n)) p->RateCount = b;
}
uint8_t VocList::RateCount(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->RateCount : 0;
}

void VocList::SetRating(int32_t n, int32_t mean) {
    const uint8_t b = ToByte(mean);
    if (VocListEntry* p = EntryToSet(n)) p->Rating = b;
}
uint8_t VocList::Rating(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Rating : 0;
}

void VocList::SetLastLearn(int32_t n, int32_t time) {
    if (VocListEntry* p = EntryToSet(n)) p->LastLearn = time;
}
int32_t VocList::LastLearn(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->LastLearn : 0;
}

void VocList::SetSysPos(int32_t n, int32_t state) {
    if (VocListEntry* p = EntryToSet(n)) p->SysPos = state;
}
int32_t VocList::SysPos(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->SysPos : 0;
}

int32_t VocList::CountSelected(int32_t last) const {
    int32_t count = 0;
    ForEachSelectedRun(*this, last, [&](int32_t first, int32_t end) { count += end - first + 1; });
    return count;
}

void VocList::ResetResults(int32_t last) {
    last = std::min(last, size_);
    if (last < 1) return;
    try {
        records_.Update(1, last, [](VocListEntry& e) {
            e.Selected = 0;
            e.Value = 0;
            e.RateCount = 0;
            e.Rating = 0;
            e.LastLearn = 0;
        });
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
}

int32_t CountSelVocs(OpenVocFile& file) {
    LoadMaxVocNr(file);  // grows the list to the file's MaxVocNr
    return file.List.CountSelected(file.MaxVocNr);
}
