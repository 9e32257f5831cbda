#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

// The tables grow to hold rows 0..n, keep what they hold and never shrink; row 0
// stays an empty record.
TEST(LessonRecords, GrowKeepsRowsAndNeverShrinks) {
    TestLesson lesson;
    // From empty tables, whatever an earlier test of the same run left in them.
    lesson->UnitList.clear();
    lesson->UnitQueue.clear();
    lesson->Results.clear();
    lesson->ConItems.clear();
    lesson->ConLinks.clear();
    GrowUnitList(*lesson, 5);
    lesson->UnitList[3].VocNr = 42;
    lesson->UnitList[3].QuWordMask = "32";
    GrowUnitList(*lesson, 105);
    EXPECT_EQ(UnitListCapacity(*lesson), 105);
    EXPECT_EQ(lesson->UnitList[3].VocNr, 42);
    EXPECT_EQ(lesson->UnitList[3].QuWordMask, "32");
    EXPECT_EQ(lesson->UnitList[104].VocNr, 0);
    GrowUnitList(*lesson, 10);
    EXPECT_EQ(UnitListCapacity(*lesson), 105);

    GrowUnitQueue(*lesson, 50);
    lesson->UnitQueue[50] = 7;
    GrowUnitQueue(*lesson, 20);
    EXPECT_EQ(UnitQueueCapacity(*lesson), 50);
    EXPECT_EQ(lesson->UnitQueue[50], 7);

    GrowUnitVocs(*lesson, 100);
    lesson->Results[100].VocNr = 9;
    GrowUnitVocs(*lesson, 200);
    EXPECT_EQ(ResultsCapacity(*lesson), 200);
    EXPECT_EQ(lesson->Results[100].VocNr, 9);

    GrowTaskTable(*lesson, 3);
    lesson->ConItems[2].Texts[2] = "x";
    GrowTaskTable(*lesson, 1);
    EXPECT_EQ(lesson->ConItems.size(), 4u);
    EXPECT_EQ(lesson->ConItems[2].Texts[2], "x");
    GrowLinkTable(*lesson, 4);
    EXPECT_EQ(lesson->ConLinks.size(), 5u);

    EXPECT_EQ(lesson->UnitList[0].VocNr, 0);
    EXPECT_TRUE(lesson->UnitList[0].QuWordMask.isEmpty());
    EXPECT_EQ(lesson->Results[0].VocNr, 0);
}

TEST(LessonRecords, GrowGapTableBelowCapacityChangesNothing) {
    GapTable gaps;
    GrowGapTable(gaps, 10);
    gaps.Recs[10].typedText = "kept";
    const size_t size = gaps.Recs.size();
    GrowGapTable(gaps, 4);
    EXPECT_EQ(gaps.Recs.size(), size);
    EXPECT_EQ(gaps.Recs[10].typedText, "kept");
}

TEST(LessonRecords, EmptyEntryIsAllZeroAndEmpty) {
    EXPECT_EQ(gEmptyEntry.VocNr, 0);
    EXPECT_EQ(gEmptyEntry.Box, 0);
    EXPECT_TRUE(gEmptyEntry.AnSentMask.isEmpty());
    EXPECT_EQ(gEmptyEntry.ScrollPos[3], 0);
    EXPECT_EQ(gEmptyTextBox.ShowSent, 0);
    EXPECT_EQ(gEmptyResult.TutBoxNew, 0);
}
