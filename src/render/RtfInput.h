#pragma once
// Typing and formatting in rich-text boxes: formatting the selection in a style
// (its identity stamped into the colour), and the keys that the box's own typing
// would get wrong: right-to-left typing in backwards styles and the vowel keys of
// the Hebrew font "bwhebb", which take the form that fits the letter right of the
// caret and are placed behind that letter.
#include <QString>
#include <cstdint>

class RichTextBox;
struct OptTable;
struct RtfBuf;
struct StyleTable;

// Formats the box's selection (or the caret, for what is typed next) in the style
// (limited to 1-255) of the table; code is a mark code (0 for ordinary text), limited
// to 1-511.
void SetRtfSelStyle(RichTextBox& box, int32_t style, int16_t& code, float sizeFactor, int16_t sizeDelta,
                    StyleTable& styles);

// Called with every key pressed in a box; keyAscii becomes 0 when the key was
// typed here. refuse answers the key with the error signal and empties the box.
// style 0 takes the style at the caret (with readBack, from the box's RTF read
// into it) or the main style of mainPart (the editor's current part; 0 none) in
// the file's options fileOpts.
// readBack, when given, holds the box as typed afterwards. The styles are those of
// the table.
void TypeRtfChar(RichTextBox& box, int16_t& keyAscii, bool& refuse, int32_t& style, float sizeFactor, int16_t sizeDelta,
                 RtfBuf* readBack, int16_t mainPart, StyleTable& styles, const OptTable& fileOpts);

// The vowel rule of "bwhebb": the character c typed with n right of the caret
// (Null when there is none); moves tells whether the character goes behind n.
QChar BwhebbVowel(QChar c, QChar n, bool& moves);
