#pragma once
// Lengths: positions and sizes are kept in twips (567 to the centimetre) and
// turned into screen pixels (15 twips per pixel) or printer pixels (1440 / the
// printer's dots per inch) where they are drawn. Results are rounded by the
// whole-number rule; a result that does not fit a Long raises error 6.
#include <cstdint>

class QPaintDevice;

int32_t PixToTwipsX(int32_t pixels);
int32_t PixToTwipsY(int32_t pixels);
// Pixels of printer in twips, at its resolution.
int32_t PrnPixToTwipsX(const QPaintDevice& printer, int32_t pixels);
int32_t PrnPixToTwipsY(const QPaintDevice& printer, int32_t pixels);
int32_t TwipsToPixX(int32_t twips);
int32_t TwipsToPixY(int32_t twips);
float TwipsToCm(int32_t twips);
int32_t CmToTwips(float cm);
// Fixed pixel distances of the drawing code pass through here unchanged.
inline int32_t PixLen(int32_t pixels) { return pixels; }

// Twips per pixel of printer, horizontal and vertical.
double PrnTwipsPerPixelX(const QPaintDevice& printer);
double PrnTwipsPerPixelY(const QPaintDevice& printer);
