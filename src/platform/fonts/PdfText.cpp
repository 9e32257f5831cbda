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

const QString kRightToLeftMark = QStringLiteral("\u200F");

bool HasGlyph(const QRawFont& raw, const QString& s) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    return !glyphs.isEmpty() && glyphs.front() != 0;
}

// True when the last character of text does not read right to left by itself (a
// point over a letter, a bracket), so that a reader may take it for the text before.
bool EndsNeutral(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar::Direction d = text.back().direction();
    return d != QChar::DirR && d != QChar::DirAL;
}

// Draws text across width, on the baseline, in the painter's font and pen, letter
// by letter in reading order: each letter is its glyph stretched or squeezed to its
// share of the width, placed from the left or, for right-to-left text, from the
// right, so that the letters of a word touch and a reader finds the word whole; each
// mark is its own glyph drawn on its letter after it, so that the reader puts it
// after the letter. Glyphs are drawn as they are, not shaped: a mark alone is never
// given a circle to stand on.
void DrawInvisibleText(QPainter& painter, const QString& text, double width, double baseline) {
    const QRawFont raw = QRawFont::fromFont(painter.font());
    if (!raw.isValid()) return;
    struct Letter {
        QString base, marks;
    };
    QList<Letter> letters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        if (text[i].isMark() && !letters.isEmpty()) letters.last().marks += one;
        else letters.append({one, QString()});
    }
    const auto advanceOf = [&raw](const QString& s) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(s);
        double a = 0;
        for (const QPointF& p : raw.advancesForGlyphIndexes(glyphs)) a += p.x();
        return a;
    };
    const double least = raw.averageCharWidth() / 4;
    QList<double> shares;
    double total = 0;
    for (const Letter& l : letters) {
        shares.append(std::max(least, advanceOf(l.base)));
        total += shares.last();
    }
    if (total <= 0) return;
    const bool rightToLeft = text.isRightToLeft();
    const auto draw = [&painter, &raw](const QString& s, double x) {
        QGlyphRun run;
        run.setRawFont(raw);
        const QList<quint32> glyphs = raw.glyphIndexesForString(s);
        run.setGlyphIndexes(glyphs);
        run.setPositions(QList<QPointF>(glyphs.size(), QPointF(x, 0)));
        painter.drawGlyphRun(QPointF(0, 0), run);
    };
    qsizetype lastShown = letters.size() - 1;
    while (lastShown >= 0 && letters[lastShown].base.trimmed().isEmpty()) --lastShown;
    double at = 0;
    for (qsizetype k = 0; k < letters.size(); ++k) {
        const double share = shares[k] * width / total;
        const double left = rightToLeft ? width - at - share : at;
        at += share;
        if (letters[k].base.trimmed().isEmpty()) continue;
        painter.save();
        painter.translate(left, baseline);
        painter.scale(share / shares[k], 1);
        draw(letters[k].base, 0);
        // A reader orders by where a glyph begins: the marks begin a little after
        // their letter in the reading direction, one after the other.
        const double step = shares[k] / 50;
        double markAt = rightToLeft ? -step : shares[k] / 2;
        for (const QChar m : letters[k].marks) {
            draw(QString(m), markAt);
            markAt += rightToLeft ? -step : step;
        }
        // A reader of a left-to-right page begins a right-to-left stretch at its
        // first right-to-left letter from the left: a point of the last letter or
        // a closing bracket, drawn left of that letter, would be read before the
        // words. A right-to-left mark (invisible) left of everything keeps it inside.
        if (rightToLeft && k == lastShown && EndsNeutral(letters[k].base + letters[k].marks) &&
            HasGlyph(raw, kRightToLeftMark))
            draw(kRightToLeftMark, markAt);
        painter.restore();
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
