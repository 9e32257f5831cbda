#pragma once
// The memory game's part of the lesson file: the backs, the board with its cards,
// the four seats and the seat whose turn it is. Reading it is reading outside
// input: every count and value is checked before it is used, a damaged part is
// refused as a whole and the game in memory stays as it was.
#include <cstdint>
#include <functional>

class SeqReader;
class SeqWriter;
struct MemoGame;
struct OptTable;
struct UnitFileParts;

// Writes the part of g; false (reported as "frmMemory.SaveUnitMemo") on failure.
bool SaveUnitMemo(const MemoGame& g, SeqWriter& out);
// Reads the part into g. pairs is the lesson's entry count, maxCount bounds what
// the rest of the file can hold. False (reported as "frmMemory.LoadUnitMemo") when
// the part is short, malformed or holds a value outside its range.
bool LoadUnitMemo(MemoGame& g, SeqReader& in, int32_t pairs, int32_t maxCount);

// Sets the lesson file's memory part (parts, the lesson's) to the two above for
// the running game, which game() hands out when a lesson file is written or read;
// the pairs read are bounded by the lesson's list length (option 23003 of
// lessonOpts, which must outlive parts).
void RegisterMemoFilePart(UnitFileParts& parts, const OptTable& lessonOpts, const std::function<MemoGame&()>& game);
