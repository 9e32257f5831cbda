// Widths, cells and upper case of the query window's special-character palette.
#include "training/query/SpecialPalette.h"

#include "core/text/Units.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(SpecialPalette, WidthStaysWithinItsLimits) {
    EXPECT_EQ(PaletteCellWidth(10), 11);
    EXPECT_EQ(PaletteCellWidth(5), 6);  // 5.5 to the even neighbour
    // 4 pixels plus the cells.
    EXPECT_EQ(PaletteWidth(5, 11, 15000, true), (4 + 55) * 15);
    // Very narrow characters: at least 12 pixels.
    EXPECT_EQ(PaletteWidth(1, 2, 15000, false), 12 * 15);
    // At the right never more than the row less 80 pixels; centred the whole row.
    EXPECT_EQ(PaletteWidth(100, 20, 300 * 15, true), 220 * 15);
    EXPECT_EQ(PaletteWidth(100, 20, 300 * 15, false), 300 * 15);
    // A row too short for the 80 pixels still gets the least palette.
    EXPECT_EQ(PaletteWidth(3, 10, 50 * 15, true), 12 * 15);
}

TEST(SpecialPalette, GoesBelowTheBoxOnlyWhenTheBoxWouldLoseItsRoom) {
    const int32_t px = PixToTwipsX(1);
    struct Case {
        const char* name;
        int32_t natural, row, boxMin;
        bool atRight, below;
    } cases[] = {
        {"no palette", 0, 100 * px, 400 * px, true, false},
        {"wide row", 165 * px, 1000 * px, 300 * px, true, false},
        {"narrow row", 165 * px, 265 * px, 200 * px, true, true},
        {"exactly the room", 100 * px, 408 * px, 300 * px, false, false},
        {"one pixel short", 100 * px, 407 * px, 300 * px, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteBelowBox(c.natural, c.row, c.boxMin, 8 * px, c.atRight), c.below) << c.name;
}

TEST(SpecialPalette, ClickPicksTheCellAndItsCharacterSet) {
    EXPECT_EQ(PaletteCellAt(0, 11, 5), 1);
    EXPECT_EQ(PaletteCellAt(21.9, 11, 5), 2);
    EXPECT_EQ(PaletteCellAt(22, 11, 5), 3);
    // Right of the last cell: the last character.
    EXPECT_EQ(PaletteCellAt(500, 11, 5), 5);
    EXPECT_EQ(PaletteCellAt(5, 0, 5), 0);
    EXPECT_EQ(PaletteCharset(2, 2, 161, 177), 161);
    EXPECT_EQ(PaletteCharset(3, 2, 161, 177), 177);
    // Without characters of language 1 every cell is language 2's.
    EXPECT_EQ(PaletteCharset(1, 0, 161, 177), 177);
}

TEST(SpecialPalette, ShiftGivesUpperCaseOnlyForSetsWithCase) {
    const QString alpha(Chr(0xE1));  // Greek small alpha in code page 1253
    EXPECT_EQ(PaletteCharFor(alpha, 1, 161), QString(Chr(0xC1)));
    EXPECT_EQ(PaletteCharFor(QString(Chr(0xE9)), 1, 0), QString(Chr(0xC9)));  // é -> É
    EXPECT_EQ(PaletteCharFor(QStringLiteral("a"), 1, 0), QStringLiteral("A"));
    // Hebrew letters have no case; Ctrl+Shift or no Shift leaves the letter too.
    const QString alef(Chr(0xE0));
    EXPECT_EQ(PaletteCharFor(alef, 1, 177), alef);
    EXPECT_EQ(PaletteCharFor(QStringLiteral("a"), 3, 0), QStringLiteral("a"));
    EXPECT_EQ(PaletteCharFor(QStringLiteral("a"), 0, 0), QStringLiteral("a"));
}

// In a glyph font with character set 0, Shift gives the code that shows the
// capital of what is shown, never the Windows-1252 capital of the code.
TEST(SpecialPalette, ShiftInAGlyphFontGivesTheCapitalShown) {
    const struct {
        const char* font;
        const char* code;
        const char* shifted;
    } cases[] = {
        {"Bwgrkl", "s", "S"},  // σ: Σ
        {"Bwgrkl", "q", "Q"},  // θ: Θ
        {"Bwgrkl", "j", "j"},  // final sigma, not the rough breathing J
        {"Bwgrkl", "v", "v"},  // a breathing has no capital
        {"Bwhebb", "d", "d"},  // dalet, not dalet with dagesh
        {"Bwhebb", "w", "w"},  // vav, not shuruq
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaletteCharFor(QString::fromLatin1(c.code), 1, 0, QString::fromLatin1(c.font)),
                  QString::fromLatin1(c.shifted))
            << c.font << " " << c.code;
}

TEST(SpecialPalette, MarkupNamesStyleAndCharacterSet) {
    EXPECT_EQ(PaletteMarkup(QStringLiteral("g"), 161, QStringLiteral("x")), QStringLiteral("<sty g-161>x"));
    EXPECT_EQ(PaletteMarkup(QStringLiteral("0"), 0, QStringLiteral("x")), QStringLiteral("<sty 0>x"));
}

}  // namespace
