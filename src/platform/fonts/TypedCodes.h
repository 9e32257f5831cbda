#pragma once
// Typed and pasted characters become codes by the face at the caret: in a legacy
// font the key's Windows-1252 code, or a Hebrew or Greek letter through the font's
// table; in a code-page run the byte of the character. A character without a code is
// refused (the caller answers it with the error signal).
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/UnicodeCodes.h"

#include <QString>

// The code (0-255) of one typed character in a font, or -1 when it has none.
int CodeForTyped(const FontSpec& font, QChar typed);

// The codes of one typed character in a font: its own code, or for a letter with
// accents or points (a Greek vowel with its accent from a dead key) the codes of the
// letter and its marks in the order the box holds them; empty when it has none. In
// a code page a letter with a mark the page lacks keeps its letter; leftOut (when
// given) gets the marks left out.
QString CodesForTypedChar(const FontSpec& font, QChar typed, QString* leftOut = nullptr);

// The codes of a pasted text; ok is false when a character had no code (the
// result then holds the codes of the characters before it).
QString CodesForTyped(const FontSpec& font, const QString& typed, bool* ok = nullptr);

// The one way from Unicode into a font's codes, for typed, committed, pasted,
// imported and taken-over text: Hebrew and Greek letters with their points, accents
// and breathings become the glyph font's letter and mark codes, other text each
// character's code (letters with accents composed first, as code pages hold them).
// Text without a Hebrew or Greek letter in a glyph font is taken as the font's codes
// already (the Latin keys type them, the program's own export writes them) and stays
// as it is. order: the order the caller holds the codes in (a box: drawn; entry
// markup: reading). The characters without a code are left out and listed in
// unencodable.
UnicodeCodes CodesForText(const FontSpec& font, const QString& text, CodeOrder order = CodeOrder::Drawn);

// Characters that cannot be stored, named for a message: each once, in quotes, a
// mark on a dotted circle, and their numbers («„ō“, „ē“ (U+014D, U+0113)»); count
// gets how many different ones there are.
QString NamedCharacters(const QString& chars, int* count = nullptr);

// Answers characters that cannot be stored in the font at the caret: the error
// signal and a notice that names them, one for a burst of refusals (it does not
// wait, so the keys that follow reach the box). Nothing when chars is empty.
void RefuseCharacters(const QString& chars);
