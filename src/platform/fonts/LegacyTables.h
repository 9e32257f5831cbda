#pragma once
// The display tables of the legacy Greek and Hebrew glyph fonts: what each code
// (32-255) of such a font shows. The generated fonts are built from the same
// tables, so what is drawn and what the tables say cannot differ.
#include <QString>

enum class LegacyClass { None, Base, Mark };

struct LegacyEntry {
    LegacyClass cls = LegacyClass::None;  // None: no identity, drawn as the placeholder
    QString display;                      // Unicode sequence the code shows (empty for None)
};

// The entry of a code in a legacy font (lower-case name); None for unknown fonts or codes.
LegacyEntry LegacyTableEntry(const QString& legacyName, int code);

// The code that shows a Hebrew or Greek letter alone (the first base code whose
// display is exactly that character), or -1.
int LegacyCodeOfLetter(const QString& legacyName, QChar letter);
