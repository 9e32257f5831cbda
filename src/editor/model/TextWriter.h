#pragma once
// Turns the edit model back into stored text: the value of a language column
// (key text followed by the entry markup) and the additional information of the
// shown info entry rebuilt from its pages; media layers go back to the segment
// marks. Input mode (the view's chkEmpty) leaves out the empty input lines and
// pages; with chkAutoComma a word line is split at its keywords.
#include <QString>
#include <cstdint>

struct EditView;
struct ParsedEntry;

// The stored value of the column of part 1 or 2.
QString MakeVocText(const EditView& view, int16_t part);
// What the writer stores of line i of the part between its line tag and "</lin>",
// without the keyword split.
QString WriteLineContent(const ParsedEntry& parsed, int16_t part, int32_t i);
// Rebuilds the text of the shown info entry of the part from its pages.
void StoreAddText(EditView& view, int16_t part);
// The text with its bare segment marks "</med>" replaced by the media layers, in
// order; a layer left over is appended, empty layers at the end are dropped.
QString MergeMedTags(const QString& text, const QString& media);
