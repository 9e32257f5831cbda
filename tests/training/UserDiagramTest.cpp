// The day-history diagram of the user information window, on fixed histories.
#include "training/services/UserDiagram.h"

#include "core/settings/UserRec.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kToday = 46000;

class UserDiagramTest : public testing::Test {
protected:
    PictureBox pic;
    UserRec rec = gUserTemplate;
    DiaPresets presets;
    void SetUp() override {
        pic.SetScaleMode(vbPixels);
        pic.resize(551, 321);
        SetDiaAxes(presets);
        FitDiaToPic(presets, kUserDiaKind, &pic);
    }
    // Slot k holds the points total on a day.
    void Day(int slot, int32_t day, int32_t points) {
        rec.DayDate[size_t(slot)] = day;
        rec.DayPoints[size_t(slot)] = points;
    }
    UserDiagram Calc(int period, int graph, bool weekly, int statistic = 0) {
        return CalcUserDiagram(presets, rec, pic.Image().width(), pic.Image().height(), period, graph, statistic,
                               weekly, kToday);
    }
    // The pixel column of a day in the diagram.
    static int Column(const UserDiagram& d, int32_t day) {
        const double x = day - kToday + std::floor(d.xAxis.max);
        return d.x0 + int(std::nearbyint((x - d.xAxis.min) / d.xAxis.scale));
    }
};

TEST_F(UserDiagramTest, EmptyHistoryDrawsOnlyTheAxesFromZeroToEight) {
    for (int period = 0; period < 4; ++period)
        for (int graph = 0; graph < 3; ++graph) {
            const UserDiagram d = Calc(period, graph, false);
            EXPECT_TRUE(d.shapes.empty()) << period << graph;
            EXPECT_EQ(d.yAxis.max, 8) << period << graph;
            EXPECT_EQ(UserDiaTooltip(d, d.x0 + 10, graph, 0, false), "");
        }
}

TEST_F(UserDiagramTest, DailyResultsAreDifferencesOfTotals) {
    Day(1, kToday - 40, 100);  // before the month
    Day(2, kToday - 2, 130);
    Day(3, kToday, 131);
    const UserDiagram d = Calc(1, 0, false);
    EXPECT_EQ(d.series[size_t(Column(d, kToday - 2) - d.x0)], 30);
    EXPECT_EQ(d.series[size_t(Column(d, kToday) - d.x0)], 1);
    EXPECT_EQ(d.yAxis.max, 32);  // 30 does not fit 0 to 16
    EXPECT_EQ(d.shapes.size(), 2u);
    // The tooltip names the bar; left of the first point it is empty.
    EXPECT_TRUE(UserDiaTooltip(d, Column(d, kToday - 2), 0, 0, false).endsWith(": 30 Punkte"));
    EXPECT_TRUE(UserDiaTooltip(d, Column(d, kToday), 0, 0, false).endsWith(": 1 Punkt"));
    EXPECT_EQ(UserDiaTooltip(d, d.x0 + 1, 0, 0, false), "");
    EXPECT_EQ(UserDiaTooltip(d, Column(d, kToday - 1), 0, 0, false),
              UserDiaTooltip(d, Column(d, kToday - 2), 0, 0, false));
}

TEST_F(UserDiagramTest, WeeklySumsInTheWeekView) {
    Day(1, kToday - 7, 10);
    Day(2, kToday - 5, 15);
    Day(3, kToday - 1, 22);
    const UserDiagram d = Calc(0, 0, true);
    for (int32_t day = kToday - 6; day <= kToday; ++day) EXPECT_EQ(d.series[size_t(Column(d, day) - d.x0)], 12) << day;
    EXPECT_EQ(d.series[size_t(Column(d, kToday - 7) - d.x0)], 10);
    const QString tip = UserDiaTooltip(d, Column(d, kToday), 0, 0, true);
    EXPECT_TRUE(tip.contains(" - ")) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(": 12 Punkte"));
}

TEST_F(UserDiagramTest, FreeAxisBaselineByHand) {
    const struct {
        int32_t before, inside, baseline;
    } cases[] = {{12345, 12999, 12300}, {9876, 10500, 9000}, {0, 500, 0}};
    for (const auto& c : cases) {
        rec = gUserTemplate;
        Day(1, kToday - 400, c.before);
        Day(2, kToday - 3, c.inside);
        EXPECT_EQ(Calc(1, 1, false).baseline, c.baseline) << c.before;
        EXPECT_EQ(Calc(1, 2, false).baseline, 0);
    }
}

TEST_F(UserDiagramTest, YPresetAndMinutes) {
    Day(1, kToday, 8);
    EXPECT_EQ(Calc(0, 2, false).yAxis.max, 8);
    Day(1, kToday, 9);
    EXPECT_EQ(Calc(0, 2, false).yAxis.max, 16);
    rec.DayTime[1] = 29999;
    EXPECT_EQ(UserDiaValue(rec, 1, 1), 5);
    rec.DayRating[1] = 250;
    EXPECT_EQ(UserDiaValue(rec, 4, 1), 2);
}

TEST_F(UserDiagramTest, RunningTotalsStartAtTheLevelBeforeAndRunToToday) {
    Day(1, kToday - 100, 50);
    Day(2, kToday - 10, 80);
    const UserDiagram d = Calc(1, 2, false);
    EXPECT_EQ(d.series[0], 50);
    ASSERT_FALSE(d.shapes.empty());
    EXPECT_FALSE(d.shapes.front().bar);
    EXPECT_EQ(d.shapes.back().x2, d.x0 + int(d.series.size()) - 1);  // continued to today
}

}  // namespace
