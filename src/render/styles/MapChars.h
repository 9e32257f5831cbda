#pragma once
// Character-for-character translation used by the special-font conversion.
#include <QString>

// Each character of text found at position n of from (its first occurrence)
// becomes the character at position n of to; a character that from does not hold,
// or whose position lies beyond the end of to, is dropped.
void MapChars(QString& text, const QString& from, const QString& to);
