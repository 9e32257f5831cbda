#pragma once
// Card print settings files (".prc"): 34 records in the settings-file form, the
// output formats of the two languages among them. A file is checked whole before
// anything is taken over, so a damaged or out-of-range file changes nothing.
#include "print/CardPrintSettings.h"
#include "print/PresetFiles.h"

// Writes the settings with their output formats; raises RunTimeError on failure.
void WritePrcFile(const QString& fsPath, const CardPrintSettings& s);
// Reads a file into s with its output formats. problem names what was wrong when
// the result is Refused or Failed.
PresetLoad ReadPrcFile(const QString& fsPath, CardPrintSettings& s, QString& problem);
// Reads only the description of a saved setting; "" when it cannot be read.
QString ReadPresetDescription(const QString& fsPath);
