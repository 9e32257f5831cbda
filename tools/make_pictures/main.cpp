// Draws the main window's pictures: Logo-A.png, Title-A.jpg and the command-bar
// images in Bar/ (released and pressed command images 1 to 10, the tool images,
// the full-screen switch and the program-level images), and the info-row pictures
// and media pointer of the training windows (Info0..5.png, CursorMedia.png).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kInk(40, 52, 90);
const QColor kFaceTop(250, 246, 232), kFaceBottom(222, 212, 178);

using Symbol = std::function<void(QPainter&, const QRectF&)>;

// A square button: raised with light from the top left, or pressed (darker, the
// symbol moved by one pixel).
QImage Button(int size, bool pressed, const Symbol& symbol) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(1, 1, size - 2, size - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? kFaceBottom.darker(110) : kFaceTop);
    g.setColorAt(1, pressed ? kFaceTop.darker(105) : kFaceBottom);
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 110, 80), 1));
    p.drawRoundedRect(r, 6, 6);
    const double shift = pressed ? 1 : 0;
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    symbol(p, QRectF(7 + shift, 7 + shift, size - 14, size - 14));
    return img;
}

void Text(QPainter& p, const QRectF& r, const QString& text, int px, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter& p, const QRectF& r, bool right) {
    const double y = r.center().y();
    const double a = right ? r.left() : r.right(), b = right ? r.right() : r.left();
    const double head = right ? -7 : 7;
    p.drawLine(QPointF(a, y), QPointF(b, y));
    p.drawLine(QPointF(b, y), QPointF(b + head, y - 6));
    p.drawLine(QPointF(b, y), QPointF(b + head, y + 6));
}

// The symbols of the ten command images: Next, OK, Stat, Tipp, Tipps, Print,
// Solve, Input, Pause, Back.
Symbol CommandSymbol(int k) {
    switch (k) {
        case 1: return [](QPainter& p, const QRectF& r) { Arrow(p, r, true); };
        case 2:
            return [](QPainter& p, const QRectF& r) {
                QPainterPath path;
                path.moveTo(r.left(), r.center().y());
                path.lineTo(r.left() + r.width() * 0.38, r.bottom() - 2);
                path.lineTo(r.right(), r.top() + 2);
                p.drawPath(path);
            };
        case 3:
            return [](QPainter& p, const QRectF& r) {
                p.setBrush(kInk);
                const double w = r.width() / 4;
                const double h[3] = {0.45, 0.8, 0.6};
                for (int i = 0; i < 3; ++i)
                    p.drawRect(
                        QRectF(r.left() + i * 1.4 * w, r.bottom() - r.height() * h[i], w * 0.9, r.height() * h[i]));
            };
        case 4: return [](QPainter& p, const QRectF& r) { Text(p, r, QStringLiteral("a?"), 13); };
        case 5: return [](QPainter& p, const QRectF& r) { Text(p, r, QStringLiteral("W?"), 12); };
        case 6:
            return [](QPainter& p, const QRectF& r) {
                p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4));
                p.drawRect(QRectF(r.left() + 4, r.top(), r.width() - 8, r.height() * 0.35));
                p.drawRect(QRectF(r.left() + 4, r.top() + r.height() * 0.75, r.width() - 8, r.height() * 0.25));
            };
        case 7: return [](QPainter& p, const QRectF& r) { Text(p, r, QStringLiteral("!"), 18); };
        case 8:
            return [](QPainter& p, const QRectF& r) {
                p.drawRoundedRect(QRectF(r.left(), r.top() + 4, r.width(), r.height() - 8), 2, 2);
                for (int i = 0; i < 4; ++i) p.drawPoint(QPointF(r.left() + 3 + i * 4, r.center().y() - 2));
                p.drawLine(QPointF(r.left() + 4, r.center().y() + 3), QPointF(r.right() - 4, r.center().y() + 3));
            };
        case 9:
            return [](QPainter& p, const QRectF& r) {
                p.setBrush(kInk);
                p.drawRect(QRectF(r.left() + 3, r.top(), 4, r.height()));
                p.drawRect(QRectF(r.right() - 7, r.top(), 4, r.height()));
            };
        default: return [](QPainter& p, const QRectF& r) { Arrow(p, r, false); };
    }
}

