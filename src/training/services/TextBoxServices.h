#pragma once
// Services between the entry parser, the composer and the text boxes of the
// training windows: the per-line status string of a composed side, the answer
// field of a translation entry, learning aids and example sentences revealed on
// request, a click into a text box, a side reduced to its solutions and the gap
// texts of an entry. None of them draws; the caller composes, lays out and draws
// again after a change.
#include <QString>
#include <cstdint>

struct ChoiceTables;
struct GapTable;
struct Lesson;
struct MediaOwners;
struct EntryWork;
struct ParsedEntry;
struct PartBoxes;
struct StyleTable;

class QWidget;

// The learnable number of line j of a parsed slot: its place among the lines of
// kinds 0 and 3, counted apart for the words part and the sentences; 0 for other lines.
int32_t ColLineNo(const ParsedEntry& parsed, int32_t textSlot, int32_t line);

// The status string per line of the parsed side in textSlot, from the words and
// sentence masks of the lesson's text-box slot `slot`: a learnable line takes the next mask
// character, a comment line a blank (words) or "0" (sentences); lines beyond the
// masks "0".
QString MakePartMask(Lesson& lesson, const ParsedEntry& parsed, int32_t slot, int32_t textSlot);
// The same from the two masks themselves.
QString MakePartMaskOf(const ParsedEntry& parsed, const QString& wordMask, const QString& sentMask, int32_t textSlot);

// Builds the answer field of a translation entry from the asked lines ("3" in the
// slot's PartMask) of the answer side: the accepted answers and the wrong
// alternatives in the choice tables and one gap of kind 4 at gaps.Base + 1; sets
// the lesson's PartsRebuilt. The result parts of the asked lines are split in box 0
// of boxes. Style 1 of the table stands for a side without a style of its own and
// gives the answer's size.
void MakeAnswerParts(Lesson& lesson, ParsedEntry& parsed, GapTable& gaps, ChoiceTables& choices, PartBoxes& boxes,
                     int32_t slot, int32_t textSlot, const StyleTable& styles);

// Reveals the next hidden learning aid (buttons 0, 1) or every one (2, 3): first in
// the last shown sentence, then in the word lines, then anywhere shown.
void ShowNextInfo(Lesson& lesson, ParsedEntry& parsed, int16_t button, int32_t slot, int32_t textSlot);
// Shows the next hidden example sentence (buttons 0, 1) or all of them (2, 3).
void ShowNextSent(Lesson& lesson, int16_t button, int32_t slot);

// A click at (x, y) in the laid-out text of textSlot of the entry work, composed
// from the parsed entry (whose learning aids a click reveals). pass 34 tries media symbols
// (played), hidden learning aids (revealed) and the marker of hidden sentences;
// pass 12 the media of a clicked text part, played with owners. Returns 0 nothing
// done, 1 media played, 2 an aid revealed, 3 the sentence marker hit.
int16_t ClickTextPart(const MediaOwners& owners, const EntryWork& work, ParsedEntry& parsed, int32_t textSlot, double x,
                      double y, int16_t button, int16_t pass, QWidget* window, int16_t side);

// Whether the part behind media set `set` of a slot of the entry work has a file of a kind other
// than transcription (audio, picture, video or text).
bool HasPlayableMedia(const EntryWork& work, int32_t slot, int32_t set);

// Replaces the slot's text by an entry of the solutions of its asked lines.
void MakeSolutionEntry(Lesson& lesson, ParsedEntry& parsed, int32_t slot);

// The texts inside the gaps, each after the style tag in force at the gap, joined
// by the character 0; the whole text when it has no gap; gap tags removed. Text
// before any style tag is in style 1 of the table.
QString GetGapTexts(const QString& text, const StyleTable& styles);
