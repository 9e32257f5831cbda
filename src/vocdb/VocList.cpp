#include "vocdb/VocList.h"

#include "platform/RunTimeError.h"
#include "vocdb/VocListStore.h"

#include <new>

int32_t gVocListSize = 0;

namespace {

VocListStore gRecords;
int32_t gCapacity = 0;

// A byte field takes 0..255; anything else is an overflow, as a byte assignment was.
uint8_t ToByte(int32_t v) {
    if (v < 0 || v > 255) RaiseError(errOverflow);
    return static_cast<uint8_t>(v);
}

// The entry n for writing, the list grown to n when needed; nullptr below 1.
VocListEntry* EntryToSet(int32_t n) {
    if (n < 1) return nullptr;
    if (n > gVocListSize) GrowVocList(n);
    try {
        return &gRecords.Mutable(n);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
}

// The entry n for reading, the list grown to n when needed; nullptr below 1.
const VocListEntry* EntryToGet(int32_t n) {
    if (n < 1) return nullptr;
    if (n > gVocListSize) GrowVocList(n);
    return &gRecords.Get(n);
}

}  // namespace

VocListStore& VocListRecords() { return gRecords; }

void ReserveVocList(int32_t n) {
    if (n > kMaxVocListSize) RaiseError(errOutOfMemory);
    try {
        gRecords.Cover(n);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
    gCapacity = std::max(gCapacity, n);
}

int32_t VocListCapacity() { return gCapacity; }

void ClearVocList() {
    gRecords.Clear();
    gCapacity = 0;
    gVocListSize = 0;
}

int64_t VocListBytesHeld() { return gRecords.BytesHeld(); }

void GrowVocList(int32_t n) {
    if (n < 1) return;
    ReserveVocList(n);
    if (gVocListSize < n) {
        try {
            gRecords.Fill(gVocListSize + 1, n, kNewVocListEntry);
        } catch (const std::bad_alloc&) {
            RaiseError(errOutOfMemory);
        }
        gVocListSize = n;
    }
}

void SetVocListItem(int32_t n, int32_t selected, int32_t value, int32_t rateCount, int32_t rating, int32_t lastLearn,
                    int32_t sysPos, int32_t bookmark) {
    // Check every byte before anything changes, so a bad value leaves the entry whole.
    const VocListEntry e{ToByte(selected), ToByte(bookmark), ToByte(value), ToByte(rateCount),
                         ToByte(rating),   lastLearn,        sysPos};
    if (VocListEntry* p = EntryToSet(n)) *p = e;
}

void SetVocSel(int32_t n, int32_t flag) {
    const uint8_t b = ToByte(flag);
    if (VocListEntry* p = EntryToSet(n)) p->Selected = b;
}
uint8_t GetVocSel(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Selected : 0;
}

void SetVocBook(int32_t n, int32_t flag) {
    const uint8_t b = ToByte(flag);
    if (VocListEntry* p = EntryToSet(n)) p->Bookmark = b;
}
uint8_t GetVocBook(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Bookmark : 0;
}

void SetVocValue(int32_t n, int32_t value) {
    const uint8_t b = ToByte(value);
    if (VocListEntry* p = EntryToSet(n)) p->Value = b;
}
uint8_t GetVocValue(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Value : 0;
}

void SetVocRateCount(int32_t n, int32_t count) {
    const uint8_t b = ToByte(count);
    if (VocListEntry* p = EntryToSet(n)) p->RateCount = b;
}
uint8_t GetVocRateCount(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->RateCount : 0;
}

void SetVocRating(int32_t n, int32_t mean) {
    const uint8_t b = ToByte(mean);
    if (VocListEntry* p = EntryToSet(n)) p->Rating = b;
}
uint8_t GetVocRating(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->Rating : 0;
}

void SetVocLastLearn(int32_t n, int32_t time) {
    if (VocListEntry* p = EntryToSet(n)) p->LastLearn = time;
}
int32_t GetVocLastLearn(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->LastLearn : 0;
}

void SetVocSysPos(int32_t n, int32_t state) {
    if (VocListEntry* p = EntryToSet(n)) p->SysPos = state;
}
int32_t GetVocSysPos(int32_t n) {
    const VocListEntry* p = EntryToGet(n);
    return p ? p->SysPos : 0;
}

namespace {

// The selected entries among 1..last; a page of one record counts at once.
int32_t CountSelected(int32_t last) {
    int32_t count = 0;
    gRecords.ForEachPiece(1, last, [&](const VocListStore::Piece& piece) {
        if (!piece.records) {
            if (piece.fill->Selected != 0) count += piece.count();
            return;
        }
        for (int32_t i = 0; i < piece.count(); ++i)
            if (piece.records[i].Selected != 0) ++count;
    });
    return count;
}

}  // namespace

int32_t CountSelVocs() {
    LoadMaxVocNr();  // grows the list to CurrentVocFile().MaxVocNr
    return CountSelected(CurrentVocFile().MaxVocNr);
}

int32_t CountSelListed() { return CountSelected(gVocListSize); }

void ResetVocResults(int32_t last) {
    last = std::min(last, gVocListSize);
    if (last < 1) return;
    try {
        gRecords.Update(1, last, [](VocListEntry& e) {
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
