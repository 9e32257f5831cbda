#include "MergeDraw.h"

#include "media/MergeMotifs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize kCardSize(200, 150);
constexpr QSize kTutorSize(150, 200);
// The emoji font's bitmaps are drawn at their own size and scaled once, smoothly.
constexpr int kEmojiPixels = 109;

QColor PlateColor(const MergeGroupLook& look) { return QColor::fromRgb(look.Plate); }

// The plate: a rounded field in the group's colour with a darker rim, on white.
void DrawPlate(QPainter& p, const QRect& bounds, const MergeGroupLook& look) {
    p.fillRect(bounds, QColor(0xFB, 0xFA, 0xF6));
    const QRectF plate = QRectF(bounds).adjusted(5, 5, -5, -5);
    p.setPen(QPen(PlateColor(look).darker(135), 3));
    p.setBrush(PlateColor(look));
    p.drawRoundedRect(plate, 16, 16);
}

// A face in black lines: head, eyes and mouth after the expression.
void DrawLineFace(QPainter& p, const QRect& area, const QString& expression) {
    const int side = qMin(area.width(), area.height());
    const QRectF head(area.center().x() - side / 2.0, area.center().y() - side / 2.0, side, side);
    p.setPen(QPen(Qt::black, side / 22.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawEllipse(head);

    const double u = side / 10.0;  // one tenth of the face
    const QPointF c = head.center();
    const QPointF leftEye(c.x() - 1.8 * u, c.y() - 1.4 * u), rightEye(c.x() + 1.8 * u, c.y() - 1.4 * u);
    p.setBrush(Qt::black);
    const double eye = 0.55 * u;
    if (expression == QLatin1String("wink")) {
        p.drawEllipse(leftEye, eye, eye);
        p.drawLine(QPointF(rightEye.x() - eye * 1.6, rightEye.y()), QPointF(rightEye.x() + eye * 1.6, rightEye.y()));
    } else if (expression == QLatin1String("surprised")) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(leftEye, eye * 1.4, eye * 1.4);
        p.drawEllipse(rightEye, eye * 1.4, eye * 1.4);
        p.setBrush(Qt::black);
    } else {
        p.drawEllipse(leftEye, eye, eye);
        p.drawEllipse(rightEye, eye, eye);
    }

    p.setBrush(Qt::NoBrush);
    const QRectF mouth(c.x() - 2.6 * u, c.y() + 0.2 * u, 5.2 * u, 3.0 * u);
    if (expression == QLatin1String("happy") || expression == QLatin1String("wink")) {
        p.drawArc(mouth, 200 * 16, 140 * 16);
    } else if (expression == QLatin1String("sad")) {
        p.drawArc(mouth.translated(0, 2.2 * u), 20 * 16, 140 * 16);
    } else if (expression == QLatin1String("surprised")) {
        p.drawEllipse(QPointF(c.x(), c.y() + 2.4 * u), 1.0 * u, 1.3 * u);
    } else {  // serious
        p.drawLine(QPointF(c.x() - 2.0 * u, c.y() + 2.6 * u), QPointF(c.x() + 2.0 * u, c.y() + 2.6 * u));
    }
}

}  // namespace

MergeDraw::MergeDraw(const QString& family) : font_(family) {
    font_.setPixelSize(kEmojiPixels);
    // No other font may stand in: a missing emoji is a fault of the table.
    font_.setStyleStrategy(QFont::NoFontMerging);
}

QString MergeDraw::MissingGlyphs(const QString& motif) const {
    if (motif.startsWith(QLatin1String("@face:"))) return QString();
    const QFontMetrics metrics(font_);
    QString missing;
    for (const char32_t cp : motif.toUcs4()) {
        // Joiners, variation selectors and spaces join or separate the emoji.
        if (cp == 0x200D || cp == 0xFE0F || cp == 0x20) continue;
        if (!metrics.inFontUcs4(cp)) missing += QStringLiteral(" U+%1").arg(uint(cp), 4, 16, QLatin1Char('0'));
    }
    return missing.trimmed();
}

QImage MergeDraw::Emoji(const QString& sequence, int side) const {
    QImage canvas(kEmojiPixels * 3, kEmojiPixels * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font_);
        p.drawText(QPointF(kEmojiPixels / 2.0, kEmojiPixels * 1.4), sequence);
    }
    // What the glyphs cover.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) < 8) continue;
            left = qMin(left, x), right = qMax(right, x), top = qMin(top, y), bottom = qMax(bottom, y);
        }
    }
    if (right < 0) return QImage();
    return canvas.copy(QRect(QPoint(left, top), QPoint(right, bottom)))
        .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void MergeDraw::DrawMotif(QImage& image, const QString& motif, const QRect& area) const {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (motif.startsWith(QLatin1String("@face:"))) {
        DrawLineFace(p, area, motif.mid(6));
        return;
    }
    const QStringList parts = motif.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int side = qMin(area.width(), area.height());
    if (parts.size() == 1) {
        const QImage main = Emoji(parts[0], side);
        p.drawImage(area.center() - QPoint(main.width() / 2, main.height() / 2), main);
        return;
    }
    // Two emoji: the subject large and left, what goes with it smaller, lower right.
    const QImage main = Emoji(parts[0], side * 80 / 100);
    const QImage second = Emoji(parts[1], side * 52 / 100);
    p.drawImage(QPoint(area.left(), area.top() + (area.height() - main.height()) / 3), main);
    p.drawImage(QPoint(area.right() - second.width(), area.bottom() - second.height()), second);
}

QImage MergeDraw::Card(const QString& motif, const MergeGroupLook& look) const {
    QImage image(kCardSize, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawPlate(p, image.rect(), look);
    }
    DrawMotif(image, motif, QRect(40, 18, 120, 116));
    const QString flag = QString::fromUtf8(look.Flag);
    if (!flag.isEmpty()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPoint(14, 12), Emoji(flag, 30));
    }
    return image;
}

QImage MergeDraw::Tutor(const QString& motif, const MergeGroupLook& look) const {
    QImage image(kTutorSize, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawPlate(p, image.rect(), look);
    }
    DrawMotif(image, motif, QRect(14, 34, 122, 132));
    return image;
}
