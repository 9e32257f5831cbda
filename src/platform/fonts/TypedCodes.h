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
// letter and its marks in the order the box holds them; empty when it has none.
QString CodesForTypedChar(const FontSpec& font, QChar typed);

// The codes of a pasted text; ok is false when a character had no code (the
// result then holds the codes of the characters before it).
QString CodesForTyped(const FontSpec& font, const QString& typed, bool* ok = nullptr);

// The codes of typed, committed or pasted text in a font, in the order a box holds
// them: Hebrew and Greek letters with their points, accents and breathings become
// the glyph font's letter and mark codes, other text each character's code (letters
// with accents composed first, as code pages hold them). The characters without a
// code are left out and listed in unencodable.
UnicodeCodes CodesForText(const FontSpec& font, const QString& text);

// Answers characters that cannot be stored in the font at the caret: the error
// signal and a message that names them. Nothing when chars is empty.
void RefuseCharacters(const QString& chars);