void Save(const QImage& img, const QString& path) {
    if (!img.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage Logo() {
    QImage img(102, 102, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(40, 35), 70);
    g.setColorAt(0, QColor(255, 250, 225));
    g.setColorAt(1, QColor(214, 176, 92));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 84, 30), 2));
    p.drawEllipse(QRectF(3, 3, 96, 96));
    p.setPen(QPen(QColor(120, 84, 30), 1));
    p.drawEllipse(QRectF(9, 9, 84, 84));
    // An open book with the first letters of the three languages.
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(255, 255, 250));
    QPainterPath book;
    book.moveTo(51, 70);
    book.cubicTo(42, 64, 30, 64, 22, 68);
    book.lineTo(22, 40);
    book.cubicTo(30, 36, 42, 36, 51, 42);
    book.cubicTo(60, 36, 72, 36, 80, 40);
    book.lineTo(80, 68);
    book.cubicTo(72, 64, 60, 64, 51, 70);
    p.drawPath(book);
    p.drawLine(QPointF(51, 42), QPointF(51, 70));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(150, 40, 30));
    p.drawText(QRectF(24, 42, 26, 22), Qt::AlignCenter, QString(QChar(0x05D0)));  // alef
    p.drawText(QRectF(52, 42, 14, 22), Qt::AlignCenter, QString(QChar(0x03A9)));  // omega
    p.drawText(QRectF(65, 42, 14, 22), Qt::AlignCenter, QStringLiteral("L"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(10, 72, 82, 16), Qt::AlignCenter, QStringLiteral("GLOSSA"));
    return img;
}

QImage Title() {
    QImage img(628, 490, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 490);
    sky.setColorAt(0, QColor(58, 92, 150));
    sky.setColorAt(0.55, QColor(170, 190, 205));
    sky.setColorAt(0.75, QColor(238, 214, 160));
    sky.setColorAt(1, QColor(226, 196, 134));
    p.fillRect(img.rect(), sky);
    // Evening sun over distant hills.
    QRadialGradient sun(QPointF(150, 300), 90);
    sun.setColorAt(0, QColor(255, 244, 200, 255));
    sun.setColorAt(0.35, QColor(255, 220, 150, 180));
    sun.setColorAt(1, QColor(255, 220, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(150, 300), 90, 90);
    const QColor hills[3] = {QColor(120, 128, 140), QColor(150, 132, 104), QColor(112, 94, 66)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        const double base = 330 + layer * 45;
        path.moveTo(0, 490);
        for (int x = 0; x <= 628; x += 4)
            path.lineTo(x,
                        base - 28 * std::sin(x / (70.0 + 25 * layer) + layer * 1.7) - 12 * std::sin(x / 23.0 + layer));
        path.lineTo(628, 490);
        p.setBrush(hills[layer]);
        p.drawPath(path);
    }
    // A column of a temple on the ridge.
    p.setBrush(QColor(236, 226, 200));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(420 + i * 22, 250, 10, 70));
    p.drawRect(QRectF(412, 240, 108, 12));
    QPolygonF roof;
    roof << QPointF(408, 240) << QPointF(466, 212) << QPointF(524, 240);
    p.drawPolygon(roof);
    p.drawRect(QRectF(412, 318, 108, 8));
    return img;
}

}  // namespace

