#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

// The tables grow to hold rows 0..n, keep what they hold and never shrink; row 0
// stays an empty record.
TEST(LessonRecords, GrowKeepsRowsAndNeverShrinks) {
    // From empty tables, whatever an earlier test of the same run left in them.
    CurrentLesson().UnitList.clear();
    CurrentLesson().UnitQueue.clear();
    CurrentLesson().Results.clear();
    CurrentLesson().ConItems.clear();
    CurrentLesson().ConLinks.clear();
    GrowUnitList(CurrentLesson(), 5);
    CurrentLesson().UnitList[3].VocNr = 42;
    CurrentLesson().UnitList[3].QuWordMask = "32";
    GrowUnitList(CurrentLesson(), 105);
    EXPECT_EQ(UnitListCapacity(CurrentLesson()), 105);
    EXPECT_EQ(CurrentLesson().UnitList[3].VocNr, 42);
    EXPECT_EQ(CurrentLesson().UnitList[3].QuWordMask, "32");
    EXPECT_EQ(CurrentLesson().UnitList[104].VocNr, 0);
    GrowUnitList(CurrentLesson(), 10);
    EXPECT_EQ(UnitListCapacity(CurrentLesson()), 105);

    GrowUnitQueue(CurrentLesson(), 50);
    CurrentLesson().UnitQueue[50] = 7;
    GrowUnitQueue(CurrentLesson(), 20);
    EXPECT_EQ(UnitQueueCapacity(CurrentLesson()), 50);
    EXPECT_EQ(CurrentLesson().UnitQueue[50], 7);

    GrowUnitVocs(CurrentLesson(), 100);
    CurrentLesson().Results[100].VocNr = 9;
    GrowUnitVocs(CurrentLesson(), 200);
    EXPECT_EQ(ResultsCapacity(CurrentLesson()), 200);
    EXPECT_EQ(CurrentLesson().Results[100].VocNr, 9);

    GrowTaskTable(CurrentLesson(), 3);
    CurrentLesson().ConItems[2].Texts[2] = "x";
    GrowTaskTable(CurrentLesson(), 1);
    EXPECT_EQ(CurrentLesson().ConItems.size(), 4u);
    EXPECT_EQ(CurrentLesson().ConItems[2].Texts[2], "x");
    GrowLinkTable(CurrentLesson(), 4);
    EXPECT_EQ(CurrentLesson().ConLinks.size(), 5u);

    EXPECT_EQ(CurrentLesson().UnitList[0].VocNr, 0);
    EXPECT_TRUE(CurrentLesson().UnitList[0].QuWordMask.isEmpty());
    EXPECT_EQ(CurrentLesson().Results[0].VocNr, 0);
}

TEST(LessonRecords, GrowGapTableBelowCapacityChangesNothing) {
    GrowGapTable(gGaps, 10);
    gGaps.Recs[10].typedText = "kept";
    const size_t size = gGaps.Recs.size();
    GrowGapTable(gGaps, 4);
    EXPECT_EQ(gGaps.Recs.size(), size);
    EXPECT_EQ(gGaps.Recs[10].typedText, "kept");
}

TEST(LessonRecords, EmptyEntryIsAllZeroAndEmpty) {
    EXPECT_EQ(gEmptyEntry.VocNr, 0);
    EXPECT_EQ(gEmptyEntry.Box, 0);
    EXPECT_TRUE(gEmptyEntry.AnSentMask.isEmpty());
    EXPECT_EQ(gEmptyEntry.ScrollPos[3], 0);
    EXPECT_EQ(gEmptyTextBox.ShowSent, 0);
    EXPECT_EQ(gEmptyResult.TutBoxNew, 0);
}
