#include "selection/UprightButton.h"

#include "selection/ChapDirView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
// The pictures are drawn into a square of this side.
constexpr int kPic = 16;

void DrawFunnel(QPainter& p) {
    QPainterPath path;
    path.moveTo(1, 2);
    path.lineTo(15, 2);
    path.lineTo(9.5, 8.5);
    path.lineTo(9.5, 14);
    path.lineTo(6.5, 12.5);
    path.lineTo(6.5, 8.5);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 200, 60));
    p.drawPath(path);
    p.setPen(QColor(200, 140, 20));
    p.drawLine(QPointF(3, 3.5), QPointF(13, 3.5));
}

void DrawBook(QPainter& p) {
    // The open book of the chapter directory, its visible part centred.
    const QImage& book = ChapIcons()[0];
    p.drawImage(QRectF(-2.5, 2, 22, 12), book, QRectF(10, 0, 22, 12));
}

void DrawTutor(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 215, 175));
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));  // the head
    p.setBrush(QColor(70, 110, 180));
    p.drawChord(QRectF(2.5, 11.5, 11, 8), 0, 180 * 16);  // the shoulders
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({{1, 3.5}, {8, 0.5}, {15, 3.5}, {8, 6}}));  // the cap
    p.drawLine(QPointF(14, 3.5), QPointF(14, 7));
}
}  // namespace

QIcon UprightIcon(UprightPicture picture, const QString& caption, const QFont& font, QSize buttonSize) {
    const int w = std::max(kPic, buttonSize.width() - 6);
    const int h = std::max(kPic + 10, buttonSize.height() - 10);
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate((w - kPic) / 2.0, 0);
    switch (picture) {
        case UprightPicture::Criteria: DrawFunnel(p); break;
        case UprightPicture::Chapters: DrawBook(p); break;
        case UprightPicture::Tutor: DrawTutor(p); break;
    }
    p.restore();
    // The caption below the picture, read from bottom to top.
    const int textTop = kPic + 4;
    p.setFont(font);
    p.setPen(QColor(0, 0, 0));
    p.translate(0, h);
    p.rotate(-90);
    p.drawText(QRect(0, 0, h - textTop, w), Qt::AlignCenter, caption);
    return QIcon(pixmap);
}

QPushButton* MakeUprightButton(QWidget* parent, const char* name, UprightPicture picture, const QString& caption,
                               const QString& tip, QSize size) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    const QIcon icon = UprightIcon(picture, caption, b->font(), size);
    b->setIcon(icon);
    b->setIconSize(icon.availableSizes().value(0, size));
    b->setToolTip(tip);
    b->resize(size);
    // The caption is part of the picture; the accessible name keeps it readable.
    b->setAccessibleName(caption);
    return b;
}
