#pragma once
// Drawing helpers that the chart's drawing and its card animation share.
#include "lesson/SysChart.h"
#include "platform/fonts/FontSpec.h"

#include <QString>
#include <array>
#include <cstdint>

class DrawTarget;
class PictureBox;

// A picture and the drawing surface open on it.
struct ChartPainter {
    PictureBox* picture;
    DrawTarget& target;
    const SysChartLayout& layout;  // the chart's geometry
};

// The picture's font ("Arial" 8 when none was set), bold or not.
FontSpec ChartFont(PictureBox* picture, bool bold);
// Width and height of text in the picture's units.
double ChartTextWidth(PictureBox* picture, const FontSpec& font, const QString& text);
double ChartTextHeight(PictureBox* picture, const FontSpec& font);

// A box at its stack position in a mode (see DrawSysBox).
void BoxOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t role, int mode);
// A card in the chart's card colours, and the card's shape in three colours (the
// background colour three times erases a card).
void CardOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t role);
void CardShapeOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t top, int32_t left, int32_t front);
// Reprints the counts (the kind's box counts of the lesson) of the boxes fromBox ..
// toBox whose stack lies less than a card's extent from x, when the counts are shown
// (userOpts).
void ReprintCounts(ChartPainter& cp, const OptTable& userOpts, const std::array<int32_t, kSysChartBoxes>& counts,
                   int fromBox, int toBox, double x);
