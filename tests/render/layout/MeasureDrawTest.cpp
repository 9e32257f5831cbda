// What the layout measures is what the font module draws: every text fragment's
// extent equals the advance drawn for its text, also for right-to-left fragments
// (measured in reading order, drawn reversed) and for a legacy Hebrew font.
#include "LayoutFixture.h"

#include "platform/PictureBox.h"
#include "platform/Win1252.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"

#include <QPainter>

using namespace layouttest;

TEST_F(LayoutTest, FragmentExtentsEqualTheAdvancesTheFontModuleDraws) {
    RegisterProgramFonts(ShippedDataDir());
    styles_[4].FontName = "bwhebb";  // right-to-left, bold, in a legacy glyph font
    for (int16_t step : {-2, 0, 3}) {
        SetRuns(
            1,
            {{"Der Hund "}, {"bellt", 2}, {" laut und lange im Garten, "}, {"lwøf ;rEb", 4}, {" yrIf$ ", 3}, {"kurz"}});
        const SlotLayout& l = Lay(1, 260, 10000, 0, 0, 1, false, step);
        ASSERT_GT(l.Bands.Count(), 1);
        QImage& image = frmTest::Default().picDummy->Image();
        QPainter painter(&image);
        int backwards = 0;
        for (const FragmentRec& f : l.Fragments) {
            if (f.Text.isEmpty()) continue;
            backwards += f.Font.Backwards;
            const double drawn = DrawText(painter, SpecOf(f.Font), f.Text, QPointF(f.X, f.Y), {}, CodeOrder::Drawn);
            EXPECT_EQ(f.Right - f.X, CLng(drawn)) << f.Text.toStdString() << " at step " << step;
        }
        EXPECT_GE(backwards, 2);
    }
}

// A run whose letters the style's font lacks is drawn in a fallback face; its
// fragment is as high as that face's line, not as the font's.
TEST_F(LayoutTest, ARunDrawnInAFallbackFaceTakesThatFacesLineHeight) {
    QString arabic;
    for (int b : {0xC7, 0xE1, 0xDA, 0xD1, 0xC8, 0xED, 0xC9}) arabic += Chr(b);
    SetRuns(1, {{"abc "}, {arabic}});
    work.Runs[1][2].charset = 178;
    const SlotLayout& l = Lay(1, 400);
    FontRec f = StyleFont(1);
    f.Charset = 178;
    int checked = 0;
    for (const FragmentRec& fr : l.Fragments) {
        if (fr.Text != arabic) continue;
        EXPECT_EQ(fr.Bottom - fr.Y, CLng(TextHeight(SpecOf(f), {&frmTest::Default().picDummy->Image(), 0}, arabic)));
        EXPECT_NE(fr.Bottom - fr.Y, LineHeight(1));
        ++checked;
    }
    EXPECT_EQ(checked, 1);
}
