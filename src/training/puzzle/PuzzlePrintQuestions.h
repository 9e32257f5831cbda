#pragma once
// The lists the question print works through: the crossword's questions by
// direction with their clue numbers, and the word search's terms in the order of
// their lower-case list texts.
#include "training/puzzle/PuzzlePrintGrid.h"

#include <array>
#include <cstdint>
#include <vector>

struct PuzzleState;

struct CrossClueLists {
    // Per direction 0 across, 1 down, 2 and 3 the diagonals: words and their numbers,
    // by rising number (words of one number in list order).
    std::array<std::vector<int32_t>, 4> Word;
    std::array<std::vector<int16_t>, 4> Number;
};

// The placed words grouped by direction; a word whose number cell is not listed
// is left out.
CrossClueLists GroupCrossClues(const PuzzleState& s, const std::vector<NumberCell>& numbers);
// The word-search terms to print: 0 all, 1 the unmarked, 2 the unmarked and the
// wrongly marked; any other value none.
std::vector<int32_t> ListSearchClues(const PuzzleState& s, int searchText);
