#pragma once
// The edit model of the entry shown on the input page: the parser's tables of
// part 1 and part 2 (the view's Parsed with its GapNumbers, and its Boxes) as
// the editor changes them. Lines, info entries and pages are numbered from 1. The
// operations work on the view's current part EditPart unless a part is passed, read
// the window's controls from the view and tell the window through it what to show
// again; the accessors read the parsed entry they are given.
#include "render/EditorState.h"

struct EditView;
struct OptTable;
struct ParsedEntry;

#include <QString>
#include <cstdint>

// Inserts an empty line at position n (a phrase line when isPhrase is not 0) and
// shows the info entry of line infoLine.
void InsertLine(EditView& view, int16_t panel, int16_t isPhrase, int16_t n, int16_t infoLine);
// Removes line n with its gaps and info entries; shows the entry of line newLine.
void RemoveLine(EditView& view, int16_t panel, int16_t isPhrase, int16_t n, int16_t newLine);
// Inserts an empty page at position row of a result kind of the shown info entry.
void InsertInfoPage(EditView& view, int16_t panel, int16_t kind, int16_t row);
// Removes page row of a result kind and stores the entry.
void RemoveInfoPage(EditView& view, int16_t panel, int16_t kind, int16_t row);
// Steps the kind of the current line: main, form, comment, main.
void CycleLineKind(EditView& view);
// The line where input of word lines continues.
int16_t LastEmptyMean(const ParsedEntry& parsed, int16_t part);
// The label of a line box ("Wort 1", "S-Anm 2").
QString LineLabel(const ParsedEntry& parsed, int16_t part, int16_t line);
// Shows the info entry at the panel's horizontal position, unpacks its pages and
// centres page row of the kind.
void ShowInfoEntry(EditView& view, int16_t part, int16_t panel, int16_t kind, int16_t row);
// The caption of an info entry: "Zusatz zu", the label of its line, for a gap entry
// ", Lücke" and the gap's number among the line's gaps, and the part's language as
// the file's options name it.
QString InfoEntryCaption(const ParsedEntry& parsed, const OptTable& fileOpts, int16_t part, int16_t entry);
// The value of the info panel's vertical scroll bar that centres page row of a kind.
int16_t InfoRowScrollValue(const EditView& view, int16_t part, int16_t panel, int16_t kind, int16_t row);
// The ranges of a line panel's and an info panel's vertical scroll bar.
void SetVokVScroll(EditView& view, int16_t panel, int16_t part);
void SetAddVScroll(EditView& view, int16_t panel, int16_t part);
// A line box or info box of the left or right panel got the focus.
void SetCurVok1(EditView& view, int16_t box);
void SetCurVok2(EditView& view, int16_t box);
void SetCurAdd1(EditView& view, int16_t box);
void SetCurAdd2(EditView& view, int16_t box);
// Moves the line boxes to the owner of the shown info entry: ownerKind 0 a line
// (ref the line), 2 a gap (ref the gap number).
void FocusInfoOwner(EditView& view, int16_t part, int16_t ownerKind, int16_t ref);
// The text without its style tags; an unclosed "<sty " ends the work and stays.
QString RemoveStyTags(const QString& text);

// A new gap of line `line` of the part: the next gap number with an empty info
// entry of its own and empty media, or 0 (nothing changed) when the number would
// pass kMaxGapNumber. The caller puts "<gapN>" ... "</gap>" into the line text.
int16_t NewGap(ParsedEntry& parsed, int16_t part, int16_t line);

// Accessors of the model tables with the editor's names; an index out of range
// gives an empty text or 0.
int16_t LineCount(const ParsedEntry& parsed, int16_t part);
int16_t WordLineCount(const ParsedEntry& parsed, int16_t part);
QString InfoText(const ParsedEntry& parsed, int16_t part, int32_t entry);
int16_t InfoOrder(const ParsedEntry& parsed, int16_t part, int32_t k);
