#pragma once
// The rich-text writer: entry markup (or the styled-character buffer) as one RTF
// document for a rich-text box. Every run carries its style and, for the gap
// brackets, the sort mark and the media mark, a mark code in the low bits of its
// colour (RtfColourCode.h), so that ReadRTF and RtfBufToVocText get the markup back.
// The document has no "\rtf1": "{{\fonttbl...}" CR LF "{\colortbl...}" CR LF
// "\plain" runs "}". The font and colour lists are rebuilt for every document.
#include <QString>
#include <cstdint>
#include <vector>

struct ParsedEntry;

class QLineEdit;
struct StyleTable;
class RichTextBox;
struct RtfBuf;

// What the separator cell shows of a text's lead separator ("<sep>" at its start up
// to the first "</sep>"): a paragraph mark as character 182, a table column step as
// 187, a blank as 183; "" when the text has none. sepLength, when given, gets the
// length of the separator in the text (0 for none).
QString SeparatorCellText(const QString& text, qsizetype* sepLength = nullptr);

// The font and colour lists of one document being written (every document starts
// with empty lists).
struct RtfLists {
    struct Font {
        int32_t style;
        int32_t charset;
    };
    struct Colour {
        int32_t style;
        int32_t errorFlag;
        int32_t code;
    };
    std::vector<Font> fonts;
    std::vector<Colour> colours;
};

// The writer's steps take the style table that the markup's styles name.

// The font number (from 1) of the (style, character set) pair in the document's
// font list, adding "{\fN\fcharsetC Name;}" to fontTable when new. Mark runs
// (code > 0) share one "{\fN Arial;}" entry.
int32_t AddRtfFont(RtfLists& lists, StyleTable& styles, int32_t style, int32_t charset, int32_t code,
                   QString& fontTable);

// The colour number (from 1) of (style, errorFlag, code), adding
// "\redR\greenG\blueB;" to colourTable when new. The colour is the style's colour
// with the style stamped in, red for an error, and the mark code stamped in.
int32_t AddRtfColor(RtfLists& lists, StyleTable& styles, int32_t style, int32_t errorFlag, int32_t code,
                    QString& colourTable);

// Appends one formatted run of text to body (or, for a backwards style, in front of
// pending, so that consecutive backwards runs come out right to left) and empties
// text. Sizes: the style's size times sizeFactor when it is above 0, else the
// style's size moved by sizeDelta steps.
void AddRtfRun(const RtfLists& lists, StyleTable& styles, float sizeFactor, int16_t sizeDelta, int32_t style,
               int32_t code, int32_t fontNumber, int32_t colourNumber, bool backwards, QString& body, QString& pending,
               QString& text);

// Writes pending as one run (nothing when it is "" unless force).
void AddRtfStyledRun(RtfLists& lists, StyleTable& styles, float scale, int16_t steps, int32_t& style,
                     int16_t& errorFlag, int16_t code, int16_t charset, QString& fontTable, QString& colourTable,
                     QString& pending, QString& body, QString& backBody, bool force);

// Writes entry markup into rtfBox; the line's separator goes to sepBox (may be
// null). scale > 0 draws every style at its size times scale, else steps moves the
// sizes. useColumnStyle starts an empty text in the column's style. fontBrackets
// writes the gap brackets of the Hebrew and Greek fonts in the style's own font.
void VocTextToRtf(const QString& text, QLineEdit* sepBox, RichTextBox* rtfBox, float scale, int16_t steps,
                  bool useColumnStyle, int32_t column, int32_t reserved, bool fontBrackets, StyleTable& styles);

// The RTF document of an entry markup text in the styles of the table (the program's,
// or another file's read as a dictionary), as VocTextToRtf writes it (sepText gets
// the separator's shown text).
QString MarkupToRtf(const QString& text, float scale, int16_t steps, bool useColumnStyle, int32_t column,
                    bool fontBrackets, QString& sepText, StyleTable& styles);
// The RTF document of the styled-character buffer with the characters that
// spellMarks marks "x" in red ("" for an empty buffer). Style and character-set
// strings shorter than the text are first filled up with style 1 and set 0.
QString BufferToRtf(RtfBuf& buf, float scale, int16_t steps, const QString& spellMarks, StyleTable& styles);

// True when media link number1 of column1 and number2 of column2 of the parsed
// entry agree in line, kind, part number and media number.
bool SameMedLink(const ParsedEntry& parsed, int16_t column1, int16_t number1, int16_t column2, int16_t number2);
