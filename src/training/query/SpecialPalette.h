#pragma once
// Arithmetic of the query window's special-character palette: the cell and
// palette widths, which cell a click hits, the character set of a cell and the
// upper case that Shift+click enters. The window (frmAbfrage) measures, draws and
// inserts; these rules are kept apart so that they are tested without a window.
#include <QString>
#include <cstdint>

// The width of one cell from the widest character (pixels): 1.1 times, rounded.
int32_t PaletteCellWidth(double widestPixels);

// The palette's width in twips for n cells: 4 pixels plus the cells; at the right
// end of the row at most the row width less 80 pixels, centred at most the row
// width; at least 12 pixels whatever the row.
int32_t PaletteWidth(int32_t cells, int32_t cellWidthPixels, int32_t rowWidthTwips, bool atRight);

// Whether the palette leaves the answer row for a row of its own below the box:
// beside the box (PaletteWidth of the row) it would leave the box less than
// boxMinTwips. naturalTwips is the palette's full width, 0 when none is shown.
bool PaletteBelowBox(int32_t naturalTwips, int32_t rowWidthTwips, int32_t boxMinTwips, int32_t gapTwips, bool atRight);

// The two character sets the palette offers while an answer in language `side`
// (1 or 2) is typed: that language's own, the other set left empty, so a Greek
// answer is not offered the umlauts of its German side. Before any answer
// (side 0) both are offered.
struct PaletteSets {
    QString first, second;
    bool operator==(const PaletteSets&) const = default;
};
PaletteSets PaletteSetsFor(int16_t side, const QString& chars1, const QString& chars2);

// The cell (from 1) under x (pixels), limited to the characters shown.
int32_t PaletteCellAt(double x, int32_t cellWidthPixels, int32_t shownCount);

// The character set of a cell: language 2's when the cell lies beyond the count1
// characters of language 1.
int16_t PaletteCharset(int32_t cell, int32_t count1, int16_t charset1, int16_t charset2);

// True for the character sets whose letters have case (Western, Greek, Turkish,
// Baltic, Cyrillic, Central European).
bool CharsetHasCase(int16_t charset);

// The code a click enters: the upper case of code c when the shift state is
// exactly Shift (1), else c itself. In a legacy glyph font (fontName) the code
// that shows the capital of what c shows; otherwise the upper case in c's
// character set when the set has case.
QString PaletteCharFor(const QString& code, int16_t shiftState, int16_t charset, const QString& fontName = QString());

// The markup of one palette character in style shortcut s and a character set
// (given as "-N" when not 0): "<sty s-N>c".
QString PaletteMarkup(const QString& shortcut, int16_t charset, const QString& code);
