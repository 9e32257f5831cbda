#pragma once
// Entry text drawn on one line by the windows that show entries without composing
// them (the evaluation table, the matching cards): the plain text of the markup in
// drawn order, right-to-left stretches turned as the layout turns its fragments, so
// that such text reads as in the editor and the query window and every point stays
// on its letter; cut into runs of one style and character set, each measured and
// drawn through the font module in that order.
#include "platform/fonts/FontSpec.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPainter;
struct StyleTable;

struct EntryLine {
    struct Run {
        int start = 0;  // in codes
        int length = 0;
        FontSpec font;  // size 0: the size is given when measuring or drawing
    };
    QString codes;  // drawn order, line breaks as blanks
    std::vector<Run> runs;
    bool backwards = false;  // every run writes right to left: reading starts at the right
};

// A stretch of an entry line's codes (start, length) in drawn order.
using LineStretch = std::pair<int, int>;

// The line of entry markup whose style tags name the styles of styles. Text in no
// known style takes fallbackStyle's font (Arial when that is no style either).
EntryLine MakeEntryLine(const StyleTable& styles, const QString& markup, int32_t fallbackStyle = 0);

// The line an entry half (stored field: key text, line break, markup) shows in a
// list: the text of its lines up to the first paragraph break, as the key text
// takes them, without additional texts and media, each line after the first set off
// by its own lead separator or else by one blank, each line starting in the base
// style unless it names its own. Empty without "<ent>".
EntryLine FieldEntryLine(const StyleTable& styles, const QString& field, int32_t fallbackStyle = 0);

// The line of plain codes in drawn order with each code's style and character-set
// number as a character code, as MakePlainText gives them; the numbers are those of
// table. A code of no known style (also one past the end of the table) takes the
// fallback font; its size is not used.
EntryLine MakeEntryLine(const StyleTable& table, const QString& codes, const QString& styles, const QString& charsets,
                        const FontSpec& fallback);

// The stretch of the first count characters in reading order: the left part of a
// line that reads left to right, the right part of one that reads right to left.
LineStretch ReadingStart(const EntryLine& line, int count);

// The words (stretches between blanks) in reading order.
std::vector<LineStretch> EntryLineWords(const EntryLine& line);

// The Unicode text of the line in reading order (for tooltips and other programs).
QString EntryLineUnicode(const EntryLine& line);

// Width and height of a stretch at size points, in pixels of the screen or in the
// units of a device (a printer page in twips).
double EntryLineWidth(const EntryLine& line, LineStretch stretch, double size, const TextDevice& device = {});
double EntryLineHeight(const EntryLine& line, LineStretch stretch, double size, const TextDevice& device = {});

// Draws a stretch at size points from its top-left corner in the painter's pen
// colour; returns the advance drawn (painter units).
double DrawEntryLine(QPainter& painter, const EntryLine& line, LineStretch stretch, double size, QPointF topLeft);
