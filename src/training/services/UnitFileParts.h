#pragma once
// The parts of a lesson file that windows above the file's reader own: the game
// part of types 7 to 9 and the Tutorium positions. A writer or reader returns false
// on failure (it has reported it). maxCount bounds what a reader may grow its tables
// to: no count read from the file may exceed it. Empty hooks: a game lesson cannot
// be saved or loaded, and a Tutorium lesson keeps no positions (0 written, stored
// ones skipped).
#include <cstdint>
#include <functional>

class SeqReader;
class SeqWriter;

struct UnitFileParts {
    std::function<bool(SeqWriter&)> saveMemo;
    std::function<bool(SeqReader&, int32_t maxCount)> loadMemo;
    std::function<bool(SeqWriter&)> savePuzzle;
    std::function<bool(SeqReader&, int32_t maxCount)> loadPuzzle;
    std::function<void(SeqWriter&)> saveTutPos;
    std::function<bool(SeqReader&, int32_t maxCount)> loadTutPos;
};
