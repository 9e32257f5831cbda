#pragma once
// The rules of play that need no window: checking words, the help, the words
// through the cursor, the progress rating, the end statistics booked into the
// lesson, and the word search's assigning and taking back of markings.
#include "training/puzzle/PuzzleState.h"

#include <QString>
#include <array>
#include <QStringList>

struct Lesson;
struct OptTable;
struct StyleTable;

// The Backwards attribute of the style (of the table) behind a letter-style index;
// 0, 254, 255 and indexes without an entry read as left to right.
bool LetterStyleBackwards(const PuzzleState& s, const StyleTable& styles, uint8_t styleIndex);
// The cell's letter is written right to left (only with style sensitivity).
bool CellIsBackwards(const PuzzleState& s, const StyleTable& styles, int row, int col);

// Word search (type 8): the marking is the placement; crossword: every entered
// letter equals the solution.
bool WordIsCorrect(const PuzzleState& s, int32_t word, int16_t type);
// The word help: fills the word's wrong cells and counts one error on every word
// through each filled cell; marks the word complete.
void SolveWord(PuzzleState& s, int32_t word);
// Fills one cell with its solution (the letter help) and counts one error on every
// placed word through it. False when the cell holds no letter or is already right.
bool SolveCell(PuzzleState& s, int x, int y);
// The placed words through the cursor into CursorWordCount and CursorWords.
void FindCursorWords(PuzzleState& s);
// Complete of every word through the cursor.
void CheckCursorWords(PuzzleState& s);
// Whether words of the puzzle are written in language 1 or 2, from the count of
// words asked from each language (elements 1 and 2); both when nothing is counted.
bool PuzzleWrittenIn(const std::array<int32_t, 3>& askedFrom, int lang);
// Whether a placed word has a cell at (x, y).
bool WordHasCell(const PuzzleWord& w, int x, int y);
// Crossword: a letter cell still blank anywhere in the field.
bool CrosswordUnfinished(const PuzzleState& s);

// The lesson's option 24001 from the found words or the filled cells.
void ComputeRating(const PuzzleState& s, OptTable& lessonOpts, int16_t type);
// End statistics into options 23001, 23002, 23006 and the lesson list.
void SearchEndStats(PuzzleState& s, Lesson& lesson, const QStringList& found);
void CrossEndStats(PuzzleState& s, Lesson& lesson);

// Word search: the placed word listed under text (first match), or 0.
int32_t FindListedWord(const PuzzleState& s, const QString& text);
// The marking from the cursor to the marking end: its step and length; false when
// it is no straight line of the shape.
bool CurrentMarking(const PuzzleState& s, int& sx, int& sy, int& length);
// Books the current marking for a word (it becomes the word's marking and its line
// is set in layer 3).
void BookMarking(PuzzleState& s, int32_t word);
// Takes a found word back: the cursor goes to its marking's first cell, the
// marking becomes the current one, the links of the other found words are set anew.
void TakeBackMarking(PuzzleState& s, int32_t word);
// The duplicate list texts get trailing blanks, in list order.
void MakeListTextsUnique(PuzzleState& s);
