#pragma once
// The geometry of a puzzle field on paper: cell pitch, box and steps for square,
// hexagonal and octagonal cells, and the line elements every printed cell is drawn
// from (outline, arrow heads, hatch families, octagon bridges). All lengths are
// twips in the printer's coordinates, x to the right and y downwards. The tables
// are rebuilt for every print; drawing an element hands its lines to a sink so the
// same code serves the printer, the preview and the tests.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// One line of an element, relative to the top-left corner of the cell's box.
struct PrintSegment {
    int32_t SegX1 = 0, SegY1 = 0, SegX2 = 0, SegY2 = 0;
};

constexpr int kPrintElementCount = 15;
constexpr int kPrintSegmentMax = 32;

struct PrintElement {
    int SegCount = 0;                                      // 0: the element draws nothing
    std::array<PrintSegment, kPrintSegmentMax + 1> Seg{};  // used from 1
};

struct PrintGeom {
    int32_t MaxW = 0, MaxH = 0;
    int32_t CellW = 0, CellH = 0;
    int32_t BoxW = 0, BoxH = 0;
    int32_t TextX = 0, TextY = 0;
    int32_t ColStepX = 0, ColStepY = 0, RowStepX = 0, RowStepY = 0;
    int32_t TextMaxW = 0, TextMaxH = 0;
    int32_t OriginX = 0, OriginY = 0;
    int16_t LineOuter = 0, LineInner = 0, LineHatch = 0;
    // List index of the hatch density box: 0 "Sehr weit" ... 3 "Sehr dicht".
    int16_t HatchLines = 1;
    bool InColor = false;
    std::array<PrintElement, kPrintElementCount + 1> Elements{};  // used from 1

    // The top-left corner of the box of cell (x, y) of a field starting at (x0, y0).
    int32_t BoxX(int x, int y, int x0, int y0) const { return OriginX + (x - x0) * ColStepX + (y - y0) * RowStepX; }
    int32_t BoxY(int x, int y, int x0, int y0) const { return OriginY + (x - x0) * ColStepY + (y - y0) * RowStepY; }
};

// A coordinate: a decimal number or a fraction "a/b" (the numerator may be
// negative); blanks allowed. A text that is no number reads as 0.
double ParseCoord(const QString& text);
// Turns a list "(x,y)-(x,y); ..." of box fractions into the segments of an
// element, scaled to the box and rounded to twips. Returns false (element left
// empty) when the list is malformed.
bool ParseSegments(const QString& list, PrintElement& element, int32_t boxW, int32_t boxH);

// Builds a hatch family of 32 lines from the base line a-b, the direction d and
// up to 3 clip pairs of outline edges (numbers of the outline's segments); all
// points in box units. The lines come in halving order so that the first 3, 7,
// 15 or 31 are evenly spaced.
struct HatchPattern {
    double Ax, Ay, Bx, By, Dx, Dy;
    std::array<std::array<int, 2>, 3> Clip;
    int ClipCount;
};
void MakeHatchLines(const HatchPattern& hatch, const PrintElement& outline, int32_t boxW, int32_t boxH,
                    PrintElement& family);

// The halving-order parameter of hatch line k (1 to 32).
double HatchParam(int k);
// Lines drawn of a hatch family for a density list index.
int HatchDensity(int index);

// Fills pitch, box, steps, text room and the element tables from MaxW, MaxH,
// the field size (columns - 1, rows - 1) and the cell shape (4, 6 or 8).
void SetupPrintGeometry(PrintGeom& g, int fieldW1, int fieldH1, int cellShape);

// Receives the lines of an element: colour change (only when printing in
// colour) and lines with their width in printer dots.
struct PrintLineSink {
    std::function<void(int32_t colour)> SetColor;
    std::function<void(int width, int32_t x1, int32_t y1, int32_t x2, int32_t y2)> Line;
};
// Draws element (1 to 15) with its box corner at (x, y). For the outline the mask
// holds one character per edge: "1" outer frame width, otherwise inner width.
void DrawElement(const PrintGeom& g, int element, int32_t x, int32_t y, int32_t colour, const QString& mask,
                 const PrintLineSink& sink);
