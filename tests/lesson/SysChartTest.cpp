#include "lesson/InfoPanel.h"
#include "core/settings/TrainTypes.h"
#include "lesson/SysChart.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SysRec.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "support/TestLesson.h"
#include "core/settings/Session.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int32_t kBack = 0x00C000;       // green, unlike any chart colour
constexpr int32_t kLabel = 0x0000FF;      // red labels
constexpr int32_t kCardFront = 0x000080;  // dark red card fronts
constexpr int32_t kCardTop = 0xFFFFFF;

int32_t PixelAt(PictureBox& box, int x, int y) { return PictureBox::FromQColor(QColor(box.Image().pixel(x, y))); }

// A system with n query boxes and standard arrows.
SysRec StandardSys(int n) {
    SysRec s;
    s.Name = "Test";
    s.BoxCount = n;
    for (int i = 1; i <= n; ++i) {
        s.RightDelay[i] = 10.0f * i;
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongDelay[i] = 10;
        s.WrongTarget[i] = int16_t(std::max(i - 1, 1));
    }
    return s;
}

class SysChart : public ::testing::Test {
protected:
    TestLesson lesson;
    // The colour scheme the chart draws with, put back after the test.
    ProgramDataScope scheme_{[](ProgramData& d) {
        ColorTable& colors = d.Tables.Colors;
        colors = DefaultColors();
        colors[clrSysTextNormal] = kLabel;
        for (int v = 0; v < 3; ++v) {
            colors[CardFaceSlot(kFaceFront, v)] = kCardFront;
            colors[CardFaceSlot(kFaceTop, v)] = kCardTop;
        }
    }};
    void SetUp() override {
        ClearProgramOptions();
        lesson->UnitSys[0] = StandardSys(5);
        lesson->BoxCount = {};
    }
    // The chart state the drawing keeps, one per test.
    SysChartState chart;

    std::unique_ptr<PictureBox> Picture(int w, int h) {
        auto pic = std::make_unique<PictureBox>();
        pic->SetScaleMode(vbPixels);
        pic->resize(w, h);
        SetShowFont(pic.get(), FontSpec{"Arial", 0, 8});
        pic->SetBackColor(kBack);
        pic->show();
        return pic;
    }

