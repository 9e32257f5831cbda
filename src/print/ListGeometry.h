#pragma once
// The page geometry of a vocabulary list: the text area, the columns, where each
// element of the row starts and how wide it is, the size step, the entry gap and
// the first number. Pure arithmetic in twips.
#include "print/ListPrintSettings.h"
#include "print/PrintPage.h"

#include <QString>
#include <cstdint>
#include <vector>

struct ListGeometry {
    int32_t PaperWidth = 0, PaperHeight = 0;
    int32_t OffsetLeft = 0, OffsetTop = 0;
    int32_t TextLeft = 0, TextRight = 0, TextTop = 0, TextBottom = 0;
    float ColCount = 1;
    float ColWidth = 0;
    float ColGap = 0;
    int32_t ElemGap = 0;
    std::vector<int32_t> ElemX;  // ElemX[k-1]: left edge of element k in its column; ElemX[n]: row end + gap
    std::vector<int32_t> ElemW;  // ElemW[k-1]: width of element k
    int16_t SizeStep = 0;
    int32_t RowGap = 0;
    int32_t StartNum = 1;
    // The printer settings' margins the page was laid out with.
    PrinterMargins Margins;
};

// The narrowest element that is printed: 0.395 cm.
constexpr int32_t kMinElemTwips = 224;

// Computes the geometry; returns one character per element: " " wide enough,
// "x" too narrow. baseSize is the size of style 1 in points.
QString PrintListPrep(const ListPrintSettings& s, const PageMetrics& page, float baseSize, ListGeometry& g);

// The message that explains element k (from 1) being too narrow, in the user's
// words; langName1/2 stand for "[1]" and "[2]" in its content.
QString NarrowElementMessage(const ListPrintSettings& s, const ListGeometry& g, int32_t k, const QString& langName1,
                             const QString& langName2);
