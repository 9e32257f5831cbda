#pragma once
// The letters a character bar offers in a line of a Hebrew or Greek glyph font.
// The file's own set holds the points and accents a German keyboard cannot type;
// a learner who does not know the keyboard map also needs the letters, the dagesh
// and the shin and sin dots to click a word together. The dictionary's bar offers
// them from the language table (the special characters of the language whose
// character set is the script's code page); the editor's bar takes the same.
#include "render/SpecCharBar.h"

#include <cstdint>

// The sets with, in the free place, the language table's characters of the
// script of lineStyle's glyph font that the glyph font's set does not already show
// (drawn in that code page). Sets of other lines come back unchanged.
SpecCharSets WithScriptLetters(const SpecCharSets& sets, int32_t lineStyle);

// The character a learner means by a bar character of a code page (its Unicode),
// to be typed into a glyph-font line as a keyboard of that script would type it.
QChar ScriptBarCharTyped(QChar code, int32_t charset);
