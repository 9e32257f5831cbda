#pragma once
// The page a print job draws on, in twips: the whole paper and its printable
// area, read from the printer, with the unprintable margins of the printer
// settings; and setting a printer up for a job (orientation, single-sided, and
// for a PDF file the margins of the printer settings as its printable area).
#include "core/settings/PrinterMargins.h"

#include <cstdint>

class QPrinter;

struct PageMetrics {
    int32_t Width = 11904, Height = 16834;            // the paper
    int32_t ScaleWidth = 11904, ScaleHeight = 16834;  // the printable area
    // The printer settings' margins (cm, for portrait paper); the layouts start
    // their pages there, or centre them while a margin is 0.
    PrinterMargins Margins;
};

// Orientation (1 portrait, 2 landscape), one-sided printing and, for a PDF file,
// the unprintable margins of the printer settings (turned with the paper in
// landscape). Raises RunTimeError when the printer has no page.
void SetUpPrinter(QPrinter& printer, int16_t orientation, const PrinterMargins& margins);
// The printer's page with the printer settings' margins.
PageMetrics ReadPageMetrics(const QPrinter& printer, const PrinterMargins& margins);
