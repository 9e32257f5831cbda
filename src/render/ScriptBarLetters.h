#pragma once
// The letters a character bar offers in a line of a Hebrew or Greek glyph font.
// The file's own set holds the points and accents a German keyboard cannot type;
// a learner who does not know the keyboard map also needs the letters, the dagesh
// and the shin and sin dots to click a word together. The dictionary's bar offers
// them from the language table (the special characters of the language whose
// character set is the script's code page); the editor's bar takes the same.
#include "render/SpecCharBar.h"

#include <cstdint>

class QString;
class QWidget;
struct StyleTable;

// The sets with, in the free place, the language table's characters of the
// script of lineStyle's glyph font (a style of the table) that the glyph font's set
// does not already show (drawn in that code page). Sets of other lines come back
// unchanged.
SpecCharSets WithScriptLetters(const SpecCharSets& sets, int32_t lineStyle, const StyleTable& styles);

// The character a learner means by a bar character of a code page (its Unicode),
// to be typed into a glyph-font line as a keyboard of that script would type it.
QChar ScriptBarCharTyped(QChar code, int32_t charset);

// Enters a character picked from a bar into a box whose text at the caret is in
// the glyph font styleFont, as the learner's key for it would: a point or accent
// then stands with its letter (a Hebrew vowel after its letter in the order the
// box holds, in the form that fits it), also right to left, and a letter of a
// code page bar (charset) is typed as a keyboard of that script types it. The
// key goes to the box with everything that watches its keys. False, and nothing
// done, when styleFont is no glyph font or code is not one character.
bool TypeBarChar(QWidget& box, const QString& code, int32_t charset, const QString& styleFont);
