#include "core/window/SysColors.h"

#include "core/settings/ProgramData.h"
#include "core/window/ColorScheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

// Sets a palette with known colours for the test and puts the old one back after.
class KnownPalette : public testing::Test {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QPalette p = saved_;
        p.setColor(QPalette::Active, QPalette::Button, QColor(11, 12, 13));
        p.setColor(QPalette::Active, QPalette::Base, QColor(21, 22, 23));
        p.setColor(QPalette::Active, QPalette::Text, QColor(31, 32, 33));
        p.setColor(QPalette::Active, QPalette::Highlight, QColor(41, 42, 43));
        p.setColor(QPalette::Active, QPalette::HighlightedText, QColor(51, 52, 53));
        p.setColor(QPalette::Active, QPalette::ButtonText, QColor(61, 62, 63));
        QApplication::setPalette(p);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

}  // namespace

TEST_F(KnownPalette, GetRgbColorResolvesSystemColours) {
    struct Case {
        int32_t colour;
        int32_t expected;
    };
    const Case cases[] = {
        {0xFF, 0xFF},  // plain colours stay
        {0, 0},
        {0xFFFFFF, 0xFFFFFF},
        {kSysButtonFace, RgbColor(11, 12, 13)},
        {kSysWindow, RgbColor(21, 22, 23)},
        {kSysWindowText, RgbColor(31, 32, 33)},
        {kSysHighlight, RgbColor(41, 42, 43)},
        {kSysHighlightText, RgbColor(51, 52, 53)},
        {kSysButtonText, RgbColor(61, 62, 63)},
        // Nothing to convert: no such system colour, or no colour at all.
        {SysColor(25), 0},
        {SysColor(99), 0},
        {0x01000000, 0},
        {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetRgbColor(c.colour), c.expected) << std::hex << c.colour;
}

TEST(MapSysColor, SchemeDefaultsReplaceTheWindowColours) {
    struct Case {
        int32_t colour;
        bool buttonMode;
        int32_t expected;
    };
    const Case cases[] = {
        {kSysWindow, false, RgbColor(246, 243, 233)},
        {kSysWindowText, false, RgbColor(0, 0, 0)},
        {kSysHighlight, false, RgbColor(87, 132, 223)},
        {kSysHighlightText, false, RgbColor(255, 255, 255)},
        {kSysButtonFace, false, RgbColor(237, 232, 213)},
        {kSysButtonText, false, RgbColor(0, 0, 0)},
        {kSysHighlight, true, RgbColor(237, 232, 213)},
        {kSysButtonFace, true, RgbColor(227, 220, 190)},
        // Button mode maps only highlight and button face.
        {kSysWindow, true, kSysWindow},
        {kSysButtonText, true, kSysButtonText},
        // Plain colours and other system colours come back unchanged.
        {255, false, 255},
        {255, true, 255},
        {SysColor(17), false, SysColor(17)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSysColor(c.colour, c.buttonMode), c.expected) << std::hex << c.colour << " " << c.buttonMode;
}

TEST(MapSysColor, SlotHoldingASystemColourIsNotMappedAgain) {
    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors[clrInputBack] = kSysButtonFace; });
    EXPECT_EQ(MapSysColor(kSysWindow, false), kSysButtonFace);
}
