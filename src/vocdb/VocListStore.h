#pragma once
// The records of the personal list by entry number, held in pages of 1024 numbers.
// A page whose numbers all hold the same record is kept as that one record, so a
// list whose highest entry number is far above its count of entries (a file with
// one entry numbered 9,999,999) takes memory for the entries it has and not for
// every number below the highest. Access stays constant-time: one page, one index.
// The store knows nothing of the list's size: numbers above the size of its
// VocList may hold stale records, which growing the list overwrites.
#include "platform/db/DbDatabase.h"
#include "vocdb/VocListEntry.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <vector>

class VocListStore {
public:
    static constexpr int kPageBits = 10;
    static constexpr int32_t kPageLen = int32_t{1} << kPageBits;

    VocListStore() = default;
    // A copy holds pages of its own (a test keeps the open file and puts it back).
    VocListStore(const VocListStore& other);
    VocListStore& operator=(const VocListStore& other);
    VocListStore(VocListStore&&) noexcept = default;
    VocListStore& operator=(VocListStore&&) noexcept = default;

    // Makes the numbers 0..n addressable; pages added hold the new-entry record.
    // May throw std::bad_alloc.
    void Cover(int32_t n);
    // The highest addressable number, -1 when none is.
    int32_t Covered() const { return int32_t(slots_.size()) * kPageLen - 1; }
    void Clear();

    // n must be addressable.
    const VocListEntry& Get(int32_t n) const {
        const Slot& s = slots_[size_t(n) >> kPageBits];
        return s.page ? s.page[size_t(n) & (kPageLen - 1)] : s.fill;
    }
    // The record of n for writing; its page gets its own records first. May throw
    // std::bad_alloc.
    VocListEntry& Mutable(int32_t n);

    // Sets numbers first..last (addressable) to e.
    void Fill(int32_t first, int32_t last, const VocListEntry& e);
    // Sets numbers first..first+count-1 to the records of src; runs of a page that
    // all hold one record are kept compact.
    void Put(int32_t first, const VocListEntry* src, int32_t count);
    // The same, with the records made in place: for each piece of first..last inside
    // one page, write(out, from, count) sets out[0..count-1] to the records of
    // from..from+count-1, straight into the page (no copy of a whole range first).
    // A piece whose records all come out the same is set as Fill sets it, so a
    // whole page of one record stays compact. May throw std::bad_alloc.
    template <class Write>
    void PutWritten(int32_t first, int32_t last, Write write);
    // Applies change to every record of first..last; a compact page stays compact
    // when the range covers it whole.
    template <class Change>
    void Update(int32_t first, int32_t last, Change change);

    // One piece of a range inside one page: records[i] is the record of first + i,
    // or records is nullptr and every number holds *fill.
    struct Piece {
        int32_t first, last;
        const VocListEntry* records;
        const VocListEntry* fill;
        int32_t count() const { return last - first + 1; }
    };
    // Calls visit(Piece) for the pieces of first..last (addressable), page by page.
    template <class Visit>
    void ForEachPiece(int32_t first, int32_t last, Visit visit) const;

    // Bytes the records take in memory (pages and the page table).
    int64_t BytesHeld() const;

private:
    // A page's records in storage of their own, given back whole.
    struct PageFree {
        void operator()(VocListEntry* records) const noexcept { ::operator delete(records); }
    };
    using Page = std::unique_ptr<VocListEntry[], PageFree>;
    // A page whose records are not set yet: whoever makes it sets every record before
    // one is read, so that no record is written twice (a page made by new[] would be
    // zeroed first). May throw std::bad_alloc.
    static Page NewPage();

    struct Slot {
        Page page;
        VocListEntry fill = kNewVocListEntry;
    };
    // Whether first..last covers every number of page p that can be used (number 0
    // is never used).
    static bool CoversPage(int32_t p, int32_t first, int32_t last);
    void Materialise(Slot& s);

    std::vector<Slot> slots_;
};

// The personal list: the records of entries 1..Size() and the room held for more.
// The open file owns one (OpenVocFile::List). Numbers below 1 address nothing:
// setters ignore them and getters return 0. A number above Size() grows the list
// first, for setters and getters alike, so a value booked for an entry added after
// the list was sized is kept. Byte fields take 0..255; other values raise error 6.
class VocList {
public:
    // The highest entry number the list holds; entries 1..Size() are initialised.
    int32_t Size() const { return size_; }
    // The highest entry number the list has room for without growing; it never
    // shrinks until Clear.
    int32_t Capacity() const { return capacity_; }
    // Makes the list hold entries 1..n; new entries get the new-entry record. n above
    // kMaxVocListSize raises error 7.
    void Grow(int32_t n);
    // Raises the capacity to at least n, keeping the contents; the size stays. n
    // above kMaxVocListSize raises error 7.
    void Reserve(int32_t n);
    // Empties the list and gives back its memory: size and capacity become 0.
    void Clear();
    // Bytes the records take in memory.
    int64_t BytesHeld() const { return records_.BytesHeld(); }

