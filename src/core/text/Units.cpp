#include "core/text/Units.h"

#include "core/text/NumberRules.h"
#include "platform/CurrentPrinter.h"

#include <QPrinter>

int32_t PixToTwipsX(int32_t pixels) { return CLng(double(pixels) * kTwipsPerPixel); }
int32_t PixToTwipsY(int32_t pixels) { return CLng(double(pixels) * kTwipsPerPixel); }

double PrnTwipsPerPixelX() { return 1440.0 / CurrentPrinter().logicalDpiX(); }
double PrnTwipsPerPixelY() { return 1440.0 / CurrentPrinter().logicalDpiY(); }

int32_t PrnPixToTwipsX(int32_t pixels) { return CLng(pixels * PrnTwipsPerPixelX()); }
int32_t PrnPixToTwipsY(int32_t pixels) { return CLng(pixels * PrnTwipsPerPixelY()); }

int32_t TwipsToPixX(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }
int32_t TwipsToPixY(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }

float TwipsToCm(int32_t twips) { return float(double(twips) / kTwipsPerCm); }
int32_t CmToTwips(float cm) { return CLng(double(cm) * kTwipsPerCm); }
