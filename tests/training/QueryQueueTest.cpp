// The query queue: compaction, the same-entry rule, the put-back list and the
// random placing of a judged entry.
#include "training/query/QueryQueue.h"

#include "core/text/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<int32_t> Queue(std::initializer_list<int32_t> items, size_t capacity = 50) {
    std::vector<int32_t> q(capacity + 1, 0);
    size_t k = 1;
    for (int32_t s : items) q[k++] = s;
    return q;
}

TEST(QueryQueue, CompactsToTheFirstOccupiedSlot) {
    auto q = Queue({0, 0, 9});
    int32_t length = 3;
    EXPECT_TRUE(CompactQueue(q, length));
    EXPECT_EQ(length, 1);
    EXPECT_EQ(q[1], 9);
    EXPECT_EQ(q[2], 0);
    EXPECT_EQ(q[3], 0);

    auto full = Queue({5, 0, 0, 9});
    int32_t fullLength = 4;
    EXPECT_TRUE(CompactQueue(full, fullLength));
    EXPECT_EQ(fullLength, 4);
    EXPECT_EQ(full, Queue({5, 0, 0, 9}));

    auto empty = Queue({0, 0});
    int32_t emptyLength = 2;
    EXPECT_FALSE(CompactQueue(empty, emptyLength));
    EXPECT_EQ(emptyLength, 0);
}

TEST(QueryQueue, NeverAsksTheSameEntryTwiceInARow) {
    auto q = Queue({7, 0, 0, 3});
    int32_t length = 4;
    AvoidRepeat(q, length, 7);
    EXPECT_EQ(q[1], 3);
    EXPECT_EQ(q[2], 7);
    EXPECT_EQ(q[4], 0);
    EXPECT_EQ(length, 2);

    // The only queued entry is asked again.
    auto only = Queue({7});
    int32_t onlyLength = 1;
    AvoidRepeat(only, onlyLength, 7);
    EXPECT_EQ(only[1], 7);
    EXPECT_EQ(onlyLength, 1);

    // Another entry further on keeps the length.
    auto longer = Queue({7, 0, 4, 0, 6});
    int32_t longerLength = 5;
    AvoidRepeat(longer, longerLength, 7);
    EXPECT_EQ(longer, Queue({4, 7, 0, 0, 6}));
    EXPECT_EQ(longerLength, 5);
}

TEST(QueryQueue, PutBackListGivesItsFirstRowFirst) {
    QString list = QStringLiteral(" 12 / 7 /");
    int32_t count = 2;
    EXPECT_EQ(TakePutBack(list, count), 12);
    EXPECT_EQ(list, QStringLiteral(" 7 /"));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(TakePutBack(list, count), 7);
    EXPECT_EQ(list, QString());
    EXPECT_EQ(count, 0);
}

TEST(QueryQueue, PlacesAJudgedEntryNearItsDelay) {
    struct Case {
        int32_t delay;
        std::set<int32_t> items;
    };
    for (const Case& c : {Case{5, {5, 6, 7}}, Case{1, {2, 3}}}) {
        std::set<int32_t> seen;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            Randomize(seed);
            auto q = Queue({});
            int32_t length = 0;
            const int32_t slot = PlaceInQueue(q, length, c.delay, 42, false);
            EXPECT_EQ(q[size_t(slot)], 42);
            EXPECT_EQ(length, slot);
            seen.insert(slot);
        }
        EXPECT_EQ(seen, c.items) << "delay " << c.delay;
    }
}

// A judged entry with repeat delay 1 lands in slot 2 or 3; after the queue moves on
// by one it stands in slot 1 (asked again at once, the stock waits) or in slot 2
// (slot 1 is empty and the next entry comes from the stock). Only a second queued
// entry keeps it from being asked twice in a row.
TEST(QueryQueue, DelayOneComesBackAtOnceOrAfterOneFromTheStock) {
    std::set<int32_t> firstSlots;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Randomize(seed);
        auto q = Queue({42});
        int32_t length = 1;
        const int32_t slot = PlaceInQueue(q, length, 1, 42, false);
        q.erase(q.begin() + 1);  // the queue moves on by one slot
        --length;
        if (q[1] == 0) continue;  // the stock fills slot 1 (it is only compacted once the stock is empty)
        AvoidRepeat(q, length, 42);
        EXPECT_EQ(slot, 2);
        firstSlots.insert(q[1]);
    }
    EXPECT_EQ(firstSlots, std::set<int32_t>{42});

    auto two = Queue({42, 0, 8});
    int32_t twoLength = 3;
    AvoidRepeat(two, twoLength, 42);
    EXPECT_EQ(two[1], 8);
}

TEST(QueryQueue, FullQueueAppendsAndGrows) {
    Randomize(7);
    auto q = Queue({1, 2, 3, 4, 5, 6, 7, 8}, 10);
    int32_t length = 8;
    const int32_t slot = PlaceInQueue(q, length, 1, 99, false);
    EXPECT_EQ(slot, 9);
    EXPECT_EQ(length, 9);
    EXPECT_GE(int32_t(q.size()) - 1, 19);
    EXPECT_EQ(PlaceInQueue(q, length, 0, 5, false), 0);
    EXPECT_EQ(length, 9);
}

TEST(QueryQueue, TakesTheNearestFreeSlotForwardFirst) {
    // Delay 5 targets slot 5, 6 or 7; all three taken, 8 is free and forward wins.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Randomize(seed);
        auto q = Queue({1, 2, 3, 4, 5, 6, 7, 0, 9, 10});
        int32_t length = 10;
        const int32_t slot = PlaceInQueue(q, length, 5, 42, false);
        EXPECT_EQ(slot, 8);
        EXPECT_EQ(length, 10);
    }
}

}  // namespace
