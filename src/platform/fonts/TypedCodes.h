#pragma once
// Typed and pasted characters become codes by the face at the caret: in a legacy
// font the key's Windows-1252 code, or a Hebrew or Greek letter through the font's
// table; in a code-page run the byte of the character. A character without a code is
// refused (the caller answers it with the error signal).
#include "platform/fonts/FontSpec.h"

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
