#pragma once
// The printer's drawing colour and orientation, and the page size that the printing
// code reads.
#include <cstdint>

class QPrinter;

// The printer's page width and height in twips as last set by SetPrinterOrient.
extern int32_t gPrnPageWidth;
extern int32_t gPrnPageHeight;

// Sets the printer's drawing colour; failures are ignored.
void SetPrinterColor(int32_t colour);
// Sets the printer's orientation (1 portrait, 2 landscape; other values change
// nothing) and keeps its page size. Without a printer the page size becomes
// 11904 by 16834 twips for 1 and 16834 by 11904 for any other value.
void SetPrinterOrient(int16_t orient);
// The orientation and page-size step on a given printer; failures pass to the caller.
void ApplyPrinterOrient(QPrinter& printer, int16_t orient);
