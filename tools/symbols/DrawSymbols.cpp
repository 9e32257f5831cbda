// Draws the symbol pictures that stand for media links, hidden results and the end
// mark in laid-out text, and the short-information picture. Their width-to-height
// proportions enter the layout, so they are drawn once and shipped as files.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <functional>

namespace {

const QColor kInk(43, 74, 122);

bool Save(const QString& folder, const QString& name, int w, int h, const std::function<void(QPainter&)>& draw) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return img.save(folder + "/" + name, "PNG");
}

void Sound(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}}));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 5, 16, 22), -60 * 16, 120 * 16);
}

void Picture(QPainter& p) {
    p.setPen(QPen(QColor(90, 74, 42), 2));
    p.setBrush(QColor(244, 240, 224));
    p.drawRect(QRectF(2, 5, 28, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(61, 138, 61));
    p.drawPolygon(QPolygonF({{3, 26}, {12, 14}, {19, 22}, {23, 18}, {29, 26}}));
    p.setBrush(QColor(232, 176, 32));
    p.drawEllipse(QPointF(22, 11), 2.5, 2.5);
}

void Video(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(48, 48, 48));
    p.drawRect(QRectF(2, 4, 28, 24));
    p.setBrush(Qt::white);
    for (int y : {6, 12, 18, 23}) {
        p.drawRect(QRectF(4, y, 3, 3));
        p.drawRect(QRectF(25, y, 3, 3));
    }
    p.setBrush(QColor(224, 80, 48));
    p.drawPolygon(QPolygonF({{12, 10}, {21, 16}, {12, 22}}));
}

void Text(QPainter& p) {
    p.setPen(QPen(QColor(64, 64, 64), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{2, 2}, {17, 2}, {24, 9}, {24, 30}, {2, 30}}));
    p.setBrush(QColor(208, 208, 208));
    p.drawPolygon(QPolygonF({{17, 2}, {17, 9}, {24, 9}}));
    p.setPen(QPen(kInk, 1.5));
    for (int y : {13, 17, 21}) p.drawLine(QPointF(6, y), QPointF(20, y));
    p.drawLine(QPointF(6, 25), QPointF(15, 25));
}

void Hidden(QPainter& p) {
    const QColor ink(138, 122, 32);
    p.setPen(QPen(ink, 2, Qt::DashLine));
    p.setBrush(QColor(255, 248, 208));
    p.drawRect(QRectF(2, 4, 28, 24));
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(12, 12);
    q.cubicTo(12, 7, 20, 7, 20, 12);
    q.cubicTo(20, 15, 16, 15, 16, 19);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 23), 1.6, 1.6);
}

void Transcription(QPainter& p) {
    const QColor ink(106, 43, 122);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(7, 5), QPointF(2, 27));  // the slashes of a phonetic transcription
    p.drawLine(QPointF(30, 5), QPointF(25, 27));
    // a schwa between them
    QPainterPath q;
    q.moveTo(11, 15);
    q.lineTo(21, 15);
    q.cubicTo(21, 22, 17, 24, 15.5, 24);
    q.cubicTo(12, 24, 10, 21.5, 10.5, 19);
    p.drawPath(q);
    QPainterPath top;
    top.moveTo(11.5, 11);
    top.cubicTo(13, 9, 19, 8.5, 20.5, 13);
    p.drawPath(top);
}

void EndMark(QPainter& p) {
    const QColor ink(43, 122, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(9, 3, 6, 15));
    p.drawPolygon(QPolygonF({{3, 17}, {21, 17}, {12, 26}}));
    p.drawRect(QRectF(3, 28, 18, 2.5));
}

void Hint(QPainter& p) {
    p.setPen(QPen(QColor(27, 74, 144), 1.5));
    p.setBrush(QColor(43, 106, 192));
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    p.drawRoundedRect(QRectF(13.5, 13, 5, 13), 1.5, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_symbols <Pic folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = Save(folder, "Icon1.png", 32, 32, Sound) && Save(folder, "Icon2.png", 32, 32, Picture) &&
              Save(folder, "Icon3.png", 32, 32, Video) && Save(folder, "Icon4.png", 26, 32, Text) &&
              Save(folder, "Icon5.png", 32, 32, Hidden) && Save(folder, "Icon6.png", 32, 32, Transcription) &&
              Save(folder, "Icon7.png", 24, 32, EndMark) && Save(folder, "Hint.png", 32, 32, Hint);
    return ok ? 0 : 1;
}
