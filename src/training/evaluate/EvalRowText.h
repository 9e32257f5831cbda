#pragma once
// The text of an entry half as the evaluation table draws it: the visible text of
// its first word line, each character in the font of its own style. The key text
// before the entry folds accents and breathings away ("λογος"); the table shows
// what the learner learnt ("λόγος"), while sorting still goes by the key text.
#include "platform/fonts/FontSpec.h"

#include <QPointF>
#include <QString>

class QPainter;

struct EvalShownText {
    QString Codes;     // in reading order
    QString Styles;    // per code: its style number as a character code
    QString Charsets;  // per code: its character set as a character code
};

// The shown text of a language field (key text, line break, entry markup); empty
// codes when the field holds no entry or its word line shows nothing.
EvalShownText EvalEntryShownText(const QString& field);

// The font of a stretch of one style and character set at the table's size.
FontSpec EvalRunFont(int styleNr, int charset, double size);

// Width of the first count codes, and their drawing from topLeft (the runs one
// after the other); DrawEvalText returns the advance drawn.
double EvalTextWidth(const EvalShownText& text, qsizetype count, double size);
double DrawEvalText(QPainter& painter, const EvalShownText& text, qsizetype count, double size, QPointF topLeft);
