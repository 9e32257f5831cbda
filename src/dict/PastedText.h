#pragma once
// Plain text from the clipboard as the text source holds it: the box holds codes,
// one byte of its run's character set each, so a Greek, Hebrew or Cyrillic letter
// goes into a run of its own code page (Greek 161, Hebrew 177, ...) rather than
// being lost. A letter with marks its code page lacks (polytonic Greek breathings
// and accents, Hebrew cantillation) keeps the letter and the marks the code page
// has, through the one conversion of the fonts.
#include <QString>
#include <cstdint>
#include <vector>

struct PastedRun {
    int16_t Charset = 0;  // Windows character-set number of the codes
    QString Codes;        // one character per code; a line break as CR LF
};

// The runs of text in order. Western text stays in character set 0; preferred (the
// folder language's character set) is tried first for a character Western lacks.
// Characters and marks no code page here holds are left out and, when leftOut is
// given, added to it.
std::vector<PastedRun> PastedTextRuns(const QString& text, int16_t preferred = 0, QString* leftOut = nullptr);
