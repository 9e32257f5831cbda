#pragma once
// Services on the style table for style fonts and shortcuts: the check that every
// style's font can be drawn (with its replacement and one warning), the look-up of
// a style by the parameter of a style tag, the shortcuts in use and the choice of
// a free shortcut for a new style.
#include <QString>

struct StyleTable;
#include <cstdint>

// Checks the font of every style. A missing font that came with the program
// stays; any other missing font is replaced by the first screen font. The missing
// fonts are named once in one warning.
void CheckStyleFonts(StyleTable& table);

// What a style-tag parameter (a shortcut, optionally "-" and a character-set
// number) names: the user style with that shortcut, 1 when no user style has it
// (case counts; text-kind styles are never found), and the character set behind
// the dash (0 without one; a number beyond the 16-bit range stands at its limit).
struct StyleTagRef {
    int32_t style = 1;
    int16_t charset = 0;
};
StyleTagRef ReadStyleTag(const StyleTable& table, const QString& param);

// The style alone of ReadStyleTag.
int32_t FindStyleByShortcut(const StyleTable& table, const QString& param);

// Whether the style named by a style-tag parameter (as FindStyleByShortcut reads
// it) is written in a legacy glyph font. There "," ";" and the like are codes of
// accents and vowel points, not punctuation.
bool StyleInGlyphFont(const StyleTable& table, const QString& param);

// The shortcuts of styles 1 to the table's count, joined in order.
QString GetStyShortcuts(const StyleTable& table);

// A shortcut not yet in the table's Shortcuts: wanted itself when it is one free
// character, else its first free letter or digit in lower case, else the first
// free of "a" to "z" and "0" to "9", else "?".
QString GetFreeShortcut(const StyleTable& table, const QString& wanted);
