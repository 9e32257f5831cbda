#include "print/PreviewRender.h"

#include "print/CardPrinter.h"
#include "print/ListPrinter.h"
#include "print/PrintPage.h"

#include <QPainter>
#include <cmath>

double PreviewPixels(int32_t twips, double zoom) { return twips / 1440.0 * 96.0 * zoom; }

QImage PreviewCanvas(int w, int h, double zoom, const PageMetrics& page, int32_t offsetX, int32_t offsetY) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    const int dpm = int(std::lround(96.0 * zoom / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&img);
    p.fillRect(QRectF(-PreviewPixels(offsetX, zoom), -PreviewPixels(offsetY, zoom), PreviewPixels(page.Width, zoom),
                      PreviewPixels(page.Height, zoom)),
               Qt::white);
    return img;
}

void PreviewCardSheet(QImage& canvas, CardPrinter& cards, int32_t sheet, int16_t side, int32_t offsetX,
                      int32_t offsetY) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    cards.ShiftX = offsetX;
    cards.ShiftY = offsetY;
    cards.DrawSheet(p, sheet, side);
}

bool PreviewListPage(QImage& canvas, ListPrinter& list, int32_t page, int32_t offsetX, int32_t offsetY) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    list.ShiftX = offsetX;
    list.ShiftY = offsetY;
    list.PrintPages(page, page, ListMode::Preview, &p);
    return list.PagesOut > 0;
}