    void SetItem(int32_t n, int32_t selected, int32_t value, int32_t rateCount, int32_t rating, int32_t lastLearn,
                 int32_t sysPos, int32_t bookmark);
    void SetSel(int32_t n, int32_t flag);
    uint8_t Sel(int32_t n);
    void SetBook(int32_t n, int32_t flag);
    uint8_t Book(int32_t n);
    void SetValue(int32_t n, int32_t value);
    uint8_t Value(int32_t n);
    void SetRateCount(int32_t n, int32_t count);
    uint8_t RateCount(int32_t n);
    void SetRating(int32_t n, int32_t mean);
    uint8_t Rating(int32_t n);
    void SetLastLearn(int32_t n, int32_t time);
    int32_t LastLearn(int32_t n);
    void SetSysPos(int32_t n, int32_t state);
    int32_t SysPos(int32_t n);
    // The whole record of entry n, read as the getters above read it (zeros below 1).
    VocListEntry Entry(int32_t n);

    // The selected entries among 1..last (within the room held).
    int32_t CountSelected(int32_t last) const;
    // The selected entries among 1..Size().
    int32_t CountSelectedListed() const { return CountSelected(size_); }
    // Resets the learning results of entries 1..last (within the list): selection,
    // value, rating count and mean, last-learned time. Bookmarks and Tutorium states stay.
    void ResetResults(int32_t last);

    // The records, for reading and writing whole ranges (the list file, the Tutorium).
    VocListStore& Records() { return records_; }
    const VocListStore& Records() const { return records_; }
    // Sets the size after records 1..n were put into Records() directly (the list
    // file's reader); n must be within the capacity.
    void TakeSize(int32_t n) { size_ = n; }

private:
    // The entry n for writing or reading, the list grown to n when needed; nullptr below 1.
    VocListEntry* EntryToSet(int32_t n);
    const VocListEntry* EntryToGet(int32_t n);

    VocListStore records_;
    int32_t capacity_ = 0;
    int32_t size_ = 0;
};

// The entry numbers of table Voc of a vocabulary file's database in ascending order
// (VocListDb.cpp); false when it is not open or the table cannot be read.
bool ReadVocNumbers(DbDatabase& db, std::vector<int32_t>& numbers);

// Tells whether table Voc of a file's database has entries numbered in a range, for
// ranges asked in ascending order. Where the number is the table's counter (its row
// key) each range is one seek on the key; otherwise every number is read once, at
// the first question. A file whose numbers cannot be read has entries everywhere.
class VocNumberProbe {
public:
    explicit VocNumberProbe(DbDatabase& db) : db_(db) {}
    bool AnyIn(int32_t first, int32_t last);

private:
    DbDatabase& db_;
    enum class Way { Unknown, Seek, Read };
    Way way_ = Way::Unknown;
    bool known_ = false;
    std::vector<int32_t> numbers_;
    std::optional<DbCommand> seek_;  // prepared at the first seek, run once per range
};

template <class Visit>
void VocListStore::ForEachPiece(int32_t first, int32_t last, Visit visit) const {
    for (int32_t from = first; from <= last;) {
        const int32_t p = from >> kPageBits;
        const int32_t to = std::min(last, (p << kPageBits) + kPageLen - 1);
        const Slot& s = slots_[size_t(p)];
        visit(Piece{from, to, s.page ? &s.page[size_t(from) & (kPageLen - 1)] : nullptr, &s.fill});
        if (to == last) break;
        from = to + 1;
    }
}

template <class Change>
void VocListStore::Update(int32_t first, int32_t last, Change change) {
    for (int32_t from = first; from <= last;) {
        const int32_t p = from >> kPageBits;
        const int32_t to = std::min(last, (p << kPageBits) + kPageLen - 1);
        Slot& s = slots_[size_t(p)];
        if (!s.page) {
            VocListEntry changed = s.fill;
            change(changed);
            if (changed == s.fill) {
                // nothing changes in this piece
            } else if (CoversPage(p, from, to)) {
                s.fill = changed;
            } else {
                Materialise(s);
            }
        }
        if (s.page)
            for (int32_t n = from; n <= to; ++n) change(s.page[size_t(n) & (kPageLen - 1)]);
        if (to == last) break;
        from = to + 1;
    }
}

template <class Write>
void VocListStore::PutWritten(int32_t first, int32_t last, Write write) {
    for (int32_t from = first; from <= last;) {
        const int32_t p = from >> kPageBits;
        const int32_t to = std::min(last, (p << kPageBits) + kPageLen - 1);
        const int32_t count = to - from + 1;
        const size_t at = size_t(from) & (kPageLen - 1);
        Slot& s = slots_[size_t(p)];
        // A compact page gets a page of its own only when the piece turns out to hold
        // more than one record; its records are set once, by write or from the fill.
        Page fresh;
        if (!s.page) fresh = NewPage();
        VocListEntry* out = s.page ? &s.page[at] : &fresh[at];
        write(out, from, count);
        if (std::all_of(out + 1, out + count, [&](const VocListEntry& e) { return e == out[0]; })) {
            const VocListEntry one = out[0];  // out may lie in a page that Fill gives back
            Fill(from, to, one);
        } else if (fresh) {
            std::fill(fresh.get(), fresh.get() + at, s.fill);
            std::fill(fresh.get() + at + count, fresh.get() + kPageLen, s.fill);
            s.page = std::move(fresh);
        }
        if (to == last) break;
        from = to + 1;
    }
}
