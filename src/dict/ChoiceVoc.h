#pragma once
// Take-over suggestions of an entry of a vocabulary file used as a dictionary: one
// line per word line of each half, then one line per phrase pair, with separator
// lines between.
#include "dict/ChoiceRecords.h"
#include "render/styles/StyleSource.h"

// Appends a line of half 1 or 2 (current[half - 1] is its line), or with the
// phrase flag a phrase pair (current[0] " = " current[1]); the line text is the
// plain key text of a small entry holding it, each half's made with charsets[h]
// (the code page of the dictionary's half; -2 for both: that of the open file),
// in styles, the dictionary file's style table.
void AddVocChoice(ChoiceSet& set, int16_t half, bool phrase, int32_t ordinal, const QString current[2],
                  const int16_t charsets[2] = nullptr, const StyleSource& styles = CurrentStyles());
// Appends a separator line: 39 "=" before the phrases, else 78 "-".
void AddVocChoiceSeparator(ChoiceSet& set, bool phrase);
// Rebuilds the lines from the two stored half texts of the shown entry, the key
// texts of each half made with charsets[h] as AddVocChoice does; the set's group
// count becomes 0. styles is the dictionary file's style table.
void MakeChoiceVoc(ChoiceSet& set, const QString shownTexts[2], const int16_t charsets[2] = nullptr,
                   const StyleSource& styles = CurrentStyles());
// The lines of an entry half between "<ent>" and "</ent>", each from its "<lin" to
// its "</lin>" (both kept), and where the phrase lines begin (index into lines).
QStringList HalfLines(const QString& content, qsizetype& firstPhraseLine);
