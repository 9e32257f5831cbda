#pragma once
// The special-character bar: a one-line picture box above the input boxes that
// offers the special characters of language 1 and of language 2, each set in the
// font and character set of its language's main style, in cells of one width with
// a thin line between the sets. Points and accents are drawn large on a dotted
// circle that stands for the letter they go on. When the characters do not fit,
// the bar shows a page of them with an arrow cell at the cut end(s): a click on an
// arrow (or the mouse wheel) turns to the next or previous page, so that every
// character can be reached. The box's Tag holds the characters shown.
#include <QString>
#include <Qt>
#include <algorithm>
#include <cstdint>

class PictureBox;
struct OptTable;
struct StyleTable;

// The two sets a bar shows: characters, main styles and character sets.
struct SpecCharSets {
    QString chars1, chars2;
    int32_t style1 = 0, style2 = 0;
    int32_t charset1 = 0, charset2 = 0;
    bool operator==(const SpecCharSets&) const = default;
};

// The font name of a set's main style in the table: "Arial" for style 0 or less.
QString StyleFontName(const StyleTable& styles, int32_t style);

// The sets of the file whose options fileOpts holds (its special characters, main
// styles and character sets of languages 1 and 2).
SpecCharSets FileSpecCharSets(const OptTable& fileOpts);

// The sets to offer in a line written in lineStyle: a set written in a glyph font
// (Hebrew, Greek) only in lines of that font, a set of an ordinary font only in
// lines of an ordinary font, for a character of the other kind would be stored as
// a different letter. A line in a glyph font that no set matches gets that font's
// own points and accents. When nothing matches, or lineStyle is 0 or less, both sets.
// The styles are those of the table.
SpecCharSets SpecCharSetsForLine(const SpecCharSets& file, int32_t lineStyle, const StyleTable& styles);

// Draws the bar of the file whose options fileOpts holds; cellWidth receives the
// cell width.
void DrawSpecCharsFi(PictureBox& box, int32_t& cellWidth, const StyleTable& styles, const OptTable& fileOpts);

// Draws the two sets; the box's Tag receives the characters shown, and the box is
// hidden when it is 8 units wide or less or both sets are empty. A bar drawn with
// the same characters again keeps its page. The styles are those of the table; the
// bar keeps it for turning its pages.
void DrawSpecChars(PictureBox& box, const QString& chars1, const QString& chars2, int32_t style1, int32_t style2,
                   int32_t charset1, int32_t charset2, int32_t& cellWidth, const StyleTable& styles);
void DrawSpecChars(PictureBox& box, const SpecCharSets& sets, int32_t& cellWidth, const StyleTable& styles);

// Sets the box's font for character i (from 1) of the joined sets when i starts a
// set: language 2's style and character set at count1 + 1, language 1's at 1
// (styles of the table).
void SetSpecCharFont(PictureBox& box, int32_t i, int32_t count1, int32_t style1, int32_t style2, int32_t charset1,
                     int32_t charset2, const StyleTable& styles);

// The page of a bar: which characters are shown and whether arrow cells stand
// before and after them. Pure arithmetic, for the drawing and the clicks alike.
struct SpecCharPage {
    int32_t first = 0;    // index (from 0) of the first character shown
    int32_t shown = 0;    // how many are shown
    bool before = false;  // an arrow cell to the previous page (the first cell)
    bool after = false;   // an arrow cell to the next page (the last cell)
    int32_t places = 0;   // cells on the bar: the same on every page, the last may leave some empty
    int32_t Cells() const { return std::max(places, shown + (before ? 1 : 0) + (after ? 1 : 0)); }
};

// The page of n characters starting at first in avail units when no cell may be
// narrower than minCell. All fit: one page without arrows. A bar too narrow for two
// arrows and a character shows the first that fit.
SpecCharPage PlanSpecCharPage(int32_t n, double avail, double minCell, int32_t first);

// The character a click at x (scale units) picks, or "" when it picks none; a click
// on an arrow cell turns the page and picks none. index receives the character's
// place in the joined sets (from 1), 0 when none is picked.
QString SpecCharAt(PictureBox& box, double x, int32_t* index = nullptr);

// The x (scale units) of the middle of the n-th character cell shown (from 1), for
// the keys that pick a character of the bar (beyond the cells shown: the last
// one); -1 when there is none.
double SpecCharCellX(const PictureBox& box, int32_t n);

// The n-th character shown (from 1; beyond the cells shown: the last one), or ""
// when the bar shows none; index receives its place in the joined sets (from 1),
// 0 when none.
QString SpecCharShown(const PictureBox& box, int32_t n, int32_t* index = nullptr);

// The keys that pick a character of the bar: Ctrl+F1 .. Ctrl+F12 the cell of the
// key's number, Ctrl+Shift with it in upper case (shift receives 1, else 0). Any
// other key or modifier (Alt, Meta) picks none: 0.
int32_t SpecCharKeyCell(int key, Qt::KeyboardModifiers mods, int16_t& shift);

// Turns the bar's page forward (step > 0) or back (step < 0) and draws it again in
// the styles it was last drawn in.
void TurnSpecCharPage(PictureBox& box, int step);
