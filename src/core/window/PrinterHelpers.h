#pragma once
// The printer's drawing colour and orientation, and the page size an orientation
// gives.
#include <cstdint>

class QPrinter;

// A printer's page width and height in twips.
struct PrinterPageSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// Sets the printer's drawing colour; failures are ignored.
void SetPrinterColor(int32_t colour);
// Sets the orientation of printer (1 portrait, 2 landscape; other values change
// nothing) and returns its page size. Without a printer installed, or when the
// printer fails, the page size is 11904 by 16834 twips for 1 and 16834 by 11904
// for any other value.
PrinterPageSize SetPrinterOrient(QPrinter& printer, int16_t orient);
// The orientation step on a given printer, returning its page size; failures pass
// to the caller.
PrinterPageSize ApplyPrinterOrient(QPrinter& printer, int16_t orient);
