#include "platform/PictureBox.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

const QImage& PictureBox::Image() const {
    FitImage();
    return image_;
}

QImage& PictureBox::Image() {
    FitImage();
    return image_;
}

void PictureBox::FitImage() const {
    const QSize inner = contentsRect().size().expandedTo(QSize(0, 0));
    if (inner == image_.size()) return;
    ++clearCount_;
    QImage grown(inner, QImage::Format_RGB32);
    grown.fill(ToQColor(backColor_));
    if (!image_.isNull() && !grown.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

double PictureBox::ToPixels(double units) const { return scaleMode_ == vbTwips ? units / kTwipsPerPixel : units; }

double PictureBox::FromPixels(double pixels) const { return scaleMode_ == vbTwips ? pixels * kTwipsPerPixel : pixels; }

double PictureBox::ScaleWidth() const { return FromPixels(contentsRect().width()); }
double PictureBox::ScaleHeight() const { return FromPixels(contentsRect().height()); }

void PictureBox::SetScaleMode(int mode) { scaleMode_ = (mode == vbPixels) ? vbPixels : vbTwips; }

void PictureBox::SetBackColor(int32_t colour) {
    backColor_ = colour;
    Cls();
}

QColor PictureBox::ToQColor(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int32_t PictureBox::FromQColor(const QColor& colour) {
    return int32_t(colour.red() + 256 * colour.green() + 65536 * colour.blue());
}

void PictureBox::Cls() {
    FitImage();
    image_.fill(ToQColor(backColor_));
    ++clearCount_;
    update();
}

void PictureBox::FillBox(double x1, double y1, double x2, double y2, int32_t colour) {
    FitImage();
    if (image_.isNull()) return;
    const QPoint a(int(std::lround(ToPixels(x1))), int(std::lround(ToPixels(y1))));
    const QPoint b(int(std::lround(ToPixels(x2))), int(std::lround(ToPixels(y2))));
    QPainter p(&image_);
    p.fillRect(QRect(a, b).normalized(), ToQColor(colour));
}

void PictureBox::PaintPicture(const QImage& source, double x, double y, double w, double h,
                              const QRectF& sourcePixels) {
    FitImage();
    if (image_.isNull() || source.isNull()) return;
    const QRectF target(ToPixels(x), ToPixels(y), ToPixels(w), ToPixels(h));
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, source, sourcePixels);
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::SetBorderStyle(int style) {
    borderStyle_ = style == 1 ? 1 : 0;
    setContentsMargins(borderStyle_, borderStyle_, borderStyle_, borderStyle_);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    FitImage();
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColor_));
    p.drawImage(contentsRect().topLeft(), image_);
    if (borderStyle_ == 1) {
        p.setPen(QColor(96, 96, 96));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    FitImage();
    QWidget::resizeEvent(event);
}
