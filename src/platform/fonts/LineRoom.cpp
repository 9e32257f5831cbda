#include "platform/fonts/LineRoom.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The dots per inch text is measured at on device (nullptr: the screen).
double DpiOf(const QPaintDevice* device) {
    if (device) return device->logicalDpiY();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchY();
    return 96;
}

}  // namespace

LineRoom FontLineRoom(const FontSpec& font, const QPaintDevice* device) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    const QFont qfont = MakeQFont(font, face.family);
    const double dpi = DpiOf(device);
    const QString key = qfont.key() + QLatin1Char('|') + QString::number(dpi);
    static QHash<QString, LineRoom> kept;
    if (const auto it = kept.constFind(key); it != kept.constEnd()) return *it;

    // Every code the font can hold, shown as it is drawn.
    QString codes;
    for (int c = 33; c < 256; ++c) codes += Chr(c);
    const QString shown = CodesToDisplay(face, codes);
    // The ink is found by drawing: the glyphs' boxes in a font file may not say
    // where their ink reaches.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    const QFontMetricsF fm(qfont, &image);
    LineRoom room{fm.ascent(), fm.descent()};
    const double height = std::ceil((fm.ascent() + fm.descent()) * 3);
    const double baseline = std::ceil(fm.ascent() + fm.descent());
    const int width = int(std::ceil(fm.horizontalAdvance(shown) + 4 * fm.height()));
    image = QImage(std::max(width, 1), int(height), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(qfont);
        p.setPen(Qt::black);
        p.drawText(QPointF(2 * fm.height(), baseline), shown);
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            if (top < 0) top = y;
            bottom = y;
            break;
        }
    }
    if (top >= 0) {
        room.ascent = std::max(room.ascent, baseline - top);
        room.descent = std::max(room.descent, bottom + 1 - baseline);
    }
    kept.insert(key, room);
    return room;
}
