// The question lists of the print: crossword questions grouped by direction with
// shared numbers, and the word-search terms chosen and ordered for paper.
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/Styles.h"
#include "support/GlyphWordLists.h"
#include "training/puzzle/PuzzlePrintQuestions.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"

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
    PuzzleState s(CurrentLesson().Opts());
    s.Words.assign(1, PuzzleWord());
    for (auto& w : words) s.Words.push_back(w);
    s.Unplaced = 0;
    CurrentLesson().Opts().SetLong(Opt_UnitCount, int32_t(words.size()));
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
    for (const auto& c : cases) EXPECT_EQ(ListSearchClues(ProgramStyles(), s, c.choice), c.expected) << c.choice;
}

// A word-search list with words in a glyph font sorts by the letters they show,
// not by lower-cased codes. The list texts are codes in drawn order with a style
// per code.
TEST(PuzzlePrintQuestions, SearchCluesInAGlyphFontSortByTheLettersShown) {
    KeptStyleTable kept;
    UseGlyphWordStyles();
    for (const GlyphWordList& list : GlyphWordLists()) {
        SCOPED_TRACE(list.style);
        std::vector<PuzzleWord> words;
        for (int k : kShuffledWords) {
            PuzzleWord w = Placed("", 1, 1, 1, 0, 3);
            w.ListText = CodesForUnicode(GlyphStyleFont(list.style), list.words[k], CodeOrder::Drawn).codes;
            w.ListStyles = QString(w.ListText.size(), QChar(char16_t(list.style)));
            w.ListCharsets = QString(w.ListText.size(), QChar(char16_t(0)));
            words.push_back(w);
        }
        EXPECT_EQ(ListSearchClues(ProgramStyles(), WithWords(words), 0),
                  std::vector<int32_t>(kShuffledSorted.begin(), kShuffledSorted.end()));
    }
}

// The questions flow down a column, then into the next column, then onto the next
// page; a heading never stands alone at a column's foot; an item taller than a
// column still gets a place of its own at the top.
TEST(PuzzlePrintQuestions, QuestionsFlowByColumnAndPage) {
    QuestionArea a;
    a.Left = 1000;
    a.Top = 500;
    a.Right = 5000;
    a.Bottom = 1500;
    a.Cols = 2;
    a.ColGap = 200;
    a.RowDist = 100;
    QuestionFlow flow(a);
    EXPECT_EQ(flow.ColumnWidth(), 1900);
    EXPECT_EQ(flow.ColumnLeft(1), 3100);
    for (int k = 0; k < 2; ++k) {
        const QuestionSpot s = flow.Place(400);
        EXPECT_EQ(s.Page, 1);
        EXPECT_EQ(s.Col, 0);
        EXPECT_EQ(s.X, 1000);
        EXPECT_EQ(s.Y, 500 + k * 500);
    }
    QuestionSpot s = flow.Place(300);
    EXPECT_EQ(s.Col, 1);
    EXPECT_EQ(s.X, 3100);
    EXPECT_EQ(s.Y, 500);
    // A heading of 200 that wants 500 more below it does not fit at 900: new page.
    s = flow.Place(200, 500);
    EXPECT_EQ(s.Page, 2);
    EXPECT_EQ(s.Col, 0);
    EXPECT_EQ(s.Y, 500);
    // Taller than the whole column: at the top of the next one all the same.
    flow.Place(100);
    s = flow.Place(5000);
    EXPECT_EQ(s.Page, 2);
    EXPECT_EQ(s.Col, 1);
    EXPECT_EQ(s.Y, 500);
    s = flow.Place(10);
    EXPECT_EQ(s.Page, 3);
    EXPECT_EQ(flow.Pages(), 3);
}

// Columns are kept between 1 and 4; a negative row distance pulls rows together.
TEST(PuzzlePrintQuestions, ColumnCountLimitedAndNegativeRowDistance) {
    for (const auto& c : {std::pair{0, 1}, std::pair{1, 1}, std::pair{4, 4}, std::pair{9, 4}}) {
        QuestionArea a;
        a.Right = 4000;
        a.Bottom = 1000;
        a.ColGap = 0;
        a.Cols = c.first;
        QuestionFlow flow(a);
        EXPECT_EQ(flow.ColumnWidth(), 4000 / c.second) << c.first;
    }
    QuestionArea a;
    a.Right = 1000;
    a.Bottom = 1000;
    a.RowDist = -50;
    QuestionFlow flow(a);
    flow.Place(200);
    EXPECT_EQ(flow.Place(200).Y, 150);
}

// A printed question carries no media marks: every block from "<med>" to its
// "</med>" goes, an unclosed one with the rest; the words around stay as they were.
TEST(PuzzlePrintQuestions, PrintedCluesLeaveTheirMediaOut) {
    const struct {
        const char* markup;
        const char* printed;
    } cases[] = {{"amicus<med>Lat/amicus.wav</med>, -i", "amicus, -i"},
                 {"<med>a.wav</med>puer<med>b.png</med>", "puer"},
                 {"rosa</med>", "rosa</med>"},
                 {"filius<med>c.wav", "filius"},
                 {"ohne Medien", "ohne Medien"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(PuzzlePrintableClue(QString::fromUtf8(c.markup)), QString::fromUtf8(c.printed));
    }
}
