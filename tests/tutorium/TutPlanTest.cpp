// The plan's length estimate and its daily targets.
#include "TutFixture.h"

#include "tutorium/TutPlan.h"
#include "training/services/Lesson.h"

namespace {

class TutPlanTest : public TutFixture {};

TEST_F(TutPlanTest, TheLengthFollowsTheBoxMovesStillToDo) {
    lesson->UnitSys[1] = TutorSys(4);
    struct Case {
        int32_t stock, box2;
        int32_t days;
    };
    const Case cases[] = {{500, 0, 40}, {10, 0, 2}, {100000, 0, 1097}, {0, 50, 2}, {100, 100, 8 + 4}};
    for (const Case& c : cases) {
        lesson->BoxCount[1].fill(0);
        lesson->BoxCount[1][0] = c.stock;
        lesson->BoxCount[1][2] = c.box2;
        EXPECT_EQ(EstimateTutPlanDays(*lesson), c.days) << c.stock << " " << c.box2;
    }
}

TEST_F(TutPlanTest, TargetsGrowWithTheWeightOfTheStudyDays) {
    TutRec& t = course->Rec;
    t.PlanDays = 10;
    t.Curve = {0.5f, 0.5f, 0.5f};
    for (int i = 1; i <= 10; ++i) t.DayMarks[size_t(i)] = 3;
    t.Progress = 0;
    ASSERT_TRUE(CalcTutDayTargets(course->Rec, 0));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.DayTargets[size_t(i)], i * 10000) << i;

    // Reopened on day 4 at a progress of 40000: the past days keep their targets,
    // the rest share what is left; a day without study keeps the sum before it.
    t.DayTargets[1] = 11111;
    t.DayMarks[6] = 0;
    t.Progress = 40000;
    ASSERT_TRUE(CalcTutDayTargets(course->Rec, 3));
    EXPECT_EQ(t.DayTargets[1], 11111);
    EXPECT_EQ(t.DayTargets[4], 40000 + 10000);
    EXPECT_EQ(t.DayTargets[5], 40000 + 20000);
    EXPECT_EQ(t.DayTargets[6], 40000 + 20000);
    EXPECT_EQ(t.DayTargets[10], 100000);

    // No study day left: nothing changes.
    for (int i = 4; i <= 10; ++i) t.DayMarks[size_t(i)] = 0;
    EXPECT_FALSE(CalcTutDayTargets(course->Rec, 3));
    EXPECT_EQ(t.DayTargets[10], 100000);
}

}  // namespace