    // Columns [first, last] with label ink in the label band between x1 and x2.
    std::pair<int, int> LabelInk(PictureBox& pic, int x1, int x2) {
        const SysChartLayout& l = chart.Layout;
        int first = -1, last = -1;
        for (int x = std::max(x1, 0); x <= std::min(x2, pic.width() - 1); ++x)
            for (int y = l.Y1 + 1; y < pic.height(); ++y)
                if (PixelAt(pic, x, y) != kBack) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
};

TEST_F(SysChart, LayoutOfAFiveBoxSystemIn400By150) {
    CalcSysChartLayout(chart, lesson->UnitSys[0], 0, 400, 150, 13);
    const SysChartLayout& l = chart.Layout;
    EXPECT_NEAR(l.Unit, 40.62, 0.005);
    EXPECT_EQ(l.BoxWidth, 40);
    EXPECT_EQ(l.FrontHeight, 10);
    EXPECT_EQ(l.Dx, 12);
    EXPECT_EQ(l.Dy, 20);
    EXPECT_EQ(l.Spacing, 57);
    EXPECT_EQ(l.CardWidth, 30);
    EXPECT_EQ(l.CardThick, 2);
    EXPECT_EQ(l.Cdx, 9);
    EXPECT_EQ(l.Cdy, 15);
    EXPECT_EQ(l.CardStep, 3);
    EXPECT_EQ(l.Ox, -7);
    EXPECT_EQ(l.Oy, -2);
    EXPECT_EQ(l.StackX(0), 10);
    EXPECT_EQ(l.StackY, 106);
    EXPECT_EQ(l.MostCards, 31);
    EXPECT_EQ(l.LabelRow, 136);
    EXPECT_EQ(chart.Layout.Role(0), 0);
    EXPECT_EQ(chart.Layout.Role(5), 1);
    EXPECT_EQ(chart.Layout.Role(6), 2);
}

TEST_F(SysChart, LayoutIgnoresABoxCountOutsideTheArrays) {
    lesson->UnitSys[0].BoxCount = 40;  // from a damaged file
    CalcSysChartLayout(chart, lesson->UnitSys[0], 0, 400, 150, 13);
    EXPECT_EQ(chart.Layout.BoxCount, 16);
    EXPECT_EQ(chart.Layout.Role(17), 2);
}

TEST_F(SysChart, ChartDrawsBoxesAndTheHighlightMarksBoxOneForBoxZero) {
    auto pic = Picture(400, 150);
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    const SysChartLayout& l = chart.Layout;
    // The middle of a box front.
    auto frontPixel = [&](int box) {
        return PixelAt(*pic, l.StackX(box) + l.Ox + l.Dx + l.BoxWidth / 2, l.StackY + l.Oy + l.Dy + l.FrontHeight / 2);
    };
    auto topPixel = [&](int box) {
        return PixelAt(*pic, l.StackX(box) + l.Ox + l.Dx / 2 + l.BoxWidth / 2, l.StackY + l.Oy + l.Dy / 2);
    };
    EXPECT_EQ(topPixel(0), SchemeColors()[clrBoxTop0]);
    EXPECT_EQ(topPixel(3), SchemeColors()[clrBoxTop1]);
    EXPECT_EQ(topPixel(6), SchemeColors()[clrBoxTop2]);
    EXPECT_EQ(frontPixel(1), SchemeColors()[clrBoxFront1]);

    int box = 0;
    MarkSysBox(chart.Layout, box, true, pic.get());
    EXPECT_EQ(box, 1);
    EXPECT_EQ(frontPixel(1), SchemeColors()[clrSysBoxHighlight]);
    EXPECT_EQ(frontPixel(2), SchemeColors()[clrBoxFront1]);
    MarkSysBox(chart.Layout, box, false, pic.get());
    EXPECT_EQ(frontPixel(1), SchemeColors()[clrBoxFront1]);
}

TEST_F(SysChart, AStackCutAboveTheMostCardsShowsAGap) {
    // A picture whose card area holds exactly 10 cards.
    auto pic = Picture(400, 150);
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    const int h = 150 - (chart.Layout.MostCards - 10) * chart.Layout.CardStep;
    pic = Picture(400, h);
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    const SysChartLayout& l = chart.Layout;
    ASSERT_EQ(l.MostCards, 10);

    struct Case {
        int32_t count;
        std::vector<int> shown;
    };
    const Case cases[] = {{12, {1, 2, 3, 4, 5, 8, 9, 10}}, {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {3, {1, 2, 3}}};
    for (int box = 1; box <= 3; ++box) {
        const Case& c = cases[box - 1];
        DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), box, c.count);
        EXPECT_EQ(chart.BoxDrawn[0][box], c.count);
        // The front edge of card k shows where card k lies; a missing card shows
        // the top of the card below it there.
        for (int k = 1; k <= 10; ++k) {
            const bool drawn = std::find(c.shown.begin(), c.shown.end(), k) != c.shown.end();
            const int32_t px = PixelAt(*pic, l.StackX(box) + l.Cdx + l.CardWidth / 2, l.CardY(k) + l.Cdy);
            if (drawn) EXPECT_EQ(px, kCardFront) << "count " << c.count << " card " << k;
            else EXPECT_NE(px, kCardFront) << "count " << c.count << " card " << k;
        }
    }
}

