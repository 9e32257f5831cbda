#pragma once
// The grid of a card sheet: where each card of a sheet goes, which list position
// it shows on the fronts and on the backs (mirrored, or turned upside down), and
// the cut lines. Pure arithmetic in twips; the drawing is CardPrinter's.
#include "print/CardPrintSettings.h"
#include "print/PrintPage.h"

#include <QLine>
#include <cstdint>
#include <vector>

struct CardGeometry {
    int32_t PageWidth = 0, PageHeight = 0;  // the area divided into cards
    int32_t OffsetX = 0, OffsetY = 0;       // subtracted from positions on that area
    int32_t XDiv = 1, YDiv = 1;
    int16_t XAlign = 2, YAlign = 2;
    double CardBorderX = 0, CardBorderY = 0;
    double CardWidth = 0, CardHeight = 0;
    int32_t CardsPerSheet = 1;
    bool LeaveBlank = false;
    bool UpsideDown = false;
    bool OnlyPrintable = true;
    PageMetrics Page;
};

// The geometry of the settings on a page; forPreview centres the printable area
// on the sheet. sheets receives the number of sheets for entries. Raises
// RunTimeError when the division is out of its range.
CardGeometry PrintCardPrep(const CardPrintSettings& s, const PageMetrics& page, bool forPreview, int32_t entries,
                           int32_t& sheets);

struct CardSpot {
    int32_t ListPos = 0;       // position in the print list, from 1
    int32_t X = 0, Y = 0;      // top left of the text area
    int32_t Row = 0, Col = 0;  // drawn row and column, from 0
};
// The cards of sheet page (from 1) in the order they are drawn (row by row, left
// to right); back: the reverse side.
std::vector<CardSpot> CardSpots(const CardGeometry& g, int32_t page, bool back);
// The text area of a card: width and height less the inner margins.
int32_t TextAreaWidth(const CardGeometry& g);
int32_t TextAreaHeight(const CardGeometry& g);
// The cut lines: with only the printable area the frame around it first (its right
// and bottom line one printer pixel inside), then the lines between columns and rows.
std::vector<QLine> CutLines(const CardGeometry& g, int32_t printerPixelX, int32_t printerPixelY);
