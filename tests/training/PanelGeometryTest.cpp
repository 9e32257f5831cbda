// Rounding helpers and the placement of the info panel's three parts.
#include "training/services/PanelGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelGeometry, SnapsTwipsToWholePixelsByMode) {
    struct Case {
        float value;
        int16_t mode;
        int32_t expected;
    };
    for (const Case& c :
         {Case{100, 0, 105}, Case{100, -1, 90}, Case{100, 1, 105}, Case{105, 1, 105}, Case{97, 0, 90}, Case{0, 1, 0}}) {
        EXPECT_EQ(SnapTwipsX(c.value, c.mode), c.expected) << c.value << " mode " << c.mode;
        EXPECT_EQ(SnapTwipsY(c.value, c.mode), c.expected) << c.value << " mode " << c.mode;
    }
    // Fractions below a thousandth are dropped, not raised.
    EXPECT_EQ(RoundByMode(2.0005f, 1), 2);
    EXPECT_EQ(RoundByMode(2.5f, 0), 3);
    EXPECT_EQ(RoundByMode(-0.5f, -1), -1);
}

TEST(PanelGeometry, SplitsAlignmentCodes) {
    const int16_t hor[9] = {0, 2, 1, 0, 2, 1, 0, 2, 1};
    const int16_t ver[9] = {0, 0, 0, 2, 2, 2, 1, 1, 1};
    for (int16_t code = 0; code <= 8; ++code) {
        EXPECT_EQ(GetAlignHor(code), hor[code]) << code;
        EXPECT_EQ(GetAlignVer(code), ver[code]) << code;
    }
    EXPECT_EQ(GetAlignHor(5), 1);
    EXPECT_EQ(GetAlignVer(5), 2);
}

// A panel with a button block of 150 x 200 pixels and the statistics field of
// 173 x 120 pixels (all in twips).
PanelInput Panel(int16_t side, int32_t widthPixels, int32_t heightPixels) {
    PanelInput in;
    in.side = side;
    in.innerWidth = widthPixels * 15;
    in.innerHeight = heightPixels * 15;
    in.maxWidth = 1280 * 15;
    in.maxHeight = 1024 * 15;
    in.leastWidth = 36 * 15;
    in.leastHeight = 36 * 15;
    in.ctrlWidth = 150 * 15;
    in.ctrlHeight = 200 * 15;
    in.statWidth = 173 * 15;
    in.statHeight = 120 * 15;
    return in;
}

TEST(PanelGeometry, CentresTheUsedAreaInAWideWindow) {
    PanelInput in = Panel(3, 1600, 800);
    const PanelPlacement p = PlacePanelParts(in);
    ASSERT_TRUE(p.placed);
    EXPECT_EQ(p.area.Left, 160 * 15);
    // The panel stands at the right end of the 1280-pixel used area.
    EXPECT_EQ(p.stats.Left + p.stats.Width, (160 + 1280) * 15);
    EXPECT_EQ(p.area.Width, 1280 * 15 - 173 * 15);
}

TEST(PanelGeometry, TooNarrowAWindowPlacesNothing) {
    for (int16_t side : {0, 1, 2, 3}) {
        PanelInput in = Panel(side, side >= 2 ? 200 : 600, side >= 2 ? 600 : 100);
        const PanelPlacement p = PlacePanelParts(in);
        EXPECT_FALSE(p.placed) << side;
        EXPECT_EQ(p.area.Left + p.area.Top + p.area.Width + p.area.Height, 0) << side;
    }
}

TEST(PanelGeometry, OneColumnStacksTheBoxAsTallAsTheButtonsEightPixelsApart) {
    PanelInput in = Panel(2, 1000, 900);
    in.boxPos = 0;
    in.statPos = 0;
    const PanelPlacement p = PlacePanelParts(in);
    ASSERT_TRUE(p.placed);
    EXPECT_EQ(p.box.Height, in.ctrlHeight);
    EXPECT_EQ(p.box.Width, 173 * 15);
    // Order box, statistics, buttons; 8 pixels between them, centred in the height.
    EXPECT_EQ(p.stats.Top, p.box.Top + p.box.Height + 120);
    EXPECT_EQ(p.controls.Top, p.stats.Top + p.stats.Height + 120);
    const int32_t used = p.controls.Top + p.controls.Height - p.box.Top;
    EXPECT_EQ(p.box.Top, (900 * 15 - used) / 2);
    // Parts are centred across the column; the texts lie right of it.
    EXPECT_EQ(p.controls.Left, (173 - 150) * 15 / 2);
    EXPECT_EQ(p.area.Left, 173 * 15);
}

TEST(PanelGeometry, EnlargedBoxFallsBackToOneColumnWhenTooNarrow) {
    struct Case {
        int16_t statPos;
        bool controlsBeforeStats;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        PanelInput in = Panel(2, 173 + 36 + 100, 900);  // room for one column, not two
        in.boxPos = 1;
        in.statPos = c.statPos;
        const PanelPlacement p = PlacePanelParts(in);
        ASSERT_TRUE(p.placed) << c.statPos;
        EXPECT_EQ(p.box.Width, 173 * 15) << c.statPos;
        EXPECT_LT(p.box.Top, std::min(p.stats.Top, p.controls.Top)) << c.statPos;
        EXPECT_EQ(p.controls.Top < p.stats.Top, c.controlsBeforeStats) << c.statPos;
    }
    // With room for two columns the box spans both, statistics and buttons side by side.
    PanelInput in = Panel(2, 1200, 900);
    in.boxPos = 1;
    const PanelPlacement p = PlacePanelParts(in);
    ASSERT_TRUE(p.placed);
    EXPECT_EQ(p.box.Width, std::max(2 * 173 * 15, 120 + 173 * 15 + 150 * 15));
    EXPECT_EQ(p.stats.Top, p.controls.Top);
    EXPECT_NE(p.stats.Left, p.controls.Left);
}

TEST(PanelGeometry, RowPanelAtTheBottomLeavesTheTextsAbove) {
    PanelInput in = Panel(1, 1200, 800);
    const PanelPlacement p = PlacePanelParts(in);
    ASSERT_TRUE(p.placed);
    EXPECT_EQ(p.area.Top, 0);
    EXPECT_EQ(p.area.Height, 800 * 15 - 200 * 15);
    EXPECT_EQ(p.controls.Top, 800 * 15 - 200 * 15);
    EXPECT_EQ(p.box.Top, p.controls.Top);
}

}  // namespace