TEST_F(SysChart, UpdateLowersAndRaisesAStackAndZeroLeavesTheBareBox) {
    auto pic = Picture(400, 150);
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    const SysChartLayout& l = chart.Layout;
    const int x = l.StackX(2) + l.Cdx + l.CardWidth / 2;
    DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), 2, 8);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(8) + l.Cdy), kCardFront);
    UpdateSysBoxCards(chart, CurrentSession().Opts, lesson->UnitSys[0], 0, pic.get(), 2, 3, false);
    EXPECT_EQ(chart.BoxDrawn[0][2], 3);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(3) + l.Cdy), kCardFront);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(8) + 2), kBack);
    // Only the number: the stack and the count drawn before stay.
    UpdateSysBoxCards(chart, CurrentSession().Opts, lesson->UnitSys[0], 0, pic.get(), 2, 20, true);
    EXPECT_EQ(chart.BoxDrawn[0][2], 3);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(8) + 2), kBack);
    UpdateSysBoxCards(chart, CurrentSession().Opts, lesson->UnitSys[0], 0, pic.get(), 2, 6, false);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(6) + l.Cdy), kCardFront);
    UpdateSysBoxCards(chart, CurrentSession().Opts, lesson->UnitSys[0], 0, pic.get(), 2, 0, false);
    // The bare box: its top shows where the first card lay.
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(1) + l.Cdy), SchemeColors()[clrBoxTop1]);
    EXPECT_EQ(PixelAt(*pic, x, l.CardY(1) + l.Oy - 2), kBack);
    EXPECT_EQ(PixelAt(*pic, l.StackX(2) + l.Ox + l.Dx + l.BoxWidth / 2, l.StackY + l.Oy + l.Dy + 1),
              SchemeColors()[clrBoxFront1]);
}

// The lesson chart is updated for every entry asked: boxes whose count did not change
// are left alone, also when a box was marked and unmarked in between, but a picture
// cleared since the last update gets its stacks again.
TEST_F(SysChart, LessonChartUpdateKeepsUnchangedStacksAndRedrawsAClearedPicture) {
    auto pic = Picture(400, 150);
    const auto counts = std::array<int32_t, 7>{0, 2, 1, 3, 0, 0, 0};
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 0);
    CurrentLesson().Opts().SetLong(Opt_UnitLearned, 0);
    for (int b = 1; b <= 5; ++b) lesson->BoxCount[0][size_t(b)] = counts[size_t(b)];
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    DrawLessonBoxes(chart, *lesson, CurrentSession().Opts, pic.get(), nullptr, false);
    // The stacks and counts, above the labels (a label drawn again is darker at its edges).
    const SysChartLayout& l = chart.Layout;
    auto stacks = [&] { return pic->Image().copy(0, 0, pic->Image().width(), int(l.LabelRow)); };
    const QImage fresh = stacks();

    int box = 2;
    MarkSysBox(chart.Layout, box, true, pic.get());
    MarkSysBox(chart.Layout, box, false, pic.get());
    DrawLessonBoxes(chart, *lesson, CurrentSession().Opts, pic.get(), nullptr, false);
    EXPECT_EQ(stacks(), fresh);

    pic->Cls();
    DrawLessonBoxes(chart, *lesson, CurrentSession().Opts, pic.get(), nullptr, false);
    for (int b = 1; b <= 3; ++b)
        EXPECT_EQ(PixelAt(*pic, l.StackX(b) + l.Cdx + l.CardWidth / 2, l.CardY(counts[size_t(b)]) + l.Cdy), kCardFront)
            << "box " << b;
}

TEST_F(SysChart, CountsArePrintedOnlyWhenShownAndAboveZero) {
    auto pic = Picture(400, 150);
    const SysChartLayout& l = chart.Layout;
    auto countInk = [&](int box) {
        int ink = 0;
        for (int x = l.StackX(box) - 5; x < l.StackX(box) + l.CardWidth + 5; ++x)
            for (int y = 1; y < 1 + l.TextHeight; ++y) ink += PixelAt(*pic, x, y) != kBack;
        return ink;
    };
    CurrentSession().Opts.SetBool(Opt_BoxShowNums, true);
    DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
    DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), 1, 7);
    DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), 2, 0);
    EXPECT_GT(countInk(1), 0);
    EXPECT_EQ(countInk(2), 0);
    UpdateSysBoxCards(chart, CurrentSession().Opts, lesson->UnitSys[0], 0, pic.get(), 1, 0, true);
    EXPECT_EQ(countInk(1), 0);
    CurrentSession().Opts.SetBool(Opt_BoxShowNums, false);
    DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), 3, 7);
    EXPECT_EQ(countInk(3), 0);
}

