// The selection list: one-based, with a capacity that is checked on every access.
#include "vocdb/SelectionGlobals.h"

#include "platform/RunTimeError.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

TEST(SelectionGlobals, ListIsOneBasedGrowsKeepingItsNumbersAndRefusesOtherIndexes) {
    SelList list;
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(ErrorOf([&] { list[1] = 5; }), errSubscriptOutOfRange);
    list.Recreate(3);
    list[1] = 7;
    list[3] = 9;
    list.Grow(10);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list[1], 7);
    EXPECT_EQ(list[3], 9);
    list.Grow(2);  // never shrinks
    EXPECT_EQ(list.Capacity(), 10);
    for (const int32_t i : {0, -1, 11}) EXPECT_EQ(ErrorOf([&] { list[i] = 1; }), errSubscriptOutOfRange) << i;
    list.Recreate(4);  // a new selection starts empty
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_EQ(list[1], 0);
}
