#pragma once
// The text of a card of the matching window (viewing, matching, multiple choice):
// the size search over what the card shows and the drawing of the text at that
// size. A card's size depends only on its own text and its room, so that the
// same word has the same size on every screen with cards of the same size. A
// text too long for one line at a readable size is broken at its blanks; a text
// that fits at no usual size is made smaller still, so that it is always shown
// whole and never cut off.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
struct OptTable;
struct StyleTable;

// The largest and the least readable text size of a card, in points; below the
// least one a text is made smaller only when nothing else shows it whole.
inline constexpr double kCardMaxPoints = 18.0;
inline constexpr double kCardReadablePoints = 9.0;

// Where the text of a card stands: the size and the lines, each a stretch of the
// shown plain text (start, length) in drawn order.
struct CardTextFit {
    double size = kCardMaxPoints;
    std::vector<std::pair<int, int>> lines;
    double width = 0;   // widest line, pixels
    double height = 0;  // all lines, pixels
};

// The text a card shows of a field text: the words of the side without the
// example sentences, additions and media (a text of words only stays as it is).
QString CardShownText(const QString& markup);

// The size search over what the card shows, into room (pixels), up to maxSize:
// one line when it is readable and nearly as large as any layout; else two
// lines, as even as they can be, when they are readable; else as many lines as
// give the largest size; and when nothing fits at a readable size, smaller
// sizes until the text fits whole. The markup names the styles of styles, and a
// side's untagged text takes the main style that the open file's options give the
// side (here and below).
CardTextFit FitCardText(const StyleTable& styles, const OptTable& fileOpts, const QString& markup, int16_t side,
                        QSizeF room, double maxSize = kCardMaxPoints);

// Draws the fitted text centred in room, in the painter's pen colour.
void DrawCardTextFit(const StyleTable& styles, const OptTable& fileOpts, QPainter& p, const QString& markup,
                     int16_t side, const CardTextFit& fit, QRectF room);

// Draws a field's text (entry markup) of a side at a size (points) on one line
// from its top left corner, in the painter's pen colour; the drawn advance.
double DrawCardText(const StyleTable& styles, const OptTable& fileOpts, QPainter& p, const QString& markup,
                    int16_t side, double size, QPointF at);