// Five-digit counts in a narrow chart: every count stays whole inside the picture
// and inside its own cell (the part that a changed count clears).
TEST_F(SysChart, FiveDigitCountsFitTheirCellsAndThePicture) {
    CurrentSession().Opts.SetBool(Opt_BoxShowNums, true);
    for (const int width : {150, 220, 400}) {
        SCOPED_TRACE(width);
        auto pic = Picture(width, 150);
        DrawSysChart(chart, lesson->UnitSys[0], 0, pic.get(), false);
        const SysChartLayout& l = chart.Layout;
        for (int box = 0; box <= l.BoxCount + 1; ++box) {
            SCOPED_TRACE(box);
            pic->Cls();
            DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic.get(), box, 19999);
            int first = -1, last = -1;
            for (int x = 0; x < pic->width(); ++x)
                for (int y = 0; y < 1 + l.TextHeight && y < l.Y0; ++y)
                    if (PixelAt(*pic, x, y) != kBack) {
                        if (first < 0) first = x;
                        last = x;
                    }
            ASSERT_GE(first, 0);
            EXPECT_GT(first, 0);                // not cut at the left edge
            EXPECT_LT(last, pic->width() - 1);  // nor at the right one
            const double cellLeft = l.StackX(box) + (l.CardWidth - l.Spacing) / 2.0;
            EXPECT_GE(first, std::floor(std::max(cellLeft, 0.0)));
            EXPECT_LE(last, std::ceil(cellLeft + l.Spacing));
        }
    }
}

TEST_F(SysChart, NarrowPictureLabelsStockAndLearnedBoxShort) {
    auto wide = Picture(400, 150);
    DrawSysChart(chart, lesson->UnitSys[0], 0, wide.get(), false);
    const int wideSpacing = chart.Layout.Spacing;
    const auto [wFirst, wLast] = LabelInk(*wide, 0, 3 + wideSpacing - 1);
    ASSERT_GE(wFirst, 0);
    const int vorratWidth = wLast - wFirst + 1;

    auto narrow = Picture(150, 150);
    DrawSysChart(chart, lesson->UnitSys[0], 0, narrow.get(), false);
    const SysChartLayout& l = chart.Layout;
    ASSERT_LT(l.Spacing, vorratWidth);
    const auto [sFirst, sLast] = LabelInk(*narrow, 0, 3 + l.Spacing - 1);
    ASSERT_GE(sFirst, 0);
    EXPECT_LE(sLast - sFirst + 1, l.Spacing);
    const int g = l.BoxCount + 1;
    const auto [gFirst, gLast] = LabelInk(*narrow, 3 + g * l.Spacing, narrow->width() - 1);
    ASSERT_GE(gFirst, 0);
    EXPECT_LE(gLast - gFirst + 1, l.Spacing);
}

// --- Card moves ---

class CardMove : public SysChart {
protected:
    void SetUp() override {
        SysChart::SetUp();
        Prepare();
    }
    // A chart with two stacks, the animation on and a clock that the test moves.
    void Prepare() {
        clockCalls_ = 0;
        now_ = 0;
        CurrentSession().Opts.SetBool(Opt_BoxAnim, true);
        CurrentSession().Opts.SetSng(Opt_BoxAnimLen, 100);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        chart.MoveClock = [this] {
            ++clockCalls_;
            return now_ += step_;
        };
        pic_ = Picture(400, 150);
        DrawSysChart(chart, lesson->UnitSys[0], 0, pic_.get(), false);
        lesson->BoxCount[0][1] = 4;
        lesson->BoxCount[0][2] = 2;
        for (int b = 1; b <= 2; ++b)
            DrawSysBoxCards(chart, CurrentSession().Opts, 0, pic_.get(), b, lesson->BoxCount[0][b]);
    }
    std::unique_ptr<PictureBox> pic_;
    double now_ = 0, step_ = 25;
    int clockCalls_ = 0;
};

