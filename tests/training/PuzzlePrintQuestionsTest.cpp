// The question lists of the print: crossword questions grouped by direction with
// shared numbers, and the word-search terms chosen and ordered for paper.
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "training/puzzle/PuzzlePrintQuestions.h"
#include "training/puzzle/PuzzleState.h"

#include <gtest/gtest.h>

namespace {

PuzzleWord Placed(const char* text, int x, int y, int sx, int sy, int length) {
    PuzzleWord w;
    w.ListText = QString::fromUtf8(text);
    w.StartX = int16_t(x);
    w.StartY = int16_t(y);
    w.StepX = int16_t(sx);
    w.StepY = int16_t(sy);
    w.Length = int16_t(length);
    return w;
}

PuzzleState WithWords(std::vector<PuzzleWord> words) {
    PuzzleState s;
    s.Words.assign(1, PuzzleWord());
    for (auto& w : words) s.Words.push_back(w);
    gPuzzleUnplaced = 0;
    SetOptLong(Opt_UnitCount, int32_t(words.size()));
    return s;
}

}  // namespace

TEST(PuzzlePrintQuestions, CrossCluesByDirectionWithSharedNumbers) {
    // Words 1 and 2 share the number cell (4, 4); word 3 comes first in reading order.
    PuzzleState s = WithWords({Placed("a", 5, 4, 1, 0, 3), Placed("b", 4, 5, 0, 1, 3), Placed("c", 2, 1, 1, 0, 3),
                               Placed("d", 3, 3, 1, 1, 3), Placed("e", 20, 20, -1, 1, 3)});
    std::vector<NumberCell> numbers = ListNumberCells(s);
    ASSERT_EQ(numbers.size(), 4u);
    numbers.pop_back();  // the cell before word 5 missing: the word is left out
    const CrossClueLists lists = GroupCrossClues(s, numbers);
    EXPECT_EQ(lists.Word[0], (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(lists.Number[0], (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(lists.Word[1], (std::vector<int32_t>{2}));
    EXPECT_EQ(lists.Number[1], (std::vector<int16_t>{3}));
    EXPECT_EQ(lists.Word[2], (std::vector<int32_t>{4}));
    EXPECT_TRUE(lists.Word[3].empty());
}

TEST(PuzzlePrintQuestions, SearchCluesChosenAndSorted) {
    PuzzleWord found = Placed("Zebra", 1, 1, 1, 0, 5);
    found.MarkX = 1;
    found.MarkY = 1;
    found.MarkStepX = 1;
    found.MarkLength = 5;
    PuzzleWord wrongPlace = Placed("apfel", 2, 2, 1, 0, 5);
    wrongPlace.MarkX = 3;
    wrongPlace.MarkY = 2;
    wrongPlace.MarkStepX = 1;
    wrongPlace.MarkLength = 5;
    PuzzleWord wrongLength = Placed("Baum", 4, 4, 0, 1, 4);
    wrongLength.MarkX = 4;
    wrongLength.MarkY = 4;
    wrongLength.MarkStepY = 1;
    wrongLength.MarkLength = 3;
    const PuzzleState s = WithWords({found, Placed("Ast", 5, 5, 1, 0, 3), wrongPlace, wrongLength});
    struct Case {
        int choice;
        std::vector<int32_t> expected;
    } cases[] = {{0, {3, 2, 4, 1}}, {1, {2}}, {2, {3, 2, 4}}, {5, {}}};
    for (const auto& c : cases) EXPECT_EQ(ListSearchClues(s, c.choice), c.expected) << c.choice;
}
