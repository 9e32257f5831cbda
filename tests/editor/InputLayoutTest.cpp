// The input page's panel geometry at 15 twips per pixel.
#include "editor/model/InputLayout.h"

#include "core/text/Units.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class InputLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        if (PixToTwipsX(1) != 15 || PixToTwipsY(1) != 15) GTEST_SKIP() << "the screen is not at 15 twips per pixel";
    }
};

TEST_F(InputLayoutTest, BoxHeightAndPitchFollowTheFactor) {
    const struct {
        float factor;
        int32_t height, pitch;
    } cases[] = {{1.0f, 360, 375}, {1.2f, 435, 450}, {0.5f, 180, 195}, {5.0f, 1800, 1815}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineBoxHeight(c.factor), c.height) << c.factor;
        EXPECT_EQ(LinePitch(c.factor), c.pitch) << c.factor;
    }
}

// A line factor from a damaged file is kept in its range: never a box 0 pixels
// high, never a height that does not fit a Long.
TEST_F(InputLayoutTest, FactorsOutsideTheirRangeGiveBoxesOfTheNearestLimit) {
    const struct {
        float factor;
        int32_t height;
    } cases[] = {{1e30f, 1800},
                 {std::numeric_limits<float>::infinity(), 1800},
                 {0.0f, 180},
                 {-3.0f, 180},
                 {std::numeric_limits<float>::quiet_NaN(), 360}};
    for (const auto& c : cases) EXPECT_EQ(LineBoxHeight(c.factor), c.height) << c.factor;
    EXPECT_EQ(ArrangeRowPanel(false, 1, 4980, 4000, 1e30f).BoxHeight, 1800);
    EXPECT_FLOAT_EQ(BoundedFactor(1e30f, kFontFactorMin, kFontFactorMax), 5.0f);
    EXPECT_FLOAT_EQ(BoundedFactor(0.0f, kFontFactorMin, kFontFactorMax), 0.2f);
}

TEST_F(InputLayoutTest, RowsFitTheHeightBetweenOneAndTheMaximum) {
    const RowPanelLayout five = ArrangeRowPanel(false, 1, 4980, 300 + 5 * 375 + 60, 1.0f);
    EXPECT_EQ(five.Rows.Shown, 5);
    EXPECT_EQ(five.Rows.Existing, 5);
    EXPECT_EQ(five.PanelHeight, five.RowTops[4] + 360 + 150);
    EXPECT_EQ(five.BoxWidth, 4980 - 136 * 15);
    EXPECT_EQ(five.ScrollLeft, 4980 - 25 * 15);
    const RowPanelLayout many = ArrangeRowPanel(false, 1, 4980, 20000, 1.0f);
    EXPECT_EQ(many.Rows.Shown, kMaxLineRows);
    EXPECT_LT(many.PanelHeight, 20000);
    EXPECT_EQ(ArrangeRowPanel(true, 1, 4980, 20000, 1.0f).Rows.Shown, kMaxInfoRows);
    // Existing rows stay when fewer fit; none is created when more fit again.
    const RowFit three = FitRows(8, 300, 360, 375, 60, 8, 300 + 3 * 375 + 60);
    EXPECT_EQ(three.Existing, 8);
    EXPECT_EQ(three.Shown, 3);
    const RowFit six = FitRows(8, 300, 360, 375, 60, 8, 300 + 6 * 375 + 60);
    EXPECT_EQ(six.Existing, 8);
    EXPECT_EQ(six.Shown, 6);
    // Too small for one row: row 1 shows and the panel grows to hold it.
    const RowPanelLayout tiny = ArrangeRowPanel(false, 1, 4980, 100, 1.0f);
    EXPECT_EQ(tiny.Rows.Shown, 1);
    EXPECT_EQ(tiny.PanelHeight, 300 + 360 + 150);
    const RowPanelLayout info = ArrangeRowPanel(true, 1, 4980, 300 + 2 * 375 + 400, 1.0f);
    EXPECT_EQ(info.PageBarTop, info.RowTops[size_t(info.Rows.Shown - 1)] + 360 + 90);
    EXPECT_EQ(info.ScrollHeight, info.PageBarTop + kPageBarHeight - kRow1Top);
}

TEST_F(InputLayoutTest, PanelsReachNoLowerThanTheLayoutRectangle) {
    EXPECT_EQ(ClipPanelHeight(1000, 5000, 0, 4000), 3000);
    EXPECT_EQ(ClipPanelHeight(1000, 2000, 0, 4000), 2000);
}

TEST_F(InputLayoutTest, MediaSlotsCategoryCombosAndPreview) {
    const MediaLayout m1 = ArrangeMediaPanel(1, 4980);
    EXPECT_EQ(m1.Column, 2265);
    EXPECT_EQ(m1.PictureLeft, 2325);
    EXPECT_EQ(m1.BoxLeft, 2685);
    EXPECT_EQ(m1.BoxWidth, 1815);
    EXPECT_EQ(m1.WideBoxWidth, 4080);
    const MediaLayout m2 = ArrangeMediaPanel(2, 4980);
    EXPECT_EQ(m2.Column, 2250);
    EXPECT_EQ(m2.PictureLeft, 2370);
    EXPECT_EQ(m2.BoxLeft, 2670);
    EXPECT_EQ(m2.BoxWidth, 1800);
    EXPECT_EQ(m2.WideBoxWidth, 4050);
    const CatLayout wide = ArrangeCatPanel(9930);
    EXPECT_EQ(wide.NameWidth, 1500);
    EXPECT_EQ(wide.ValueLeft, 1635);
    EXPECT_EQ(wide.ValueWidth, 7950);
    const CatLayout narrow = ArrangeCatPanel(3000);
    EXPECT_EQ(narrow.NameWidth, 840);
    EXPECT_EQ(narrow.ValueLeft, 975);
    EXPECT_EQ(narrow.ValueWidth, 1680);
    const PreviewLayout p = ArrangePreviewPanel(4980, 2000);
    EXPECT_EQ(p.PictureWidth, 4980 - 240);
    EXPECT_EQ(p.PictureHeight, 2000 - 420);
    EXPECT_EQ(p.ScrollLeft, 120 + p.PictureWidth - 195);
}

}  // namespace