TEST_F(CardMove, NothingIsDrawnWhenTheMoveDoesNotAnimate) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int from, to;
    };
    const Case cases[] = {
        {"equal boxes", [] {}, 2, 2},
        {"animation off", [] { CurrentSession().Opts.SetBool(Opt_BoxAnim, false); }, 1, 2},
        {"hidden picture", [this] { pic_->hide(); }, 1, 2},
        {"superlearning", [] { CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingSuper); }, 1, 2},
        {"duration 0", [] { CurrentSession().Opts.SetSng(Opt_BoxAnimLen, 0); }, 1, 2},
        {"negative duration", [] { CurrentSession().Opts.SetSng(Opt_BoxAnimLen, -5); }, 1, 2},
    };
    for (const Case& c : cases) {
        Prepare();
        c.set();
        const QImage before = pic_->Image().copy();
        AnimateCardMove(chart, lesson->Opts(), CurrentSession().Opts, lesson->BoxCount[0], 0, pic_.get(), c.from, c.to,
                        1, false);
        EXPECT_EQ(pic_->Image(), before) << c.what;
        EXPECT_EQ(clockCalls_, 0) << c.what;
    }
}

TEST_F(CardMove, TheMoveTakesItsDurationDividedBySpeedAndEndsOnTheDestination) {
    AnimateCardMove(chart, lesson->Opts(), CurrentSession().Opts, lesson->BoxCount[0], 0, pic_.get(), 1, 2, 1, false);
    // The start time, then one reading per frame until 100 hundredths have passed.
    EXPECT_EQ(clockCalls_, 1 + 4);
    const SysChartLayout& l = chart.Layout;
    // The card lies on top of the destination's two cards; the source's top card is gone.
    EXPECT_EQ(PixelAt(*pic_, l.StackX(2) + l.Cdx + l.CardWidth / 2, l.CardY(3) + l.Cdy), kCardFront);
    EXPECT_NE(PixelAt(*pic_, l.StackX(1) + l.Cdx + l.CardWidth / 2, l.CardY(4) + l.Cdy), kCardFront);
    EXPECT_EQ(PixelAt(*pic_, l.StackX(1) + l.Cdx + l.CardWidth / 2, l.CardY(3) + l.Cdy), kCardFront);

    clockCalls_ = 0;
    AnimateCardMove(chart, lesson->Opts(), CurrentSession().Opts, lesson->BoxCount[0], 0, pic_.get(), 2, 1, 0,
                    false);  // speed 0 counts as 1
    EXPECT_EQ(clockCalls_, 1 + 4);
    clockCalls_ = 0;
    AnimateCardMove(chart, lesson->Opts(), CurrentSession().Opts, lesson->BoxCount[0], 0, pic_.get(), 1, 2, 2, false);
    EXPECT_EQ(clockCalls_, 1 + 2);
}

TEST_F(CardMove, AClockThatGoesBackEndsTheMoveAtOnce) {
    step_ = -300;  // e.g. a day clock passing midnight
    AnimateCardMove(chart, lesson->Opts(), CurrentSession().Opts, lesson->BoxCount[0], 0, pic_.get(), 1, 2, 1, false);
    EXPECT_EQ(clockCalls_, 2);
}

TEST_F(CardMove, ArcBetweenNeighboursRunsThroughTheApexAndLongArcsClearTheStacksBetween) {
    const SysChartLayout& l = chart.Layout;
    std::array<int32_t, kSysChartBoxes> counts{};
    counts[1] = 2;
    counts[2] = 5;
    const CardMoveArc near = CalcCardMoveArc(l, counts, 1, 2);
    const float cw = float(l.Cdx + l.CardWidth), ch = float(l.Cdy + l.CardThick);
    // Source lower than destination: the apex lies before the destination.
    const float xm = near.X2 - cw, ym = near.Y2 - ch - float(l.Cdy);
    EXPECT_NEAR(near.A * xm * xm + near.B * xm + near.C, ym, 0.05);
    EXPECT_NEAR(near.A * near.X1 * near.X1 + near.B * near.X1 + near.C, near.Y1, 0.05);

    counts = {};
    counts[1] = 1;
    counts[2] = 25;  // a tall stack between
    counts[3] = 30;
    const CardMoveArc over = CalcCardMoveArc(l, counts, 1, 4);
    for (int j = 2; j <= 3; ++j) {
        const float top = float(l.StackY - counts[j] * l.CardStep);
        for (float x : {float(l.StackX(j)) - cw, float(l.StackX(j)) + cw})
            EXPECT_LE(over.A * x * x + over.B * x + over.C, top - ch) << "box " << j;
    }
}

}  // namespace
