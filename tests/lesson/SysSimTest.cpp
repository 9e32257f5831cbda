#include "lesson/SysSim.h"

#include "core/settings/SysRec.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Box {
    float rightDelay;
    int16_t rightTarget;
    float wrongDelay;
    int16_t wrongTarget;
};

SysRec MakeSys(const std::vector<Box>& boxes) {
    SysRec s;
    s.BoxCount = int32_t(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        s.RightDelay[i + 1] = boxes[i].rightDelay;
        s.RightTarget[i + 1] = boxes[i].rightTarget;
        s.WrongDelay[i + 1] = boxes[i].wrongDelay;
        s.WrongTarget[i + 1] = boxes[i].wrongTarget;
    }
    return s;
}

int WrongAnswers() {
    const auto& table = SimAnswerTable();
    return int(std::count(table.begin() + 1, table.end(), false));
}

TEST(SysSim, TheAnswerTableHoldsExactlyTheShareOfWrongAnswers) {
    const SysRec sys = MakeSys({{10, 2, 10, 1}});
    struct Case {
        float share;
        int wrong;
    };
    for (const Case& c : {Case{25, 25}, Case{0, 0}, Case{100, 100}, Case{33.5f, 33}}) {
        SimulateSys(sys, 0, c.share, 24);
        EXPECT_EQ(WrongAnswers(), c.wrong) << "share " << c.share;
    }
    // Shuffled: a share of 25 does not leave the wrong answers at the front.
    SimulateSys(sys, 0, 25, 24);
    const auto& table = SimAnswerTable();
    EXPECT_FALSE(std::all_of(table.begin() + 1, table.begin() + 26, [](bool right) { return !right; }));
}

TEST(SysSim, SameSystemAndShareGiveTheSameResult) {
    const SysRec sys = MakeSys({{10, 2, 10, 1}, {20, 3, 10, 1}, {40, 4, 20, 2}});
    const SysSimResult first = SimulateSys(sys, 0, 25, 24);
    const auto table = SimAnswerTable();
    const SysSimResult again = SimulateSys(sys, 0, 25, 24);
    EXPECT_EQ(again.boxAvg, first.boxAvg);
    EXPECT_EQ(SimAnswerTable(), table);
    EXPECT_EQ(again.steps, 10 + 10 + 20 + 10 + 20 + 2000);
}

TEST(SysSim, BoxAveragesFollowTheArrows) {
    // Both arrows of the only box lead to the learned box: nothing waits.
    EXPECT_EQ(SimulateSys(MakeSys({{0, 2, 0, 2}}), 0, 25, 24).boxAvg[1], 0.0f);
    // Two boxes that repeat: both hold entries.
    const SysRec sys = MakeSys({{10, 2, 10, 1}, {0, 3, 10, 1}});
    SysSimResult sim = SimulateSys(sys, 0, 25, 24);
    EXPECT_GT(sim.boxAvg[1], 0.0f);
    EXPECT_GT(sim.boxAvg[2], 0.0f);
    // All right answers: new entries pass box 1 at once and wait in box 2;
    // nothing falls back into box 1.
    sim = SimulateSys(sys, 0, 0, 24);
    EXPECT_EQ(sim.boxAvg[1], 0.0f);
    EXPECT_GT(sim.boxAvg[2], 0.0f);
    // All wrong answers: entries repeat in box 1 and never reach box 2.
    sim = SimulateSys(sys, 0, 100, 24);
    EXPECT_GT(sim.boxAvg[1], 0.0f);
    EXPECT_EQ(sim.boxAvg[2], 0.0f);
}

TEST(SysSim, TutorDelaysCountLessonsAndADamagedSystemStaysInside) {
    const SysSimResult tutor = SimulateSys(MakeSys({{2, 2, 1, 1}, {0, 3, 2, 1}}), 1, 25, 24);
    EXPECT_EQ(tutor.steps, 48 + 24 + 48 + 2000);
    EXPECT_GT(tutor.boxAvg[1], 0.0f);

    // Targets and counts outside the arrays, as a hand-edited file may hold them.
    SysRec bad = MakeSys({{10, 99, 10, -4}, {-3, 0, 1e30f, 2}});
    bad.BoxCount = 40;
    for (float avg : SimulateSys(bad, 0, 25, 24).boxAvg) EXPECT_GE(avg, 0.0f);
}

TEST(SysSim, AnEntryIsScheduledAfterItsDelayWithinTheJitter) {
    // A tutor delay of 2 lessons of 24 queries: 48 queries, jitter below 48 / 5 + 1.
    const int32_t d = 48, p = 100;
    for (float jitter : {0.0f, 0.3f, 0.999f})
        for (bool later : {false, true}) {
            SimSchedule s;
            const int32_t pos = SimScheduleEntry(s, p, d, jitter, later, 1);
            const int32_t j = int32_t(jitter * 10.6f);
            EXPECT_EQ(pos - p, later ? d + j : d - j) << jitter << " " << later;
            EXPECT_EQ(s.Cells[size_t(pos)], 1);
            EXPECT_EQ(s.Last, pos);
        }
    // Taken places: the search goes outward, later first, never before 37 ahead.
    SimSchedule s;
    for (int32_t k = p + 30; k <= p + 60; ++k) SimScheduleEntry(s, k - d, d, 0.0f, true, 2);
    EXPECT_EQ(s.Last, p + 60);
    const int32_t pos = SimScheduleEntry(s, p, d, 0.0f, true, 3);
    EXPECT_EQ(pos, p + 61);
    // A gap before the wanted place is used when it is not too early.
    s.Cells[size_t(p + 40)] = 0;
    EXPECT_EQ(SimScheduleEntry(s, p, d, 0.0f, true, 3), p + 40);
    s.Cells[size_t(p + 36)] = 0;
    EXPECT_EQ(SimScheduleEntry(s, p, d, 0.0f, true, 3), p + 62);
}

TEST(SysSim, TooltipNamesTheShareAndTheLessonSize) {
    PictureBox pic;
    ShowSimTip(0, &pic, 25, 24);
    const QString learn = pic.ToolTipText();
    EXPECT_TRUE(learn.contains("(Simulation bei 25% falschen Antworten)")) << learn.toStdString();
    EXPECT_TRUE(learn.endsWith(").")) << learn.toStdString();
    ShowSimTip(1, &pic, 25, 24);
    const QString tutor = pic.ToolTipText();
    EXPECT_TRUE(tutor.contains("bei 24 Vokabeln pro Lektion, von denen 25% zurückgestuft werden"))
        << tutor.toStdString();
    EXPECT_TRUE(tutor.endsWith(")")) << tutor.toStdString();
    ShowSimTip(0, &pic, 12.5f, 24);
    EXPECT_TRUE(pic.ToolTipText().contains("bei 12.5% falschen")) << pic.ToolTipText().toStdString();
}

}  // namespace
