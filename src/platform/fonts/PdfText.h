#pragma once
// The text of a PDF page is what readers search and copy. A legacy Greek or Hebrew
// glyph font holds Latin codes ("tyIB;" shows בַּיִת), and a PDF keeps the codes of
// the glyphs drawn: such a run is therefore painted on a PDF page as the outlines of
// the very same glyphs (the page looks as on paper and on screen), and its Unicode
// text is laid over it invisibly, spread over the same width, as the page's text.
#include "platform/fonts/FontSpec.h"

#include <QString>

class QPainter;
class QTextLayout;

// True when the painter paints a PDF page (a PDF file or a printer fed with PDF).
bool PaintsPdf(const QPainter& painter);

// Paints a laid-out legacy-font run at the painter's origin as glyph outlines in
// the painter's pen colour (ranges with a foreground format in that colour), with
// unicode over it as invisible text across the same width on the same baseline.
void DrawLayoutAsPdfText(QPainter& painter, const QTextLayout& layout, const FontSpec& font, const QString& unicode);
