#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/services/LessonRecords.h"

#include <gtest/gtest.h>

// The tables grow to hold rows 0..n, keep what they hold and never shrink; row 0
// stays an empty record.
TEST(LessonRecords, GrowKeepsRowsAndNeverShrinks) {
    // From empty tables, whatever an earlier test of the same run left in them.
    gUnitList.clear();
    gUnitQueue.clear();
    gResults.clear();
    gConItems.clear();
    gConLinks.clear();
    GrowUnitList(5);
    gUnitList[3].VocNr = 42;
    gUnitList[3].QuWordMask = "32";
    GrowUnitList(105);
    EXPECT_EQ(UnitListCapacity(), 105);
    EXPECT_EQ(gUnitList[3].VocNr, 42);
    EXPECT_EQ(gUnitList[3].QuWordMask, "32");
    EXPECT_EQ(gUnitList[104].VocNr, 0);
    GrowUnitList(10);
    EXPECT_EQ(UnitListCapacity(), 105);

    GrowUnitQueue(50);
    gUnitQueue[50] = 7;
    GrowUnitQueue(20);
    EXPECT_EQ(UnitQueueCapacity(), 50);
    EXPECT_EQ(gUnitQueue[50], 7);

    GrowUnitVocs(100);
    gResults[100].VocNr = 9;
    GrowUnitVocs(200);
    EXPECT_EQ(ResultsCapacity(), 200);
    EXPECT_EQ(gResults[100].VocNr, 9);

    GrowTaskTable(3);
    gConItems[2].Texts[2] = "x";
    GrowTaskTable(1);
    EXPECT_EQ(gConItems.size(), 4u);
    EXPECT_EQ(gConItems[2].Texts[2], "x");
    GrowLinkTable(4);
    EXPECT_EQ(gConLinks.size(), 5u);

    EXPECT_EQ(gUnitList[0].VocNr, 0);
    EXPECT_TRUE(gUnitList[0].QuWordMask.isEmpty());
    EXPECT_EQ(gResults[0].VocNr, 0);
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
