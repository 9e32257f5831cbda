#pragma once
// The text of one element of a list row for one entry: a language side of the
// entry, a writing line, or a text whose bracket references name the running
// number, a field of the entry or a linked category. The text is parsed into a
// text slot of the composer; the element's output format composes it.
#include "print/ListPrintSettings.h"
#include "render/EntryWork.h"

#include <QString>
#include <cstdint>

class VocSource;

// The text of a content that is not a language reference, for the entry at print
// list position pos (voc positioned on it, or nullptr when it is missing): "[Num]"
// and "[Nummer]" become startNum + pos - 1, a field name its value, a category
// name the linked category text; "[]" is dropped, an unclosed "[" kept.
QString ExpandElementRefs(const QString& cont, int32_t startNum, int32_t pos, VocSource* voc, int32_t* step = nullptr);

// Parses element k of the row for the entry at pos into its slot (2 for "[2]",
// else 1) of the work's parsed entry (the printer's own) and returns the slot; sets
// the work's answer-line mode. step, when given, follows the work from 17 to 27
// for an error report.
int16_t BuildElementText(EntryWork& work, const ListPrintSettings& s, int32_t k, int32_t startNum, int32_t pos,
                         VocSource& voc, int32_t* step = nullptr);

// The output format element k is composed by: its own for a language side, else
// the row's template format (Row[0]).
const PrintItemRec& ElementFormat(const ListPrintSettings& s, int32_t k);
