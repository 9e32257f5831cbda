// Statistics diagrams: presets read and fitted to a picture, x and y labels,
// ticks drawn only on the axis, smoothing into bumps, and axes that cannot be
// drawn (no length, bump without width) left alone.
#include "training/services/StatDiagrams.h"

#include "core/text/NumberRules.h"
#include "core/settings/ProgramData.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "training/evaluate/EvalHistogram.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

TEST(StatDiagrams, PresetsAreReadAndFittedToThePicture) {
    DiaPresets presets;
    SetDiaAxes(presets);
    const DiaAxisRec& k0 = presets.X[0][1];
    EXPECT_FLOAT_EQ(k0.min, -0.5f);
    EXPECT_FLOAT_EQ(k0.max, 2.5f);
    EXPECT_EQ(k0.left, -10);  // left comes before right in the text
    EXPECT_EQ(k0.right, 10);
    EXPECT_FLOAT_EQ(presets.X[2][2].minorStart, -3);
    EXPECT_FLOAT_EQ(presets.X[1][10].labelStep, 20000);
    EXPECT_FLOAT_EQ(presets.Y[2][32].max, 1e10f);
    EXPECT_EQ(presets.XCount[2], 4);

    PictureBox pic;
    pic.resize(200, 100);
    FitDiaToPic(presets, 0, &pic);
    EXPECT_EQ(presets.X[0][1].length, 170);
    EXPECT_EQ(presets.X[0][1].left, -17);  // per cent of the length
    EXPECT_EQ(presets.X[0][1].right, 17);
    EXPECT_EQ(presets.Y[0][5].length, 80);
    FitDiaToPic(presets, 2, &pic);
    EXPECT_EQ(presets.X[2][1].length, 166);
    EXPECT_EQ(presets.X[2][1].right, 8);  // per mille for days
}

TEST(StatDiagrams, Labels) {
    struct Y {
        int64_t value;
        const char* label;
    };
    const Y ys[] = {{2000000, "2 M"},       {10000, "10 T"}, {2500000, "2500 T"}, {5000, "5000"},
                    {1000000000, "1000 M"}, {25000, "25 T"}, {1000, "1000"},      {0, "0"}};
    for (const Y& y : ys) EXPECT_EQ(DiaYLabel(y.value), y.label) << y.value;
    EXPECT_EQ(DiaXLabel(0, 20, 23.5), "20%");
    EXPECT_EQ(DiaXLabel(1, 1250, 2350), "12");
    const QDate today = DayNumberToDate(TodayDayNumber());
    EXPECT_EQ(DiaXLabel(2, 7, 7.5), QStringLiteral("%1.%2.").arg(today.day()).arg(today.month()));
    const QDate weekAgo = today.addDays(-7);
    EXPECT_EQ(DiaXLabel(2, 0, 7.5), QStringLiteral("%1.%2.").arg(weekAgo.day()).arg(weekAgo.month()));
}

TEST(StatDiagrams, TicksStopAtTheEndOfTheAxis) {
    DiaPresets presets;
    SetDiaAxes(presets);
    PictureBox pic;
    pic.resize(200, 100);
    pic.SetBackColor(0xFFFFFF);
    FitDiaToPic(presets, 0, &pic);
    DiaAxisRec x = presets.X[0][1];  // -0.5 .. 2.5, ticks at 0, 1, 2
    x.scale = (x.max - x.min) / x.length;
    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors[clrEvalAxes] = 0; });  // black
    DrawDiaXAxis(0, &pic, x, 0, 40);
    const QImage& img = pic.Image();
    for (int p : {28, 85, 142}) EXPECT_EQ(img.pixel(p, 44), qRgb(0, 0, 0)) << p;
    EXPECT_EQ(img.pixel(198, 44), qRgb(255, 255, 255)) << "the tick of 3 lies beyond the axis";
    EXPECT_EQ(img.pixel(170, 41), qRgb(0, 0, 0)) << "the axis line reaches its length";
}

// The evaluation's error axis ends at 105 %: the "100%" label under the last tick
// lies partly beyond the picture's right edge unless it is moved inside.
TEST(StatDiagrams, EndLabelOfTheErrorAxisIsNotCut) {
    for (const int width : {160, 250, 400}) {
        SCOPED_TRACE(width);
        PictureBox pic;
        pic.resize(width, 120);
        pic.SetBackColor(0xFFFFFF);
        pic.SetForeColor(0);
        const int y0 = 60;
        DrawDiaXAxis(0, &pic, EvalErrorAxis(width), int(std::lround(0.15 * width)), y0);
        const QImage& img = pic.Image();
        int last = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = y0 + 12; y < img.height(); ++y)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) last = std::max(last, x);
        ASSERT_GE(last, width - 40) << "the end label is drawn near the right edge";
        EXPECT_LT(last, width - 1) << "the end label reaches the edge: cut";
    }
}

TEST(StatDiagrams, SmoothingMakesBumpsThatAddUp) {
    DiaAxisRec x;
    x.length = 40;
    x.left = -4;
    x.right = 4;
    std::vector<int32_t> s(41, 0);
    s[10] = 1000;
    SmoothDiaSeries(s, x);
    EXPECT_EQ(s[6], 0);
    EXPECT_EQ(s[10], 1000);
    EXPECT_EQ(s[14], 0);
    EXPECT_EQ(s[8], 500);
    EXPECT_EQ(s[12], 500);
    EXPECT_EQ(s[5], 0);
    EXPECT_EQ(s[15], 0);
    // Two values close together add up where their bumps overlap (each step of
    // the sum is rounded: 85.36 + 85.36 gives 170).
    s.assign(41, 0);
    s[10] = 100;
    s[12] = 100;
    SmoothDiaSeries(s, x);
    EXPECT_EQ(s[11], 170);
}

TEST(StatDiagrams, AxesThatCannotBeDrawnAreLeftAlone) {
    PictureBox pic;
    pic.resize(50, 50);
    pic.SetBackColor(0xFFFFFF);
    DiaAxisRec x;  // length 0, scale 0
    const DiaAxisRec y;
    DrawDiaXAxis(0, &pic, x, 5, 5);
    DrawDiaYAxis(&pic, y, x, 5, 45, 0);
    EXPECT_EQ(pic.Image().pixel(5, 6), qRgb(255, 255, 255));
    x.length = 20;
    x.left = x.right = 0;  // a bump without width
    std::vector<int32_t> s(21, 7);
    SmoothDiaSeries(s, x);
    EXPECT_EQ(s[3], 7);
}

}  // namespace
