// The personal list in memory is kept in pages, compact where a page holds one
// record. These tests run random work through the accessors beside a plain array
// of every entry, the list as it has always behaved, and compare every entry; the
// numbers cluster at page edges and reach far beyond the entries used, and the list
// is now and then saved and read back, which makes pages of one record compact.
#include "vocdb/VocList.h"
#include "vocdb/VocListStore.h"

#include "core/settings/UserRec.h"
#include "support/KeptValue.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>
#include <vector>

namespace {

// The list as a plain array by entry number.
struct PlainList {
    std::vector<VocListEntry> entries{VocListEntry{}};
    int32_t size = 0;

    void Grow(int32_t n) {
        if (n <= size) return;
        if (int32_t(entries.size()) <= n) entries.resize(size_t(n) + 1);
        for (int32_t i = size + 1; i <= n; ++i) entries[size_t(i)] = VocListEntry{0, 0, 0, 0, 0, 0, -1};
        size = n;
    }
    VocListEntry& At(int32_t n) {
        Grow(n);
        return entries[size_t(n)];
    }
};

class VocListPagesTest : public testing::Test {
protected:
    // The program's open file with its list, put back when the test ends.
    KeptValue<OpenVocFile> vocFile_{CurrentVocFile()};
    void SetUp() override {
        vocFile_->List.Clear();
        vocFile_->MaxVocNr = 0;
    }
    void TearDown() override {
        vocFile_->List.Clear();
        vocFile_->VocListPath.clear();
    }

    static void ExpectSame(PlainList& plain, const char* when) {
        ASSERT_EQ(CurrentVocFile().List.Size(), plain.size) << when;
        for (int32_t n = 1; n <= plain.size; ++n) {
            const VocListEntry& e = plain.entries[size_t(n)];
            const VocListEntry got{CurrentVocFile().List.Sel(n),    CurrentVocFile().List.Book(n),      CurrentVocFile().List.Value(n), CurrentVocFile().List.RateCount(n),
                                   CurrentVocFile().List.Rating(n), CurrentVocFile().List.LastLearn(n), CurrentVocFile().List.SysPos(n)};
            ASSERT_EQ(got, e) << when << ", entry " << n;
        }
    }
};

}  // namespace

