// The three 32 x 32 icons of the chapter directory, drawn once: an open book
// (visible from x 10 to 31, y 0 to 11), a closed book (x 16 to 31, y 0 to 13) and a
// page (x 19 to 28, y 0 to 10); the rest is transparent.
#include "selection/ChapDirView.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QImage Blank() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage OpenBook() {
    QImage image = Blank();
    QPainter p(&image);
    const QColor cover(40, 70, 150), paper(250, 250, 240), line(90, 90, 90);
    p.fillRect(QRect(10, 9, 22, 3), cover);  // the cover under the pages
    p.setPen(line);
    p.setBrush(paper);
    p.drawPolygon(QPolygon({{11, 1}, {20, 2}, {20, 10}, {11, 9}}));  // left page
    p.drawPolygon(QPolygon({{21, 2}, {30, 1}, {30, 9}, {21, 10}}));  // right page
    p.setPen(QColor(150, 150, 150));
    for (int y = 4; y <= 7; y += 3) {
        p.drawLine(13, y, 18, y + 1);
        p.drawLine(23, y + 1, 28, y);
    }
    return image;
}

QImage ClosedBook() {
    QImage image = Blank();
    QPainter p(&image);
    const QColor cover(40, 70, 150), spine(20, 40, 100), paper(250, 250, 240);
    p.fillRect(QRect(16, 0, 16, 14), cover);
    p.fillRect(QRect(16, 0, 3, 14), spine);
    p.fillRect(QRect(29, 2, 2, 11), paper);                // page edges
    p.fillRect(QRect(21, 4, 6, 2), QColor(230, 200, 80));  // the title plate
    return image;
}

QImage Page() {
    QImage image = Blank();
    QPainter p(&image);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygon({{19, 0}, {25, 0}, {28, 3}, {28, 10}, {19, 10}}));
    p.drawLine(25, 0, 25, 3);
    p.drawLine(25, 3, 28, 3);
    p.setPen(QColor(150, 150, 150));
    for (int y = 4; y <= 8; y += 2) p.drawLine(21, y, 26, y);
    return image;
}
}  // namespace

const std::array<QImage, 3>& ChapIcons() {
    static const std::array<QImage, 3> icons = {OpenBook(), ClosedBook(), Page()};
    return icons;
}
