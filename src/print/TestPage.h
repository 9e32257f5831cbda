#pragma once
// The printer test page: a frame on the edges of the printable area and three
// centred lines that tell the learner what to measure.
#include <QString>

class QPrinter;
struct PrinterMargins;

// Prints the page (into a PDF file with margins as its unprintable border);
// false with the reason in why when the job could not be made (nothing is left
// then).
bool PrintTestPage(QPrinter& printer, const PrinterMargins& margins, bool inColor, QString& why);
