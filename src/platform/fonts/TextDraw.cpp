#include "platform/fonts/TextDraw.h"

#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/PdfText.h"
#include "platform/fonts/UnicodeCodes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>
#include <QScreen>
#include <QTextLayout>

#include <QHash>

#include <cmath>
#include <memory>

namespace {

double DeviceDpiX(const QPaintDevice* device) {
    if (device != nullptr) return device->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

// Device pixels to the caller's units.
double ToUnits(double pixels, const TextDevice& device) {
    if (device.unitsPerInch <= 0) return pixels;
    return pixels * device.unitsPerInch / DeviceDpiX(device.device);
}

QFont DeviceFont(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFont(font, device) : font;
}

// Lays out the display string as one line that is never wrapped, in a
// left-to-right paragraph (the platform's automatic direction would turn a line
// that starts with a Hebrew letter into a right-to-left paragraph).
void LayOut(QTextLayout& layout, const DisplayString& ds, const FontSpec& font, const QPaintDevice* device,
            const QList<QTextLayout::FormatRange>& formats) {
    layout.setText(ds.text);
    layout.setFont(DeviceFont(MakeQFont(font, ds.face.family), device));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// Laying a run out is the costly part of measuring and drawing it, and lists and
// entries draw the same runs again at every repaint. Finished layouts without red
// ranges are kept by everything that makes them (display text, face, font
// attributes, the device's kind and resolution); the store is emptied when it has
// grown large. One store per thread, as layouts belong to the thread that made them.
struct LayoutKey {
    QString text, family;
    double size = 0;
    int attributes = 0;
    int devType = -1, dpiX = 0, dpiY = 0;
    bool operator==(const LayoutKey& o) const {
        return size == o.size && attributes == o.attributes && devType == o.devType && dpiX == o.dpiX &&
               dpiY == o.dpiY && text == o.text && family == o.family;
    }
};

size_t qHash(const LayoutKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.family, k.size, k.attributes, k.devType, k.dpiX, k.dpiY);
}

std::shared_ptr<const QTextLayout> KeptLayout(const DisplayString& ds, const FontSpec& font,
                                              const QPaintDevice* device) {
    constexpr int kMaxKept = 4096;
    thread_local QHash<LayoutKey, std::shared_ptr<const QTextLayout>> kept;
    LayoutKey key;
    key.text = ds.text;
    key.family = ds.face.family;
    key.size = font.Size;
    key.attributes = (font.Bold ? 1 : 0) | (font.Italic ? 2 : 0) | (font.Underline ? 4 : 0) | (font.Strike ? 8 : 0);
    if (device != nullptr) {
        key.devType = device->devType();
        key.dpiX = device->logicalDpiX();
        key.dpiY = device->logicalDpiY();
    }
    const auto it = kept.constFind(key);
    if (it != kept.constEnd()) return it.value();
    auto layout = std::make_shared<QTextLayout>();
    // A kept layout keeps its shaped glyphs too; otherwise every drawing shapes the
    // text again.
    layout->setCacheEnabled(true);
    LayOut(*layout, ds, font, device, {});
    if (kept.size() >= kMaxKept) kept.clear();
    kept.insert(key, layout);
    return layout;
}

// Red format ranges of the display string for code ranges (each code is one unit;
// a range whose codes are not neighbours on screen becomes several ranges).
QList<QTextLayout::FormatRange> RedFormats(const DisplayString& ds, const QList<CodeRange>& red) {
    QList<int> units;
    const int n = int(ds.unitOfCode.size());
    for (const CodeRange& r : red)
        for (int i = std::max(0, r.start); i < std::min(n, r.start + r.length); ++i) units.append(ds.unitOfCode[i]);
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    QList<QTextLayout::FormatRange> formats;
    QTextCharFormat redFormat;
    redFormat.setForeground(QColor(255, 0, 0));
    for (int u : units) {
        if (!formats.isEmpty() && formats.last().start + formats.last().length == u) {
            ++formats.last().length;
        } else {
            formats.append({u, 1, redFormat});
        }
    }
    return formats;
}

}  // namespace

void BuildTextLayout(QTextLayout& layout, const FontSpec& font, const QString& codes, const QPaintDevice* device,
                     CodeOrder order) {
    LayOut(layout, BuildDisplayString(font, codes, order), font, device, {});
}

double TextWidth(const FontSpec& font, const QString& codes, const TextDevice& device, CodeOrder order) {
    if (codes.isEmpty()) return 0;
    const auto layout = KeptLayout(BuildDisplayString(font, codes, order), font, device.device);
    return ToUnits(layout->lineAt(0).horizontalAdvance(), device);
}

namespace {

// The metrics of the face that draws codes (of the font's own face without codes).
QFontMetricsF DrawingMetrics(const FontSpec& font, const TextDevice& device, const QString& codes) {
    const QString family = codes.isEmpty() ? ResolveFace(font.Name, font.Charset).family
                                           : BuildDisplayString(font, codes, CodeOrder::Reading).face.family;
    return QFontMetricsF(DeviceFont(MakeQFont(font, family), device.device));
}

}  // namespace

double TextHeight(const FontSpec& font, const TextDevice& device, const QString& codes) {
    const QFontMetricsF fm = DrawingMetrics(font, device, codes);
    return ToUnits(fm.ascent() + fm.descent(), device);
}

double TextAscent(const FontSpec& font, const TextDevice& device, const QString& codes) {
    return ToUnits(DrawingMetrics(font, device, codes).ascent(), device);
}

double DrawText(QPainter& painter, const FontSpec& font, const QString& codes, QPointF topLeft,
                const QList<CodeRange>& red, CodeOrder order) {
    if (codes.isEmpty()) return 0;
    const DisplayString ds = BuildDisplayString(font, codes, order);
    std::shared_ptr<const QTextLayout> kept;
    QTextLayout own;
    if (red.isEmpty()) {
        kept = KeptLayout(ds, font, painter.device());
    } else {
        LayOut(own, ds, font, painter.device(), RedFormats(ds, red));
    }
    const QTextLayout& layout = kept ? *kept : own;
    // The layout is in device pixels; draw it unscaled at the painter's position,
    // so that a painter scaled to twips draws exactly what was measured.
    const QTransform t = painter.combinedTransform();
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    painter.save();
    painter.translate(topLeft);
    if (sx > 0 && sy > 0) painter.scale(1.0 / sx, 1.0 / sy);
    if (ds.face.kind == FaceKind::Legacy && PaintsPdf(painter))
        DrawLayoutAsPdfText(painter, layout, font, UnicodeForCodes(font, codes, order));
    else layout.draw(&painter, QPointF(0, 0));
    painter.restore();
    const double advance = layout.lineAt(0).horizontalAdvance();
    return sx > 0 ? advance / sx : advance;
}
