#pragma once
// One print job on the program's printer: the card sides of a range of sheets, or
// the pages of a range of a list. A job either ends normally or is aborted, so
// that a cancelled or failed job leaves no page behind (a PDF file is removed).
#include "print/CardPrinter.h"
#include "print/ListPrinter.h"

#include <QString>
#include <functional>

class QPrinter;

enum class JobEnd { Printed, Cancelled, Failed };

struct JobResult {
    JobEnd End = JobEnd::Printed;
    QString Error;  // what failed, for the message
};

// Prints side (0 fronts, else backs) of sheets from..to with the card printer
// (its geometry prepared for printing, the printer set up with the margins it was
// laid out with). sheetStarting(p) is called before each
// sheet and returns true when the job is to stop.
JobResult PrintCardJob(QPrinter& printer, int16_t orientation, CardPrinter& cards, int32_t from, int32_t to,
                       int16_t side, const std::function<bool(int32_t sheet)>& sheetStarting);

// Prints pages pageMin..pageMax of the list (the printer set up with the margins
// it was laid out with); the list printer's hooks report the progress and ask
// whether to stop.
JobResult PrintListJob(QPrinter& printer, ListPrinter& list, int32_t pageMin, int32_t pageMax);

// Begins a job of painter on printer; false with the reason (German) in why when
// it cannot start. A PDF printer without a file is not begun at all.
bool BeginJob(QPrinter& printer, QPainter& painter, QString& why);

// Ends a job that cannot go on: aborts it and removes a PDF file it began.
void AbortJob(QPrinter& printer, QPainter& painter);
