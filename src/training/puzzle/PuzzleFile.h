#pragma once
// The puzzle's part of the lesson file: the words, the field with its views and
// rows, five grid layers, the letter styles, the shape and the cursor, as records
// of the lesson file. Reading treats the file as outside input: every count, index
// and cell position is checked before it is used, and a damaged part raises a
// run-time error (the caller reports it and the whole load is given up).
#include <cstdint>

class SeqReader;
class SeqWriter;
struct OptTable;
struct PuzzleState;

void WritePuzzlePart(SeqWriter& out, const PuzzleState& s);
// maxCount bounds the word and highlight counts (the bytes left in the file). The
// word count must match the lesson's list length (option 23003 of lessonOpts).
void ReadPuzzlePart(SeqReader& in, PuzzleState& s, OptTable& lessonOpts, int32_t maxCount);
