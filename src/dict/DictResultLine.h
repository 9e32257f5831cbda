#pragma once
// The line of one search hit in the result list: the hit's text, then, in a second
// column at 40 % of the list's width, its source with the languages shortened.
#include <QString>
#include <cstdint>

class QFontMetrics;

// The short form of a language name or a dictionary direction ("Englisch -> Deutsch"
// becomes "E -> D"); any other text unchanged.
QString DictDirAbbrev(const QString& text);

// The source column of a hit: a dictionary whose file's rule names a title prefix
// gives "(" short title, blank, the shortened rest ")", else "(" name ": " A " -> " B
// ")" with A, B the shortened languages 1 and 2 for part 1, 2 and 1 otherwise.
QString DictSourceName(const QString& fileName, const QString& name, const QString& lang1, const QString& lang2,
                       int part);

// The hit text padded with blanks to the column (at least one blank), then the
// source name, measured in the list's font. A line wider than the list puts the
// source on a second line of the item, so that neither is cut.
QString DictResultLineText(const QString& text, const QString& source, int listWidth, const QFontMetrics& fm);
