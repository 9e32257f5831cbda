#pragma once
// The printer test page: a frame on the edges of the printable area and three
// centred lines that tell the learner what to measure.
#include <QString>

class QPrinter;

// Prints the page; false with the reason in why when the job could not be made
// (nothing is left then).
bool PrintTestPage(QPrinter& printer, bool inColor, QString& why);
