#pragma once
// Services on the style table for style fonts and shortcuts: the check that every
// style's font can be drawn (with its replacement and one warning), the look-up of
// a style by the parameter of a style tag, the shortcuts in use and the choice of
// a free shortcut for a new style.
#include <QString>

struct StyleTable;
#include <cstdint>

// The character set of the last style-tag parameter read by FindStyleByShortcut
// (0 when it gave none).
extern int16_t gLastCharset;

// Checks the font of every style. A missing font that came with the program
// stays; any other missing font is replaced by the first screen font. The missing
// fonts are named once in one warning.
void CheckStyleFonts(StyleTable& table);

// The user style named by a style-tag parameter (a shortcut, optionally "-" and a
// character-set number, which goes to gLastCharset); 1 when no user style has
// that shortcut (case counts). Text-kind styles are never found.
int32_t FindStyleByShortcut(const StyleTable& table, const QString& param);

// Whether the style named by a style-tag parameter (as FindStyleByShortcut reads
// it) is written in a legacy glyph font. There "," ";" and the like are codes of
// accents and vowel points, not punctuation. gLastCharset is left as it was.
bool StyleInGlyphFont(const StyleTable& table, const QString& param);

// The shortcuts of styles 1 to the table's count, joined in order.
QString GetStyShortcuts(const StyleTable& table);

// A shortcut not yet in the table's Shortcuts: wanted itself when it is one free
// character, else its first free letter or digit in lower case, else the first
// free of "a" to "z" and "0" to "9", else "?".
QString GetFreeShortcut(const StyleTable& table, const QString& wanted);
