// The personal list in memory: growing, the accessors and their edges, counting.
#include "vocdb/VocList.h"

#include "platform/RunTimeError.h"
#include "support/ErrorOf.h"
#include "support/KeptValue.h"

#include <gtest/gtest.h>

namespace {

class VocListTest : public testing::Test {
protected:
    KeptValue<OpenVocFile> vocFile_{CurrentVocFile()};
    void SetUp() override {
        vocFile_->List.Clear();
        vocFile_->MaxVocNr = 0;
        vocFile_->List.Grow(5);
    }
    void TearDown() override { vocFile_->List.Clear(); }
};

}  // namespace

TEST_F(VocListTest, GrowingGivesNewEntriesAndKeepsTheOldOnes) {
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    vocFile_->List.SetValue(3, 40);
    vocFile_->List.Grow(8);
    EXPECT_EQ(CurrentVocFile().List.Size(), 8);
    EXPECT_EQ(vocFile_->List.Value(3), 40);
    for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(vocFile_->List.SysPos(n), -1) << n;  // new to the Tutorium
    vocFile_->List.Grow(4);                                                        // never shrinks
    EXPECT_EQ(CurrentVocFile().List.Size(), 8);
}

// A result booked for an entry added after the list was sized is kept: setters grow
// the list just as getters do.
TEST_F(VocListTest, EverySetterBeyondTheListGrowsItAndKeepsTheValue) {
    struct Case {
        const char* name;
        std::function<void(int32_t)> set;
        std::function<int32_t(int32_t)> get;
        int32_t expected;
    };
    const Case cases[] = {
        {"Sel", [](int32_t n) { CurrentVocFile().List.SetSel(n, 1); }, [](int32_t n) { return CurrentVocFile().List.Sel(n); }, 1},
        {"Book", [](int32_t n) { CurrentVocFile().List.SetBook(n, 1); }, [](int32_t n) { return CurrentVocFile().List.Book(n); }, 1},
        {"Value", [](int32_t n) { CurrentVocFile().List.SetValue(n, 77); }, [](int32_t n) { return CurrentVocFile().List.Value(n); }, 77},
        {"RateCount", [](int32_t n) { CurrentVocFile().List.SetRateCount(n, 255); }, [](int32_t n) { return CurrentVocFile().List.RateCount(n); }, 255},
        {"Rating", [](int32_t n) { CurrentVocFile().List.SetRating(n, 3); }, [](int32_t n) { return CurrentVocFile().List.Rating(n); }, 3},
        {"LastLearn", [](int32_t n) { CurrentVocFile().List.SetLastLearn(n, 334368000); }, [](int32_t n) { return CurrentVocFile().List.LastLearn(n); },
         334368000},
        {"SysPos", [](int32_t n) { CurrentVocFile().List.SetSysPos(n, 300000002); }, [](int32_t n) { return CurrentVocFile().List.SysPos(n); }, 300000002},
        {"Item", [](int32_t n) { CurrentVocFile().List.SetItem(n, 1, 60, 2, 4, 86400, 0, 1); },
         [](int32_t n) { return CurrentVocFile().List.Value(n); }, 60},
    };
    int32_t n = CurrentVocFile().List.Size();
    for (const Case& c : cases) {
        n += 2;  // one entry in between stays new
        c.set(n);
        EXPECT_EQ(CurrentVocFile().List.Size(), n) << c.name;
        EXPECT_EQ(c.get(n), c.expected) << c.name;
        EXPECT_EQ(vocFile_->List.SysPos(n - 1), -1) << c.name;
        EXPECT_EQ(vocFile_->List.Value(n - 1), 0) << c.name;
    }
}

TEST_F(VocListTest, GetterBeyondTheListGrowsItWithDefaults) {
    EXPECT_EQ(vocFile_->List.Value(9), 0);
    EXPECT_EQ(CurrentVocFile().List.Size(), 9);
    EXPECT_EQ(vocFile_->List.SysPos(9), -1);
}

TEST_F(VocListTest, NumbersBelowOneAddressNothing) {
    vocFile_->List.SetValue(1, 10);
    for (const int32_t n : {0, -1, -2147483647}) {
        vocFile_->List.SetValue(n, 99);
        vocFile_->List.SetSysPos(n, 5);
        vocFile_->List.SetItem(n, 1, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(vocFile_->List.Value(n), 0);
        EXPECT_EQ(vocFile_->List.SysPos(n), 0);
    }
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    EXPECT_EQ(vocFile_->List.Value(1), 10);
    for (int32_t n = 2; n <= 5; ++n) EXPECT_EQ(vocFile_->List.Value(n), 0) << n;  // nothing else was written
}

TEST_F(VocListTest, ByteFieldsRefuseValuesOutsideAByte) {
    vocFile_->List.SetItem(2, 1, 50, 3, 4, 1000, 7, 0);
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.SetValue(2, 256); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.SetSel(2, -1); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.SetItem(2, 0, 10, 0, 0, 0, 0, 300); }), errOverflow);
    // The entry is left whole by the refused calls.
    EXPECT_EQ(vocFile_->List.Value(2), 50);
    EXPECT_EQ(vocFile_->List.Sel(2), 1);
    EXPECT_EQ(vocFile_->List.LastLearn(2), 1000);
    EXPECT_EQ(vocFile_->List.SysPos(2), 7);
    // A refused value for an entry beyond the list does not grow it.
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.SetRating(20, 256); }), errOverflow);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
}

TEST_F(VocListTest, AnEntryNumberBeyondTheLimitIsRefusedWithoutTakingMemory) {
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.SetValue(2147483647, 1); }), errOutOfMemory);
    EXPECT_EQ(ErrorOf([] { CurrentVocFile().List.Value(kMaxVocListSize + 1); }), errOutOfMemory);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    EXPECT_LE(vocFile_->List.Capacity(), 5);
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);
}

TEST_F(VocListTest, CountsTheSelectedEntriesOfTheList) {
    for (const int32_t n : {1, 3, 5}) vocFile_->List.SetSel(n, 1);
    EXPECT_EQ(vocFile_->List.CountSelectedListed(), 3);
    vocFile_->List.SetSel(3, 0);
    vocFile_->List.SetSel(7, 1);
    EXPECT_EQ(vocFile_->List.CountSelectedListed(), 3);
    // Without an open file the highest entry number is 0, so nothing counts.
    EXPECT_EQ(CountSelVocs(*vocFile_), 0);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 0);
}