// The pictures of the six info rows of the training windows (18 x 18): processed,
// points, rating, remaining time, work tempo, overall rating; and the mouse pointer
// over entry texts with media (an arrow with a loudspeaker, hot spot top left).
void InfoPictures(const QString& pic) {
    const std::function<void(QPainter&)> symbols[6] = {
        [](QPainter& p) {  // processed: a bar filled two thirds
            p.drawRect(QRectF(2, 6, 14, 6));
            p.fillRect(QRectF(3, 7, 8, 4), kInk);
        },
        [](QPainter& p) {  // points: a star
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.2 : 7.5;
                const QPointF pt(9 + r * std::cos(a), 9.5 + r * std::sin(a));
                if (i == 0) star.moveTo(pt);
                else star.lineTo(pt);
            }
            star.closeSubpath();
            p.setBrush(QColor(250, 200, 80));
            p.drawPath(star);
        },
        [](QPainter& p) {  // rating: a target
            p.drawEllipse(QRectF(2, 2, 14, 14));
            p.drawEllipse(QRectF(6, 6, 6, 6));
            p.setBrush(kInk);
            p.drawEllipse(QRectF(8, 8, 2, 2));
        },
        [](QPainter& p) {  // remaining time: an hourglass
            QPolygonF glass(
                {QPointF(4, 2), QPointF(14, 2), QPointF(9, 9), QPointF(14, 16), QPointF(4, 16), QPointF(9, 9)});
            p.drawPolygon(glass);
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(12, 15), QPointF(9, 11)}));
        },
        [](QPainter& p) {  // work tempo: a speedometer
            p.drawArc(QRectF(2, 3, 14, 14), 0, 180 * 16);
            p.drawLine(QPointF(9, 10), QPointF(13.5, 5));
            p.drawLine(QPointF(2, 10), QPointF(16, 10));
        },
        [](QPainter& p) {  // overall rating: a cup
            p.drawArc(QRectF(4, 1, 10, 11), 180 * 16, 180 * 16);
            p.drawLine(QPointF(4, 6.5), QPointF(14, 6.5));
            p.drawLine(QPointF(9, 12), QPointF(9, 15));
            p.drawLine(QPointF(5, 16), QPointF(13, 16));
        },
    };
    for (int k = 0; k < 6; ++k) {
        QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        symbols[k](p);
        p.end();
        Save(img, pic + QStringLiteral("/Info%1.png").arg(k));
    }
    QImage cursor(32, 32, QImage::Format_ARGB32_Premultiplied);
    cursor.fill(Qt::transparent);
    QPainter p(&cursor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 17), QPointF(5, 13), QPointF(8, 20), QPointF(11, 19),
                             QPointF(8, 12), QPointF(13, 12)}));
    p.setBrush(kInk);
    p.setPen(QPen(kInk, 1.5));
    p.drawPolygon(QPolygonF(
        {QPointF(15, 19), QPointF(18, 19), QPointF(23, 15), QPointF(23, 29), QPointF(18, 25), QPointF(15, 25)}));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(22, 17, 6, 10), -60 * 16, 120 * 16);
    p.drawArc(QRectF(22, 14, 10, 16), -60 * 16, 120 * 16);
    p.end();
    Save(cursor, pic + "/CursorMedia.png");
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures <Pic folder>\n");
        return 2;
    }
    const QString pic = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(pic + "/Bar");
    Save(Logo(), pic + "/Logo-A.png");
    Save(Title(), pic + "/Title-A.jpg");
    const QString bar = pic + "/Bar/";
    for (int k = 1; k <= 10; ++k) {
        Save(Button(32, false, CommandSymbol(k)), bar + QStringLiteral("GenUp%1.png").arg(k));
        Save(Button(32, true, CommandSymbol(k)), bar + QStringLiteral("GenDown%1.png").arg(k));
    }
    const std::pair<const char*, Symbol> tools[] = {
        {"Dict", [](QPainter& p, const QRectF& r) { Text(p, r, QStringLiteral("Aa"), 12); }},
        {"Correct",
         [](QPainter& p, const QRectF& r) {
             p.drawLine(r.bottomLeft() + QPointF(2, -2), r.topRight() + QPointF(-2, 2));
             p.drawLine(r.bottomLeft() + QPointF(2, -2), r.bottomLeft() + QPointF(7, -3));
         }},
        {"Edit",
         [](QPainter& p, const QRectF& r) {
             for (int i = 0; i < 3; ++i)
                 p.drawLine(QPointF(r.left(), r.top() + 3 + i * 6), QPointF(r.right() - 6, r.top() + 3 + i * 6));
             p.drawLine(QPointF(r.right() - 3, r.bottom()), QPointF(r.right(), r.top() + 8));
         }},
        {"Info", [](QPainter& p, const QRectF& r) { Text(p, r, QStringLiteral("i"), 18); }},
    };
    for (const auto& [name, symbol] : tools) {
        Save(Button(32, false, symbol), bar + QStringLiteral("%1Up.png").arg(name));
        Save(Button(32, true, symbol), bar + QStringLiteral("%1Down.png").arg(name));
    }
    // Full-screen switch: 0 panels hidden (arrows inwards), 1 panels shown (outwards).
    for (int item = 0; item <= 1; ++item) {
        Save(Button(32, false,
                    [item](QPainter& p, const QRectF& r) {
                        p.drawRect(r.adjusted(3, 5, -3, -5));
                        const double y = r.center().y();
                        const double d = item == 1 ? 1 : -1;
                        p.drawLine(QPointF(r.left() - 2, y), QPointF(r.left() + 4, y));
                        p.drawLine(QPointF(r.right() + 2, y), QPointF(r.right() - 4, y));
                        p.drawLine(QPointF(r.left() + 1 + d, y - 3), QPointF(r.left() + 1 - d * 2, y));
                        p.drawLine(QPointF(r.right() - 1 - d, y - 3), QPointF(r.right() - 1 + d * 2, y));
                    }),
             bar + QStringLiteral("FullScreen%1.png").arg(item));
    }
    // Program levels: one, two or three bars; the current level lit.
    for (int level = 1; level <= 3; ++level) {
        for (bool on : {true, false}) {
            QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(120, 110, 80), 1));
            p.setBrush(on ? QColor(250, 200, 80) : QColor(226, 220, 200));
            p.drawEllipse(QRectF(1, 1, 22, 22));
            p.setPen(Qt::NoPen);
            p.setBrush(on ? kInk : QColor(150, 146, 130));
            for (int i = 0; i < level; ++i) p.drawRect(QRectF(6 + i * 5, 16 - i * 4, 3, 3 + i * 4));
            p.end();
            Save(img, bar + QStringLiteral("UserLevel%1%2.png").arg(on ? "On" : "Off").arg(level));
        }
    }
    InfoPictures(pic);
    return 0;
}