TEST_F(VocListPagesTest, RandomWorkMatchesAPlainArray) {
    constexpr int32_t kPage = 1024;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vocFile_->VocListPath = dir.filePath("list.trt");  // no vocabulary file is open: every record is kept
    for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        vocFile_->List.Clear();
        PlainList plain;
        std::mt19937 rng(seed);
        const auto pick = [&]() -> int32_t {
            switch (rng() % 4) {
                case 0: return int32_t(rng() % 40);                                      // the first entries
                case 1: return kPage * int32_t(1 + rng() % 6) + int32_t(rng() % 5) - 2;  // page edges
                case 2: return int32_t(rng() % (8 * kPage));
                default: return int32_t(rng() % 200'000);  // far out
            }
        };
        for (int step = 0; step < 3000; ++step) {
            const int32_t n = pick();
            const int32_t v = int32_t(rng() % 256);
            switch (rng() % 11) {
                case 0:
                    vocFile_->List.Grow(n);
                    plain.Grow(n);
                    break;
                case 1:
                    vocFile_->List.SetItem(n, v & 1, v % 101, v, 255 - v, v * 8640, v - 1, (v >> 1) & 1);
                    if (n >= 1)
                        plain.At(n) = VocListEntry{uint8_t(v & 1), uint8_t((v >> 1) & 1), uint8_t(v % 101),
                                                   uint8_t(v),     uint8_t(255 - v),      v * 8640,
                                                   v - 1};
                    break;
                case 2:
                    vocFile_->List.SetSel(n, v & 1);
                    if (n >= 1) plain.At(n).Selected = uint8_t(v & 1);
                    break;
                case 3:
                    vocFile_->List.SetSysPos(n, v % 21 * 100000000);  // the file keeps 0..2147483647 and -1
                    if (n >= 1) plain.At(n).SysPos = v % 21 * 100000000;
                    break;
                case 4:
                    vocFile_->List.SetLastLearn(n, v);
                    if (n >= 1) plain.At(n).LastLearn = v;
                    break;
                case 5:
                    // A getter beyond the list grows it too.
                    EXPECT_EQ(vocFile_->List.Value(n), n >= 1 ? plain.At(n).Value : 0) << n;
                    break;
                case 6:
                    vocFile_->List.ResetResults(n);
                    for (int32_t i = 1; i <= std::min(n, plain.size); ++i) {
                        VocListEntry& e = plain.entries[size_t(i)];
                        e.Selected = e.Value = e.RateCount = e.Rating = 0;
                        e.LastLearn = 0;
                    }
                    break;
                case 7: {
                    int32_t selected = 0;
                    for (int32_t i = 1; i <= plain.size; ++i) selected += plain.entries[size_t(i)].Selected != 0;
                    ASSERT_EQ(vocFile_->List.CountSelectedListed(), selected);
                    break;
                }
                case 8:
                    // Callers may drop the list's size; growing again starts those entries new.
                    if (rng() % 8 == 0) {
                        plain.size = std::min(plain.size, n);
                        CurrentVocFile().List.TakeSize(plain.size);
                    }
                    break;
                case 9:
                    if (rng() % 4 == 0) {
                        // One record over a long run: whole pages of it.
                        for (int32_t i = n; i < n + 2 * kPage; ++i) vocFile_->List.SetItem(i, 1, 7, 1, 2, 3, 4, 1);
                        for (int32_t i = std::max(n, 1); i < n + 2 * kPage; ++i)
                            plain.At(i) = VocListEntry{1, 1, 7, 1, 2, 3, 4};
                    } else if (rng() % 4 == 0) {
                        SaveVocList(CurrentVocFile());
                        vocFile_->List.Clear();
                        ASSERT_TRUE(ReadVocListFile(CurrentVocFile().VocListPath, 0, CurrentVocFile().List));
                        ExpectSame(plain, "after a save and a read");
                    }
                    break;
                default:
                    vocFile_->List.SetValue(n, v % 101);
                    if (n >= 1) plain.At(n).Value = uint8_t(v % 101);
                    break;
            }
        }
        ExpectSame(plain, "after the random work");
    }
}

// Memory follows the entries used: a list that reaches the highest number allowed
// holds a few entries' pages and a small page table, not ten million records.
TEST_F(VocListPagesTest, AHighEntryNumberTakesLittleMemory) {
    vocFile_->List.SetValue(3, 10);
    vocFile_->List.SetValue(kMaxVocListSize, 20);
    vocFile_->List.Grow(kMaxVocListSize);
    EXPECT_EQ(CurrentVocFile().List.Size(), kMaxVocListSize);
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);
    EXPECT_EQ(vocFile_->List.SysPos(5'000'000), -1);
    EXPECT_EQ(vocFile_->List.Value(kMaxVocListSize), 20);
    vocFile_->List.SetSel(kMaxVocListSize, 1);
    EXPECT_EQ(vocFile_->List.CountSelectedListed(), 1);
    vocFile_->List.ResetResults(kMaxVocListSize);
    EXPECT_EQ(vocFile_->List.Value(kMaxVocListSize), 0);
    EXPECT_EQ(vocFile_->List.Value(3), 0);
    EXPECT_EQ(vocFile_->List.SysPos(5'000'000), -1);
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);
}

