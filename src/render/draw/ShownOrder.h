#pragma once
// Short lists of entry texts (choice alternatives, the word-search list, the
// evaluation table) put in order as their letters read. A code of a legacy glyph
// font means the Hebrew or Greek letter or mark it shows, so a list that holds such
// text goes by the collation of the files and of the dictionary's glyph parts over
// what each text shows; a list without any keeps its own order of codes.
#include "render/draw/EntryLine.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

// Whether any run of the line is written in a legacy glyph font.
bool HasGlyphText(const EntryLine& line);

// The texts by which the lines are put in order when any of them holds glyph text:
// what each shows in reading order, in canonical decomposition, to be compared with
// DbCollationCompare. Empty when none does.
QStringList ShownSortTexts(const std::vector<EntryLine>& lines);

// The indices of texts (their lines as drawn, their texts in codes) in reading
// order: when any holds glyph text, what they show by the collation; otherwise
// the lower-case texts ascending by code. Equal texts keep their order.
std::vector<size_t> ReadingOrder(const std::vector<EntryLine>& lines, const std::vector<QString>& texts);
