#include "platform/ImageControl.h"

#include <QMouseEvent>

ImageControl::ImageControl(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setScaledContents(true);
}

void ImageControl::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    if (!picture.isNull()) resize(picture.size());
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit MouseDown();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    emit MouseUp();
    if (rect().contains(event->position().toPoint())) emit Click();
}
