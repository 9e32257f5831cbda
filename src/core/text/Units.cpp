#include "core/text/Units.h"

#include "core/text/NumberRules.h"

#include <QPaintDevice>

int32_t PixToTwipsX(int32_t pixels) { return CLng(double(pixels) * kTwipsPerPixel); }
int32_t PixToTwipsY(int32_t pixels) { return CLng(double(pixels) * kTwipsPerPixel); }

double PrnTwipsPerPixelX(const QPaintDevice& printer) { return 1440.0 / printer.logicalDpiX(); }
double PrnTwipsPerPixelY(const QPaintDevice& printer) { return 1440.0 / printer.logicalDpiY(); }

int32_t PrnPixToTwipsX(const QPaintDevice& printer, int32_t pixels) {
    return CLng(pixels * PrnTwipsPerPixelX(printer));
}
int32_t PrnPixToTwipsY(const QPaintDevice& printer, int32_t pixels) {
    return CLng(pixels * PrnTwipsPerPixelY(printer));
}

int32_t TwipsToPixX(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }
int32_t TwipsToPixY(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }

float TwipsToCm(int32_t twips) { return float(double(twips) / kTwipsPerCm); }
int32_t CmToTwips(float cm) { return CLng(double(cm) * kTwipsPerCm); }
