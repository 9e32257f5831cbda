#pragma once
// One cell of a character bar (the editor's bar, the query window's palette): a
// letter drawn in its font, or a point or accent drawn large beside or inside a
// dotted circle that stands for the letter it goes on, so that a mark of two
// pixels can be seen and told apart. Measured on a scratch image of the bar's
// resolution, so the cell's width is the width of what is drawn.
#include "platform/fonts/FontSpec.h"

#include <QChar>
#include <QImage>
#include <QRect>

class QPainter;

struct CharCell {
    FontSpec font;  // the font the character is drawn in (smaller when it was too tall)
    double advance = 0;
    QRect ink;       // where a letter's ink lies, relative to its drawing corner
    QImage picture;  // a mark on its placeholder, cropped to its ink; null for letters
    // The pixels the cell needs across.
    double Width() const;
};

// The cell of code c in font on a bar image of barHeight pixels (bar gives the
// resolution).
CharCell MeasureCharCell(const QImage& bar, const FontSpec& font, QChar c, int barHeight);

// Draws the cell's character centred on x = centre (pixels) within a bar of
// barHeight pixels, in the painter's pen colour for a letter.
void DrawCharCell(QPainter& painter, const CharCell& cell, QChar c, double centre, int barHeight);
