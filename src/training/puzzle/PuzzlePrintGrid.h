#pragma once
// Printing the puzzle field on one page: the page set-up from the print panel's
// values, every cell with its outline, letter and hatching, the clue numbers and
// the arrows into the words. The run hands its progress to the caller once per
// row, and the caller answers whether the job is cancelled; a cancelled job is
// killed and leaves no page.
#include "core/settings/PrinterMargins.h"
#include "core/window/PrinterHelpers.h"
#include "training/puzzle/PuzzlePrintGeometry.h"
#include "training/puzzle/PuzzlePrintPrefs.h"

#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;
struct FontSpec;
struct PuzzleState;
struct StyleTable;

struct NumberCell {
    int16_t X = 0, Y = 0;
};

// The distinct cells before the first letter of each placed word, in reading
// order; the clue number of a word is the position of its cell (from 1).
std::vector<NumberCell> ListNumberCells(const PuzzleState& s);
// The arrow element of a step: (1, 0) 2 ... (1, -1) 9; any other step 0.
int DirectionArrow(int stepX, int stepY);

// Sets font (and, printing inColor, colour as &H00BBGGRR) from letter-style
// entry styleCode (a style of the table) at the size index of the base style; a
// missing entry changes nothing.
void PSetStyle(const PuzzleState& s, const StyleTable& styles, int styleCode, int sizeIndex, bool inColor,
               FontSpec& font, int32_t& colour);

// Where the printable area starts on the paper of page size, in twips: from the
// printer settings' margins when they are set, else the printable area centred
// on the page. The page's own lengths are reduced by it before drawing.
void PrintAreaOffset(const QPrinter& printer, const PrinterPageSize& page, const PrinterMargins& margins,
                     bool landscape, int32_t& offsetX, int32_t& offsetY);

enum class GridPrintResult { Printed, Cancelled, Failed };

struct GridPrintHooks {
    // Progress in percent, then the event loop once; returns true when cancelled.
    std::function<bool(float percent)> Step;
};

// Prints the field of s on printer with the printer settings. search: a word
// search (else a crossword); numbers: the number-cell list built last. Layer 3
// is the same afterwards. The letter styles are styles of the table.
GridPrintResult PrintGrid(PuzzleState& s, bool search, const PuzzlePrintPanel& panel,
                          const std::vector<NumberCell>& numbers, QPrinter& printer, const PrinterSettings& settings,
                          const GridPrintHooks& hooks, const StyleTable& styles);
