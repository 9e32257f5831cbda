#include "platform/fonts/PdfText.h"

#include "platform/fonts/FontResolver.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace {

// The outlines of the glyphs of runs, at their places in the layout.
QPainterPath Outlines(const QList<QGlyphRun>& runs) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i)
            path.addPath(raw.pathForGlyph(glyphs[i]).translated(places[i]));
    }
    return path;
}

// Underline and strike-through, which outlines do not carry, as thin bars.
void DrawDecorations(QPainter& painter, const QTextLayout& layout, const QColor& colour) {
    const QFont& f = layout.font();
    if (!f.underline() && !f.strikeOut()) return;
    const QTextLine line = layout.lineAt(0);
    const QRawFont raw = QRawFont::fromFont(f);
    const double thickness = std::max(1.0, raw.lineThickness());
    const double width = line.naturalTextWidth();
    const double baseline = line.y() + line.ascent();
    if (f.underline()) painter.fillRect(QRectF(0, baseline + raw.underlinePosition(), width, thickness), colour);
    if (f.strikeOut()) painter.fillRect(QRectF(0, baseline - raw.xHeight() / 2, width, thickness), colour);
}

// Draws text character by character across width, on the baseline, in the
// painter's font and pen: each character has a place of its own, in reading order
// from the left or, for right-to-left text, from the right, so that a reader that
// orders a page's characters by their places reads them in their order. Points and
// accents get a small share of the width too; a mark drawn on its letter would stand
// where the reader might put it before the letter.
void DrawInvisibleText(QPainter& painter, const QString& text, double width, double baseline) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double least = metrics.averageCharWidth() / 4;
    QList<QString> chars;
    QList<double> shares;
    double total = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        chars.append(text.mid(i, n));
        shares.append(std::max(least, metrics.horizontalAdvance(chars.last())));
        total += shares.last();
        i += n - 1;
    }
    if (total <= 0) return;
    const bool rightToLeft = text.isRightToLeft();
    double at = 0;
    for (qsizetype k = 0; k < chars.size(); ++k) {
        const double share = shares[k] * width / total;
        const double left = rightToLeft ? width - at - share : at;
        painter.drawText(QPointF(left, baseline), chars[k]);
        at += share;
    }
}

}  // namespace

bool PaintsPdf(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

void DrawLayoutAsPdfText(QPainter& painter, const QTextLayout& layout, const FontSpec& font, const QString& unicode) {
    if (layout.lineCount() < 1) return;
    const QColor ink = painter.pen().color();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Outlines(layout.glyphRuns()), ink);
    for (const QTextLayout::FormatRange& r : layout.formats())
        if (r.format.hasProperty(QTextFormat::ForegroundBrush))
            painter.fillPath(Outlines(layout.glyphRuns(r.start, r.length)), r.format.foreground().color());
    DrawDecorations(painter, layout, ink);

    const QTextLine shown = layout.lineAt(0);
    if (!unicode.isEmpty() && shown.naturalTextWidth() > 0) {
        // The letters in a face that has them (their shapes are never seen).
        const QString family = ResolveFaceForText(QStringLiteral("Arial"), 0, unicode).family;
        painter.setFont(QFont(MakeQFont(font, family), painter.device()));
        painter.setPen(QColor(0, 0, 0, 0));
        DrawInvisibleText(painter, unicode, shown.naturalTextWidth(), shown.y() + shown.ascent());
    }
    painter.restore();
}
