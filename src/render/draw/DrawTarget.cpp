#include "render/draw/DrawTarget.h"
#include "render/draw/DeviceScale.h"

#include "core/window/SysColors.h"
#include "platform/PictureBox.h"
#include "platform/fonts/TextDraw.h"

#include <QPaintDevice>
#include <cmath>

namespace {
QColor ToColor(int32_t colour) { return PictureBox::ToQColor(GetRgbColor(colour)); }
}  // namespace

DrawTarget::DrawTarget(PictureBox& box) : box_(&box), backColour_(box.BackColor()) {
    scale_ = box.ToPixels(1);
    Begin();
}

DrawTarget::DrawTarget(QImage& image, int32_t backColour) : image_(&image), backColour_(backColour) { Begin(); }

DrawTarget::DrawTarget(QPainter& printerPainter) : painter_(&printerPainter), printer_(true) {
    // The painter keeps its transform for the caller; the page is drawn in twips.
    painter_->save();
    const QPaintDevice* device = painter_->device();
    scale_ = DevicePixelsPerTwip(device);
    painter_->resetTransform();
    painter_->scale(scale_, DevicePixelsPerTwip(device, true));
}

DrawTarget::~DrawTarget() {
    if (printer_) {
        painter_->restore();
    } else if (owned_) {
        owned_->end();
    }
}

void DrawTarget::Begin() {
    // The box's image is fitted to its inner size before a painter holds it.
    QImage& image = box_ ? box_->Image() : *image_;
    owned_ = std::make_unique<QPainter>(&image);
    painter_ = owned_.get();
    if (scale_ != 1) painter_->scale(scale_, scale_);
}

double DrawTarget::Pixel() const { return scale_ > 0 ? 1.0 / scale_ : 1; }

void DrawTarget::Cls() {
    if (printer_) return;
    painter_->save();
    painter_->resetTransform();
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    const QPaintDevice* device = painter_->device();
    painter_->fillRect(QRect(0, 0, device->width(), device->height()), ToColor(backColour_));
    painter_->restore();
}

void DrawTarget::FillBox(double x1, double y1, double x2, double y2, int32_t colour) {
    const double u = Pixel();
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2) + u, std::max(y1, y2) + u));
    painter_->fillRect(r, ToColor(colour));
}

void DrawTarget::OutlineBox(double x1, double y1, double x2, double y2, int32_t colour) {
    const double l = std::min(x1, x2), r = std::max(x1, x2);
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    FillBox(l, t, r, t, colour);
    FillBox(l, b, r, b, colour);
    FillBox(l, t, l, b, colour);
    FillBox(r, t, r, b, colour);
}

void DrawTarget::HLine(double x1, double x2, double y, int32_t colour) { FillBox(x1, y, x2, y, colour); }

void DrawTarget::Line(double x1, double y1, double x2, double y2, int32_t colour) {
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(QPen(ToColor(colour), 0));
    // Pixel centres lie half a pixel into each pixel.
    const double h = Pixel() / 2;
    if (x1 == x2 && y1 == y2) painter_->drawPoint(QPointF(x1 + h, y1 + h));
    else painter_->drawLine(QPointF(x1 + h, y1 + h), QPointF(x2 + h, y2 + h));
    painter_->restore();
}

void DrawTarget::SmoothPolygon(const QPolygonF& points, int32_t colour) {
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(ToColor(colour));
    painter_->drawPolygon(points);
    painter_->restore();
}

void DrawTarget::SmoothPolyline(const QPolygonF& points, int32_t colour, double width) {
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(QPen(ToColor(colour), width * Pixel(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPolyline(points);
    painter_->restore();
}

double DrawTarget::Text(const FontSpec& font, const QString& codes, double x, double y, int32_t colour,
                        const QList<CodeRange>& red) {
    painter_->setPen(ToColor(colour));
    return DrawText(*painter_, font, codes, QPointF(x, y), red, CodeOrder::Drawn);
}

double DrawTarget::Entry(const EntryLine& line, LineStretch stretch, double size, double x, double y, int32_t colour) {
    painter_->setPen(ToColor(colour));
    return DrawEntryLine(*painter_, line, stretch, size, QPointF(x, y));
}

void DrawTarget::Picture(const QImage& picture, double x, double y, double w, double h) {
    if (picture.isNull() || w == 0 || h == 0) return;
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    if (w < 0) {
        // Mirrored: flip around the right edge x and draw the positive width.
        painter_->translate(x, 0);
        painter_->scale(-1, 1);
        painter_->drawImage(QRectF(0, y, -w, h), picture);
    } else {
        painter_->drawImage(QRectF(x, y, w, h), picture);
    }
    painter_->restore();
}

void DrawTarget::Refresh() {
    if (box_) box_->Refresh();
}
