// The room a line of text needs: whatever the font's letters and marks ink above
// and below the line fits in it, also where a glyph font draws below the descent
// it declares.
#include "platform/fonts/LineRoom.h"
#include "platform/fonts/TextDraw.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

QImage ScreenImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::transparent);
    return img;
}

TEST(LineRoom, HoldsTheInkOfTailsAndMarksAboveAndBelowTheLine) {
    const struct {
        const char* font;
        const char* codes;  // letters with tails and marks in the font's codes
    } cases[] = {
        {"Bwgrkl", "h=| a| w=| y r m c"},  // iota subscripts, psi, rho, mu, chi
        {"Greek", "h| y r"},
        {"Bwhebb", "K.; $ q"},  // final kaf, final tsadi, qof
        {"Arial", "gjpqy"},
    };
    for (const auto& c : cases) {
        for (const double size : {10.0, 12.0, 14.0}) {
            SCOPED_TRACE(std::string(c.font) + " at " + std::to_string(size));
            const FontSpec font{QString::fromLatin1(c.font), 0, size};
            QImage img = ScreenImage(400, 200);
            const LineRoom room = FontLineRoom(font, &img);
            const double top = 40;
            const double baseline = top + TextAscent(font, {&img, 0});
            {
                QPainter p(&img);
                p.setPen(Qt::black);
                DrawText(p, font, QString::fromLatin1(c.codes), QPointF(10, top));
            }
            int first = -1, last = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 0) {
                        if (first < 0) first = y;
                        last = y;
                        break;
                    }
            ASSERT_GE(first, 0);
            EXPECT_GE(baseline + room.descent + 0.5, last + 1) << "ink below the line";
            EXPECT_LE(baseline - room.ascent - 0.5, first) << "ink above the line";
        }
    }
}

}  // namespace
