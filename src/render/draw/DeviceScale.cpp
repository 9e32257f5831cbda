#include "render/draw/DeviceScale.h"

#include <QImage>
#include <QPaintDevice>

double DevicePixelsPerTwip(const QPaintDevice* device, bool vertical) {
    if (!device) return 1;
    if (device->devType() == QInternal::Image) {
        const auto* image = static_cast<const QImage*>(device);
        const int dpm = vertical ? image->dotsPerMeterY() : image->dotsPerMeterX();
        if (dpm > 0) return dpm * 0.0254 / 1440.0;
    }
    return (vertical ? device->logicalDpiY() : device->logicalDpiX()) / 1440.0;
}
