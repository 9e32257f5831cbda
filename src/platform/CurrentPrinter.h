#pragma once
// The printer the program prints on: one QPrinter for the whole run (a real
// printer through CUPS, or a PDF file when none is chosen), created at first use
// at the printer's own resolution.
#include <functional>

class QPrinter;

// The program's printer. A printer left unusable by a job that could not start
// (Qt keeps such a printer "active" and refuses every change from then on) is
// replaced here by a fresh one with the same choices: printer or file, paper,
// orientation, colour, copies. The replaced object stays alive, so a reference
// taken before stays valid; only new jobs go to the fresh one.
QPrinter& CurrentPrinter();

// Hands out the printer to print on. Windows that print keep this, not the printer,
// and ask it anew for each job: a printer left unusable is replaced (above).
using PrinterSource = QPrinter& (*)();

// Work that the printer needs before it is first used (the start's orientation and
// page size). It runs once, at the next call of CurrentPrinter(), so that a start
// without printing never loads the print system. Replaces work not yet run.
void SetPrinterFirstUse(std::function<void(QPrinter&)> work);
