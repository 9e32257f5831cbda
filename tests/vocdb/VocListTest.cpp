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
        ClearVocList();
        vocFile_->MaxVocNr = 0;
        GrowVocList(5);
    }
    void TearDown() override { ClearVocList(); }
};

}  // namespace

TEST_F(VocListTest, GrowingGivesNewEntriesAndKeepsTheOldOnes) {
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    SetVocValue(3, 40);
    GrowVocList(8);
    EXPECT_EQ(CurrentVocFile().List.Size(), 8);
    EXPECT_EQ(GetVocValue(3), 40);
    for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(GetVocSysPos(n), -1) << n;  // new to the Tutorium
    GrowVocList(4);                                                        // never shrinks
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
        {"Sel", [](int32_t n) { SetVocSel(n, 1); }, [](int32_t n) { return GetVocSel(n); }, 1},
        {"Book", [](int32_t n) { SetVocBook(n, 1); }, [](int32_t n) { return GetVocBook(n); }, 1},
        {"Value", [](int32_t n) { SetVocValue(n, 77); }, [](int32_t n) { return GetVocValue(n); }, 77},
        {"RateCount", [](int32_t n) { SetVocRateCount(n, 255); }, [](int32_t n) { return GetVocRateCount(n); }, 255},
        {"Rating", [](int32_t n) { SetVocRating(n, 3); }, [](int32_t n) { return GetVocRating(n); }, 3},
        {"LastLearn", [](int32_t n) { SetVocLastLearn(n, 334368000); }, [](int32_t n) { return GetVocLastLearn(n); },
         334368000},
        {"SysPos", [](int32_t n) { SetVocSysPos(n, 300000002); }, [](int32_t n) { return GetVocSysPos(n); }, 300000002},
        {"Item", [](int32_t n) { SetVocListItem(n, 1, 60, 2, 4, 86400, 0, 1); },
         [](int32_t n) { return GetVocValue(n); }, 60},
    };
    int32_t n = CurrentVocFile().List.Size();
    for (const Case& c : cases) {
        n += 2;  // one entry in between stays new
        c.set(n);
        EXPECT_EQ(CurrentVocFile().List.Size(), n) << c.name;
        EXPECT_EQ(c.get(n), c.expected) << c.name;
        EXPECT_EQ(GetVocSysPos(n - 1), -1) << c.name;
        EXPECT_EQ(GetVocValue(n - 1), 0) << c.name;
    }
}

TEST_F(VocListTest, GetterBeyondTheListGrowsItWithDefaults) {
    EXPECT_EQ(GetVocValue(9), 0);
    EXPECT_EQ(CurrentVocFile().List.Size(), 9);
    EXPECT_EQ(GetVocSysPos(9), -1);
}

TEST_F(VocListTest, NumbersBelowOneAddressNothing) {
    SetVocValue(1, 10);
    for (const int32_t n : {0, -1, -2147483647}) {
        SetVocValue(n, 99);
        SetVocSysPos(n, 5);
        SetVocListItem(n, 1, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(GetVocValue(n), 0);
        EXPECT_EQ(GetVocSysPos(n), 0);
    }
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    EXPECT_EQ(GetVocValue(1), 10);
    for (int32_t n = 2; n <= 5; ++n) EXPECT_EQ(GetVocValue(n), 0) << n;  // nothing else was written
}

TEST_F(VocListTest, ByteFieldsRefuseValuesOutsideAByte) {
    SetVocListItem(2, 1, 50, 3, 4, 1000, 7, 0);
    EXPECT_EQ(ErrorOf([] { SetVocValue(2, 256); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { SetVocSel(2, -1); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { SetVocListItem(2, 0, 10, 0, 0, 0, 0, 300); }), errOverflow);
    // The entry is left whole by the refused calls.
    EXPECT_EQ(GetVocValue(2), 50);
    EXPECT_EQ(GetVocSel(2), 1);
    EXPECT_EQ(GetVocLastLearn(2), 1000);
    EXPECT_EQ(GetVocSysPos(2), 7);
    // A refused value for an entry beyond the list does not grow it.
    EXPECT_EQ(ErrorOf([] { SetVocRating(20, 256); }), errOverflow);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
}

TEST_F(VocListTest, AnEntryNumberBeyondTheLimitIsRefusedWithoutTakingMemory) {
    EXPECT_EQ(ErrorOf([] { SetVocValue(2147483647, 1); }), errOutOfMemory);
    EXPECT_EQ(ErrorOf([] { GetVocValue(kMaxVocListSize + 1); }), errOutOfMemory);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    EXPECT_LE(VocListCapacity(), 5);
    EXPECT_LT(VocListBytesHeld(), 1 << 20);
}

TEST_F(VocListTest, CountsTheSelectedEntriesOfTheList) {
    for (const int32_t n : {1, 3, 5}) SetVocSel(n, 1);
    EXPECT_EQ(CountSelListed(), 3);
    SetVocSel(3, 0);
    SetVocSel(7, 1);
    EXPECT_EQ(CountSelListed(), 3);
    // Without an open file the highest entry number is 0, so nothing counts.
    EXPECT_EQ(CountSelVocs(), 0);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 0);
}