// Resetting the results up to a number at a page's edge: the pages read back compact
// from the file keep the results above that number.
TEST_F(VocListPagesTest, ResettingUpToAPageEdgeStopsThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vocFile_->VocListPath = dir.filePath("list.trt");
    for (const int32_t last : {1, 1022, 1023, 1024, 1025, 2047, 2048, 3071}) {
        SCOPED_TRACE(last);
        vocFile_->List.Clear();
        for (int32_t n = 1; n <= 3072; ++n) vocFile_->List.SetItem(n, 1, 7, 1, 2, 3, 4, 1);
        SaveVocList(CurrentVocFile());
        vocFile_->List.Clear();
        ASSERT_TRUE(ReadVocListFile(CurrentVocFile().VocListPath, 0, CurrentVocFile().List));
        vocFile_->List.ResetResults(last);
        EXPECT_EQ(vocFile_->List.Value(last), 0);
        EXPECT_EQ(vocFile_->List.Book(last), 1);
        EXPECT_EQ(vocFile_->List.Value(last + 1), 7);
        EXPECT_EQ(vocFile_->List.CountSelectedListed(), 3072 - last);
        EXPECT_EQ(vocFile_->List.SysPos(1), 4);
    }
}

// Putting records into part of a page: the numbers around them keep what the page
// held, whether it was kept as one record or had records of its own, and a run of
// one record put over a page of that record leaves the page compact.
TEST(VocListStorePutTest, APartOfAPageKeepsTheRestOfIt) {
    constexpr int32_t kPage = VocListStore::kPageLen;
    const VocListEntry held{1, 0, 9, 2, 3, 86400, 5};
    const VocListEntry a{0, 1, 50, 1, 1, 7, -1}, b{1, 1, 60, 2, 2, 8, 300000001};
    struct Case {
        const char* name;
        bool ownRecords;                  // the page has records of its own before the put
        int32_t first;                    // where the put starts
        std::vector<VocListEntry> put;
        bool compactAfter;                // the page is still kept as one record
    };
    const std::vector<Case> cases = {
        {"two records inside a compact page", false, kPage + 500, {a, b}, false},
        {"two records at a compact page's start", false, kPage, {a, b}, false},
        {"two records at a compact page's end", false, 2 * kPage - 2, {a, b}, false},
        {"two records inside a page of its own", true, kPage + 500, {a, b}, false},
        {"the held record over a compact page", false, kPage + 10, {held, held, held}, true},
        {"another record over a compact page", false, kPage + 10, {a, a, a}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VocListStore store;
        store.Cover(3 * kPage);
        store.Fill(1, 3 * kPage, held);
        if (c.ownRecords) store.Mutable(kPage + 1) = held;  // same records, but a page of its own
        const int64_t before = store.BytesHeld();
        store.Put(c.first, c.put.data(), int32_t(c.put.size()));
        const int32_t last = c.first + int32_t(c.put.size()) - 1;
        for (int32_t n = kPage; n < 2 * kPage; ++n)
            ASSERT_EQ(store.Get(n), n >= c.first && n <= last ? c.put[size_t(n - c.first)] : held) << n;
        EXPECT_EQ(store.Get(kPage - 1), held);
        EXPECT_EQ(store.Get(2 * kPage), held);
        EXPECT_EQ(store.BytesHeld() == before, c.compactAfter || c.ownRecords);
    }
}

// Number 0 is no entry's, but a page that starts there keeps its record when the
// records 1..1023 are put whole, as they are when a list file is read.
TEST(VocListStorePutTest, TheFirstPageKeepsNumberZero) {
    constexpr int32_t kPage = VocListStore::kPageLen;
    const VocListEntry zero{1, 1, 1, 1, 1, 1, 1};
    std::vector<VocListEntry> records(size_t(kPage - 1));
    for (int32_t i = 0; i < kPage - 1; ++i) records[size_t(i)] = VocListEntry{0, 0, uint8_t(i % 101), 0, 0, i, 0};
    VocListStore store;
    store.Cover(kPage);
    store.Fill(0, kPage - 1, zero);
    store.Put(1, records.data(), kPage - 1);
    EXPECT_EQ(store.Get(0), zero);
    for (int32_t n = 1; n < kPage; ++n) ASSERT_EQ(store.Get(n), records[size_t(n - 1)]) << n;
}
