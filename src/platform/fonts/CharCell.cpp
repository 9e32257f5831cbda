#include "platform/fonts/CharCell.h"

#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ScriptRanges.h"
#include "platform/fonts/TextDraw.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Pixels of an image that hold ink, or an empty rectangle.
QRect InkBounds(const QImage& img) {
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage Scratch(const QImage& like, int w, int h) {
    QImage scratch(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(like.dotsPerMeterX());
    scratch.setDotsPerMeterY(like.dotsPerMeterY());
    scratch.fill(Qt::transparent);
    return scratch;
}

// Codes drawn in black on a transparent scratch image with room of pad pixels all
// round, the drawing corner at (pad, pad) plus dx.
QImage DrawnCodes(const QImage& bar, const FontSpec& font, const QString& codes, int w, int h, int pad, double dx = 0) {
    QImage scratch = Scratch(bar, w + 2 * pad, h + 2 * pad);
    QPainter p(&scratch);
    p.setPen(Qt::black);
    DrawText(p, font, codes, QPointF(pad + dx, pad));
    return scratch;
}

// The ink of c drawn in k.font, found on a scratch image of the bar's resolution.
// A glyph taller than the bar gets a smaller size until it fits.
void MeasureInk(const QImage& bar, QChar c, int barHeight, CharCell& k) {
    for (int tries = 0; tries < 4; ++tries) {
        const TextDevice device{&bar, 0};
        k.advance = TextWidth(k.font, QString(c), device);
        const int em = int(std::ceil(TextHeight(k.font, device))) + 1;
        const int pad = 2 * em;
        const QRect ink = InkBounds(DrawnCodes(bar, k.font, QString(c), int(std::ceil(k.advance)), em, pad));
        k.ink = ink.isEmpty() ? QRect() : ink.translated(-pad, -pad);
        const int room = barHeight - 3;
        if (k.ink.isEmpty() || k.ink.height() <= room || room < 4 || k.font.Size <= 4) return;
        k.font.Size = std::max(4.0, k.font.Size * room / k.ink.height());
    }
}

// A point or accent needs a letter to stand on: the code of that letter in the
// face and whether the mark is drawn after it (true) or before it. False when c is
// no point or accent.
bool PlaceholderBase(const FontSpec& font, QChar c, QChar& base, bool& markAfter) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    QChar shown;
    if (face.kind == FaceKind::Legacy) {
        const LegacyEntry e = LegacyTableEntry(face.legacyName, c.unicode());
        if (e.cls != LegacyClass::Mark || e.display.isEmpty()) return false;
        shown = e.display[0];
        markAfter = e.attach != LegacyAttach::Next;
    } else {
        shown = CodeToDisplayChar(face, c);
        if (!shown.isMark()) return false;
        markAfter = true;
    }
    // A round letter of the mark's own script (a glyph font that is not Hebrew is
    // Greek), so that the mark sits where it sits on a letter; the letter itself is
    // not drawn.
    const ushort u = shown.unicode();
    QChar letter = QLatin1Char('o');
    if (IsHebrewChar(u)) letter = QChar(0x05E1);  // samekh
    else if (face.kind == FaceKind::Legacy || IsGreekChar(u))
        letter = markAfter ? QChar(0x03BF) : QChar(0x039F);  // omicron (capital before a mark of capitals)
    int code = -1;
    if (face.kind == FaceKind::Legacy) code = LegacyCodeOfLetter(face.legacyName, letter);
    else code = DisplayCharToCode(face, letter);
    if (code < 0 && face.kind != FaceKind::Legacy) code = DisplayCharToCode(face, QLatin1Char('o'));
    if (code < 0) return false;
    base = QChar(code);
    return true;
}

// The picture of a mark: the mark in black, larger than on a letter, beside or in
// a dotted circle where its letter would stand, the whole as tall as room. The
// pair is drawn large and the picture scaled down from it, so the mark stays
// smooth. Null when the mark draws no ink.
QImage MarkPicture(const QImage& bar, FontSpec font, QChar mark, QChar base, bool markAfter, int room) {
    if (room < 4) return {};
    font.Size *= 4;
    const TextDevice device{&bar, 0};
    const QString pair = markAfter ? QString(base) + mark : QString(mark) + base;
    const double w = TextWidth(font, pair, device) + TextWidth(font, QString(mark), device);
    const int em = int(std::ceil(TextHeight(font, device))) + 1;
    const int pad = 2 * em;
    const QImage both = DrawnCodes(bar, font, pair, int(std::ceil(w)), em, pad);
    const double baseX = markAfter ? 0 : TextWidth(font, QString(mark), device);
    const QImage letter = DrawnCodes(bar, font, QString(base), int(std::ceil(w)), em, pad, baseX);
    // The mark alone: what the pair draws beyond the letter.
    QImage markOnly = Scratch(bar, both.width(), both.height());
    for (int y = 0; y < both.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(both.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(letter.constScanLine(y));
        QRgb* m = reinterpret_cast<QRgb*>(markOnly.scanLine(y));
        for (int x = 0; x < both.width(); ++x) {
            const int alpha = qAlpha(a[x]) - qAlpha(b[x]);
            if (alpha > 0) m[x] = qRgba(0, 0, 0, alpha);
        }
    }
    const QRect markInk = InkBounds(markOnly);
    if (markInk.isEmpty()) return {};
    QRectF letterInk = InkBounds(letter);
    if (letterInk.isEmpty()) {
        const double d = 2.0 * std::max(markInk.width(), markInk.height());
        letterInk = QRectF(QRectF(markInk).center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    }
    // The mark is drawn larger than on its letter (a dot most, to a third of the
    // letter's height); where it stands outside the letter, it moves out by what it
    // grew, so it never covers the circle.
    const double kMagnify =
        std::clamp(0.33 * letterInk.height() / std::max(markInk.width(), markInk.height()), 1.8, 3.0);
    const QPointF lc = letterInk.center(), mc = QRectF(markInk).center();
    auto away = [kMagnify](double v, double half, double extent) {
        return std::abs(v) > half ? (v > 0 ? 1 : -1) * (kMagnify - 1) * extent / 2 : 0.0;
    };
    const double vx = mc.x() - lc.x() + away(mc.x() - lc.x(), letterInk.width() / 2, markInk.width());
    const double vy = mc.y() - lc.y() + away(mc.y() - lc.y(), letterInk.height() / 2, markInk.height());
    const QSizeF markSize(kMagnify * markInk.width(), kMagnify * markInk.height());
    const QRectF markBox(QPointF(vx - markSize.width() / 2, vy - markSize.height() / 2), markSize);
    const double r = letterInk.height() / 2;
    const QRectF circle(-r, -r, 2 * r, 2 * r);
    const QRectF whole = markBox | circle;
    const double scale = std::min(1.0, (room - 1) / whole.height());
    QImage picture =
        Scratch(bar, int(std::ceil(whole.width() * scale)) + 2, int(std::ceil(whole.height() * scale)) + 2);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(1 - whole.left() * scale, 1 - whole.top() * scale);
        p.setPen(QPen(QColor(0, 0, 0, 110), 1.0, Qt::DotLine));
        p.drawEllipse(QPointF(0, 0), r * scale - 0.5, r * scale - 0.5);
        const QRectF target(markBox.topLeft() * scale, markBox.size() * scale);
        p.drawImage(target, markOnly, QRectF(markInk));
    }
    return picture.copy(InkBounds(picture));
}

}  // namespace

double CharCell::Width() const {
    if (!picture.isNull()) return picture.width() + 2;
    return std::max(advance, double(ink.width()));
}

CharCell MeasureCharCell(const QImage& bar, const FontSpec& font, QChar c, int barHeight) {
    // A bar is drawn again on every line change and every lesson entry with the
    // same characters: cells already measured are kept (per thread, a few hundred).
    thread_local QHash<QString, CharCell> kept;
    const QString key = QStringLiteral("%1|%2|%3|%4%5|%6|%7|%8|%9")
                            .arg(font.Name)
                            .arg(font.Charset)
                            .arg(font.Size)
                            .arg(int(font.Bold))
                            .arg(int(font.Italic))
                            .arg(c.unicode())
                            .arg(barHeight)
                            .arg(bar.dotsPerMeterX())
                            .arg(bar.dotsPerMeterY());
    if (const auto it = kept.constFind(key); it != kept.constEnd()) return *it;
    CharCell k;
    k.font = font;
    QChar base;
    bool markAfter = true;
    if (PlaceholderBase(k.font, c, base, markAfter))
        k.picture = MarkPicture(bar, k.font, c, base, markAfter, barHeight - 3);
    if (k.picture.isNull()) MeasureInk(bar, c, barHeight, k);
    if (kept.size() >= 512) kept.clear();
    kept.insert(key, k);
    return k;
}

void DrawCharCell(QPainter& painter, const CharCell& k, QChar c, double centre, int barHeight) {
    if (!k.picture.isNull()) {
        painter.drawImage(
            QPointF(std::round(centre - k.picture.width() / 2.0), std::round((barHeight - k.picture.height()) / 2.0)),
            k.picture);
        return;
    }
    // The ink centred in its cell, and moved down or up into the bar where it would
    // stand out of it.
    double x = centre - (k.ink.left() + k.ink.width() / 2.0);
    if (k.ink.isEmpty()) x = centre - k.advance / 2;
    double y = 1;
    if (!k.ink.isEmpty()) {
        if (y + k.ink.top() < 1) y = 1 - k.ink.top();
        if (y + k.ink.bottom() > barHeight - 2) y = barHeight - 2 - k.ink.bottom();
    }
    DrawText(painter, k.font, QString(c), QPointF(std::round(x), std::round(y)));
}
