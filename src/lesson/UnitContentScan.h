#pragma once
// The content scan of the lesson settings: which kinds of lines and gaps the
// selected entries of the open file contain.
#include "lesson/UnitForm.h"

class ScannedLines;
struct OpenVocFile;

// Adds the flags of one entry's two language texts (stops mattering once all are set).
void ScanEntryContent(ContentFlags& flags, const QString& lang1Text, const QString& lang2Text);
// Scans every selected entry of the open file (table Voc in key order; the language
// fields named by options 35003 and 35004, checked against the table). Stops soon
// after all six flags are found. A database failure ends the scan with the flags
// found so far. With keep, the lines of the entries read are kept there for the
// lesson start (ScannedLines.h).
ContentFlags ScanSelectedContent(OpenVocFile& file, ScannedLines* keep = nullptr);
