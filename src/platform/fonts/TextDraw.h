#pragma once
// Measuring equals drawing: the width and the drawing of a run of codes come from
// the same display string and the same QTextLayout, on the screen or on a printer.
#include "platform/fonts/FontSpec.h"

#include <QList>
#include <QPointF>

class QPainter;
class QTextLayout;
class QColor;

// Width of codes in the caller's units (see TextDevice). A Backwards run given in
// reading order is measured on the reversed string that will be drawn.
double TextWidth(const FontSpec& font, const QString& codes, const TextDevice& device = {},
                 CodeOrder order = CodeOrder::Reading);

// Text height (ascent + descent) of the font in the caller's units. With codes, of
// the face that draws them: a run whose letters the font lacks is drawn, and so
// measured, in its fallback face.
double TextHeight(const FontSpec& font, const TextDevice& device = {}, const QString& codes = {});

// Ascent of the font (of the face that draws codes) in the caller's units.
double TextAscent(const FontSpec& font, const TextDevice& device = {}, const QString& codes = {});

// Draws codes with their top-left corner at topLeft (painter units), in the
// painter's pen colour; the code ranges in red are drawn red within the same layout.
// Returns the drawn advance in painter units.
double DrawText(QPainter& painter, const FontSpec& font, const QString& codes, QPointF topLeft,
                const QList<CodeRange>& red = {}, CodeOrder order = CodeOrder::Drawn);

// The single-line layout that TextWidth measures and DrawText paints, built for a
// device (nullptr: the screen); for tests and callers that need glyph positions.
void BuildTextLayout(QTextLayout& layout, const FontSpec& font, const QString& codes, const QPaintDevice* device,
                     CodeOrder order);
