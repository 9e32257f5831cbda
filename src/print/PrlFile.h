#pragma once
// List print settings files (".prl"): eleven lines of page values, then seventeen
// lines per row element. A file is checked whole before anything is taken over.
#include "print/ListPrintSettings.h"
#include "print/PresetFiles.h"

// Writes the settings; raises RunTimeError on failure.
void WritePrlFile(const QString& fsPath, const ListPrintSettings& s);
// Reads a file into s; problem names what was wrong when the result is Refused or
// Failed. The additional-information switch of each element's format keeps the
// value of the element it replaces (the file does not hold it).
PresetLoad ReadPrlFile(const QString& fsPath, ListPrintSettings& s, QString& problem);
