// Booking a Tutorium lesson: the order of the results, the set-back ranges, the
// search for a free position and the preview.
#include "TutFixture.h"

#include "tutorium/TutBooking.h"
#include "training/services/Lesson.h"

#include <numeric>

namespace {

class TutBookingTest : public TutFixture {
protected:
    // Entries 1 .. count in window rows 1 .. count, with the given box (0: from the stock).
    void FillWindow(int32_t count, int16_t box) {
        for (int32_t r = 1; r <= count; ++r) {
            course->Pos[size_t(r)] = {r, box};
            file_.List.SetSysPos(r, box == 0 ? r : State(box, r));
        }
    }
    int32_t BoxOf(int32_t nr) const { return file_.List.SysPos(nr) / kTutBoxFactor; }
    int32_t PosOf(int32_t nr) const { return file_.List.SysPos(nr) % kTutBoxFactor; }
};

TEST(TutSortNetwork, SortsEveryZeroOneInputUpTo16) {
    for (int32_t N = 0; N <= 16; ++N)
        for (uint32_t bits = 0; bits < (1u << N); ++bits) {
            std::vector<int32_t> values(size_t(N) + 1, 0), L(size_t(N) + 1, 0);
            for (int32_t i = 1; i <= N; ++i) {
                values[size_t(i)] = int32_t((bits >> (i - 1)) & 1u);
                L[size_t(i)] = i;
            }
            SortTutResults(L, values);
            for (int32_t i = 1; i < N; ++i)
                ASSERT_LE(values[size_t(L[size_t(i)])], values[size_t(L[size_t(i + 1)])])
                    << "N " << N << " bits " << bits;
            std::vector<int32_t> seen(L.begin() + 1, L.end());
            std::sort(seen.begin(), seen.end());
            for (int32_t i = 1; i <= N; ++i) ASSERT_EQ(seen[size_t(i - 1)], i);
        }
}

TEST_F(TutBookingTest, TenStockEntriesFollowTheSetBackRangesAndTheRatingLimit) {
    AddEntries(10);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 10;
    course->Rec.RatingLimit = 80;
    course->Rec.RefuseMin = {10, 0};
    course->Rec.RefuseMax = {30, 0};
    FillWindow(10, 0);
    // lo 1, hi 3: the weakest goes back; places 2 and 3 move up only from 80 %;
    // the other seven move up whatever their result.
    SetResults({{1, 95}, {2, 50}, {3, 79}, {4, 85}, {5, 10}, {6, 20}, {7, 96}, {8, 97}, {9, 98}, {10, 99}});
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, true);
    const int16_t expected[] = {2, 1, 2, 2, 1, 1, 2, 2, 2, 2};
    for (int32_t i = 1; i <= 10; ++i)
        EXPECT_EQ(lesson->Results[size_t(i)].TutBoxNew, expected[i - 1]) << "entry " << i;
    // Entries 5 (10 %), 6 (20 %) and 2 (50 %) take places 1 to 3; entry 3 (79 %)
    // is fourth, beyond hi, and moves up below the limit.
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, false);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(BoxOf(i), expected[i - 1]) << "entry " << i;
    // Set back: the wrong delay of 1 lesson brings it one window later.
    EXPECT_EQ(PosOf(5), 15);
    EXPECT_EQ(PosOf(1), 21);
    EXPECT_EQ(course->Rec.UsedCount, 10);
    EXPECT_EQ(lesson->BoxCount[1][2], 7);
}

TEST_F(TutBookingTest, ALowerRangeOfAllLeavesTheBestEntryToItsResult) {
    AddEntries(4);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 5;
    course->Rec.RatingLimit = 80;
    course->Rec.RefuseMin = {100, 0};
    course->Rec.RefuseMax = {100, 0};
    FillWindow(4, 0);
    SetResults({{1, 100}, {2, 90}, {3, 95}, {4, 85}});
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, true);
    EXPECT_EQ(lesson->Results[1].TutBoxNew, 2);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(lesson->Results[size_t(i)].TutBoxNew, 1);
}

