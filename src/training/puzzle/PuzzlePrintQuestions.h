#pragma once
// The lists the question print works through: the crossword's questions by
// direction with their clue numbers, and the word search's terms in the order of
// their lower-case list texts.
#include "training/puzzle/PuzzlePrintGrid.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct PuzzleState;
struct StyleTable;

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
// wrongly marked; any other value none. The words' style numbers are those of styles.
std::vector<int32_t> ListSearchClues(const StyleTable& styles, const PuzzleState& s, int searchText);

// A clue in entry markup without its media blocks ("<med>" to "</med>"): a printed
// question shows no speaker or picture marks, which paper cannot play.
QString PuzzlePrintableClue(const QString& markup);

// The page area of the question print (twips, page coordinates) and how the
// questions stand in it: columns of equal width with a gap between them, rows
// rowDist apart (may be negative).
struct QuestionArea {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Cols = 1;
    int32_t ColGap = 283;
    int32_t RowDist = 0;
};

struct QuestionSpot {
    int Page = 1;  // from 1
    int Col = 0;   // from 0
    int32_t X = 0, Y = 0;
};

// Places the questions one below the other, column by column and page by page.
class QuestionFlow {
public:
    explicit QuestionFlow(const QuestionArea& area);
    int32_t ColumnWidth() const;
    int32_t ColumnLeft(int col) const;
    // The place of an item of a height; with keep, the room of the next item is
    // wanted below it too (a heading stays with its first question). An item
    // taller than a whole column stands at the top of one of its own.
    QuestionSpot Place(int32_t height, int32_t keep = 0);
    int Pages() const { return page_; }

private:
    void NextColumn();
    QuestionArea a_;
    int page_ = 1, col_ = 0;
    int32_t y_ = 0;
    bool empty_ = true;  // nothing placed in the present column yet
};
