#pragma once
// The text of an entry half as the evaluation table draws it: the visible text of
// its first word line, each character in the font of its own style, in the order
// the editor shows it. The key text before the entry folds accents and breathings
// away ("λογος"); the table shows what the learner learnt ("λόγος"), and a column
// with text in a glyph font is sorted by it as well.
#include "render/draw/EntryLine.h"

#include <QPointF>
#include <QString>

class QPainter;
struct StyleTable;

// The shown text of a language field (key text, line break, entry markup); empty
// codes when the field holds no entry or its word line shows nothing. The markup
// names the styles of styles.
EntryLine EvalEntryShownText(const StyleTable& styles, const QString& field);

// Width of the first count characters in reading order, and their drawing from
// topLeft; DrawEvalText returns the advance drawn.
double EvalTextWidth(const EntryLine& text, qsizetype count, double size);
double DrawEvalText(QPainter& painter, const EntryLine& text, qsizetype count, double size, QPointF topLeft);
