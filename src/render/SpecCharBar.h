#pragma once
// The special-character bar: a one-line picture box above the input boxes that
// offers the special characters of language 1 and of language 2, each set in the
// font and character set of its language's main style, in cells of one width with
// a thin line between the sets. Drawing tells the caller the cell width; a click at
// x picks character Int(x / cellWidth) + 1 of the box's Tag.
#include <QString>
#include <cstdint>

class PictureBox;

// Draws the bar of the open vocabulary file (its special characters, main styles
// and character sets of languages 1 and 2); cellWidth receives the cell width.
void DrawSpecCharsFi(PictureBox& box, int32_t& cellWidth);

// Draws the two sets; the box's Tag receives the characters shown, and the box is
// hidden when it is 8 units wide or less or both sets are empty.
void DrawSpecChars(PictureBox& box, const QString& chars1, const QString& chars2, int32_t style1,
                   int32_t style2, int32_t charset1, int32_t charset2, int32_t& cellWidth);

// Sets the box's font for character i (from 1) of the joined sets when i starts a
// set: language 2's style and character set at count1 + 1, language 1's at 1.
void SetSpecCharFont(PictureBox& box, int32_t i, int32_t count1, int32_t style1, int32_t style2,
                     int32_t charset1, int32_t charset2);

// The character a click at x (scale units) picks from the bar's Tag, or an empty
// string when the bar shows nothing; position receives its place (from 1).
QString SpecCharAt(const PictureBox& box, double x, int32_t cellWidth, int32_t* position = nullptr);
