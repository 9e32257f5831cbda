// What the lesson window says about the schedule.
#include "TutFixture.h"

#include "tutorium/TutSchedule.h"

namespace {

class TutScheduleTest : public TutFixture {
protected:
    // 100 entries, 4 boxes, a 10-day plan from day 44990 (5 March 2023) with the
    // targets 10000, 20000, .. 100000.
    void SetUp() override {
        TutFixture::SetUp();
        lesson->UnitSys[1] = TutorSys(4);
        TutRec& t = course->Rec;
        t.EntryCount = 100;
        t.PlanDays = 10;
        t.StartDay = 44990;
        t.EndDay = 44999;
        for (int i = 1; i <= 10; ++i) t.DayTargets[size_t(i)] = i * 10000;
    }
};

TEST_F(TutScheduleTest, MessagesForBehindAheadAndTheEndOfThePlan) {
    const QChar nb(0xA0);
    struct Case {
        int32_t today, progress;
        const char* message;
        int32_t b, a;
    };
    const Case cases[] = {
        {44992, 28000, "Um im Zeitplan zu bleiben, müssen Sie heute noch mindestens 8 Vokabeln trainieren!", 30000,
         40000},
        {44992, 29750, "Um im Zeitplan zu bleiben, müssen Sie heute noch mindestens 1 Vokabel trainieren!", 30000,
         40000},
        {44992, 29990, "", 30000, 40000},
        {44992, 30000, "Sie liegen im Zeitplan.", 30000, 40000},
        {44999, 50000, "Heute ist der letzte Tag des Tutoriums.", 100000, 100000},
        {44989, 50000, "", 0, 0},
    };
    for (const Case& c : cases) {
        course->Rec.Progress = c.progress;
        const TutScheduleView v = CalcTutSchedule(course->Rec, *lesson, c.today);
        EXPECT_EQ(v.Message, QString::fromUtf8(c.message)) << c.today << " " << c.progress;
        EXPECT_EQ(v.TodayTarget, c.b);
        EXPECT_EQ(v.NextTarget, c.a);
    }
    course->Rec.Progress = 55000;
    EXPECT_EQ(CalcTutSchedule(course->Rec, *lesson, 44992).Message,
              QStringLiteral("Sie liegen im Zeitplan. Sie haben so weit gelernt, wie es für den 9.") + nb +
                  QStringLiteral("3. vorgesehen war."));
    EXPECT_TRUE(CalcTutSchedule(course->Rec, *lesson, 45010)
                    .Message.startsWith(QStringLiteral("Sie haben den geplanten Zeitrahmen")));
}

TEST_F(TutScheduleTest, PercentAndDayTexts) {
    EXPECT_EQ(TutPercentText(27500), QStringLiteral("27,50 %"));
    EXPECT_EQ(TutPercentText(0), QStringLiteral("0,00 %"));
    EXPECT_EQ(DayMonthText(44990), QStringLiteral("5.") + QChar(0xA0) + QStringLiteral("3."));
    EXPECT_EQ(TutVocCountText(1), QStringLiteral("1") + QChar(0xA0) + QStringLiteral("Vokabel"));
    // 44990 is a Sunday (mod 7 = 1).
    EXPECT_EQ(TutDoNextCaption(44990, 44990), QStringLiteral("Soll für heute:"));
    EXPECT_EQ(TutDoNextCaption(44990, 44991), QStringLiteral("Soll für morgen:"));
    EXPECT_EQ(TutDoNextCaption(44990, 44992), QStringLiteral("Soll für übermorgen:"));
    EXPECT_EQ(TutDoNextCaption(44994, 44997), QStringLiteral("Soll für Sonntag:"));
    EXPECT_EQ(TutDoNextCaption(44990, 44996), QStringLiteral("Soll für Sonnabend:"));
    EXPECT_EQ(TutDoNextCaption(44990, 45000), QStringLiteral("Soll für den 15.03.2023:"));
}

}  // namespace