TEST_F(TutBookingTest, UnfinishedEntriesStayAndOthersAreNotBooked) {
    AddEntries(6);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 5;
    course->Rec.RatingLimit = 50;
    FillWindow(5, 3);
    course->Pos[2].Box = 0;    // from the stock: box 1 when it stays
    course->Pos[4] = {-4, 3};  // another sub-lesson
    course->Pos[5] = {5, 5};   // a learned filler
    file_.List.SetSysPos(5, State(5, 5));
    SetResults({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}}, 2);  // box 2 of 3: not through
    lesson->Results[3].Box = 4;
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, true);
    EXPECT_EQ(lesson->Results[1].TutBoxNew, 3);
    EXPECT_EQ(lesson->Results[2].TutBoxNew, 1);
    EXPECT_EQ(lesson->Results[3].TutBoxNew, 4);
    EXPECT_EQ(lesson->Results[4].TutBoxNew, 100);
    EXPECT_EQ(lesson->Results[5].TutBoxNew, 100);
    EXPECT_EQ(lesson->Results[6].TutBoxNew, 100);
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, false);
    EXPECT_EQ(file_.List.SysPos(1), State(3, 6));  // wrong delay 1 x 5 after row 1
    EXPECT_EQ(file_.List.SysPos(5), State(5, 5));  // the filler stays learned
    EXPECT_EQ(course->Rec.UsedCount, 4);      // rows 1, 2, 3 and the filler's row 5
}

TEST_F(TutBookingTest, ThePreviewChangesNoStateRowOrUsedPosition) {
    AddEntries(30);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 10;
    course->Rec.RefuseMin = {20, 20};
    course->Rec.RefuseMax = {50, 50};
    FillWindow(10, 1);
    for (int32_t nr = 11; nr <= 30; ++nr) file_.List.SetSysPos(nr, State(2, nr + 5));
    GrowTutPosTable(*course, 20);
    course->Pos[12] = {TUT_RESERVED, 0};
    course->Rec.UsedCount = 1;
    course->Rec.UsedPos[1] = 3;
    std::vector<std::pair<int32_t, int16_t>> results;
    for (int32_t nr = 1; nr <= 10; ++nr) results.push_back({nr, int16_t(nr * 9)});
    SetResults(results);
    std::vector<int32_t> states;
    for (int32_t nr = 1; nr <= 30; ++nr) states.push_back(file_.List.SysPos(nr));
    const std::vector<TutPosRow> rows = course->Pos;
    const TutRec before = course->Rec;
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, true);
    for (int32_t nr = 1; nr <= 30; ++nr) EXPECT_EQ(file_.List.SysPos(nr), states[size_t(nr - 1)]);
    EXPECT_EQ(course->Pos, rows);
    EXPECT_EQ(course->Rec.UsedCount, before.UsedCount);
    EXPECT_EQ(course->Rec.UsedPos, before.UsedPos);
}

TEST_F(TutBookingTest, PlacingTriesLowerThenHigherRowsAndNeverTheWindow) {
    AddEntries(10);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 10;
    course->Rec.BasePos = 100;
    course->Pos.assign(21, TutPosRow{});
    course->PosMax = 20;
    course->Pos[15] = {9, 1};
    course->Pos[17] = {9, 1};
    struct Case {
        int32_t wanted, taken;
    };
    const Case cases[] = {
        {15, 16},            // taken: the one above is free
        {15, 14},            // 15 and 16 taken: one below
        {16, 18},            // 16, 17, 15 taken: 18
        {3, 11},             // inside the window: the first row after it
        {3, 12},  {40, 40},  // beyond the table: it grows
    };
    int32_t nr = 1;
    for (const Case& c : cases) {
        int32_t pos = c.wanted;
        PlaceTutEntry(*course, *lesson, file_, nr, pos, 2);
        EXPECT_EQ(pos, c.taken) << "wanted " << c.wanted;
        EXPECT_EQ(course->Pos[size_t(pos)].Nr, TUT_RESERVED);
        EXPECT_EQ(file_.List.SysPos(nr), State(2, 100 + pos));
        ++nr;
    }
    EXPECT_GE(course->PosMax, 40);
    // The learned box takes the wanted row without a search.
    int32_t pos = 3;
    PlaceTutEntry(*course, *lesson, file_, nr, pos, 5);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(file_.List.SysPos(nr), State(5, 103));
}

TEST_F(TutBookingTest, SkippingMovesEveryEntryOfTheSubLessonAsIfRight) {
    AddEntries(5);
    lesson->UnitSys[1] = TutorSys(4);
    course->Rec.UnitSize = 5;
    FillWindow(5, 2);
    SetResults({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 0);
    MakeTutUnit(*course, *lesson, file_, chart, false, 1, false);
    for (int32_t nr = 1; nr <= 5; ++nr) {
        EXPECT_EQ(BoxOf(nr), 3);
        EXPECT_EQ(PosOf(nr), nr + 10);
    }
}

}  // namespace
