#pragma once
// The state of a crossword or word search: its words, the cell grid with its four
// views, the field, the letter styles, the cursor and what is drawn highlighted.
// The window owns one; the generator, the lesson file part and the play rules work
// on it without a window, so they are tested headless.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct OptTable;

constexpr int kGridBound = 449;  // highest row and column of every layer
constexpr int kGridSide = kGridBound + 1;
constexpr int kGridLayers = 8;
constexpr int kMaxLetterStyles = 250;

// Cell bytes of layers 0 and 1.
constexpr uint8_t kCellOutside = 10;  // not part of the field
constexpr uint8_t kCellBlock = 13;    // empty cell inside the field
constexpr uint8_t kCellBlank = 32;    // crossword letter cell not yet filled

// The cell bytes that are no letter (0, outside, block, blank) as bits of one word,
// so that the generator's placement check tests a cell with one shift.
constexpr uint64_t kNonLetterBits =
    (uint64_t(1) << 0) | (uint64_t(1) << kCellOutside) | (uint64_t(1) << kCellBlock) | (uint64_t(1) << kCellBlank);
constexpr int kNonLetterBitCount = 64;
// Whether a cell byte of layer 0 or 1 is a letter: not outside, no block, not blank.
inline bool IsLetter(uint8_t c) { return c >= kNonLetterBitCount || !((kNonLetterBits >> c) & 1); }
// Style bytes of layer 4.
constexpr uint8_t kStyleNone = 254;
constexpr uint8_t kStyleBorder = 255;

struct PuzzleWord {
    int32_t EntryNr = 0;
    int16_t Errors = 0;
    QString Letters;  // the letters in reading order; parts of one entry joined by character 1
    QString LettersRev;
    QString LetterStyles;  // per letter: its index in the letter styles
    QString LetterStylesRev;
    int16_t Length = 0;
    QString ListText;      // word search: the text it is listed under (codes in drawn order)
    QString ListStyles;    // per code of ListText: its style and character-set number as a
    QString ListCharsets;  // character code (the lesson file does not keep them)
    int16_t Score = 0;     // -1: fewer than two letters, never placed
    bool Complete = false;
    int32_t UnitIndex = 0;  // row of the lesson list
    int16_t View = 0;
    int16_t ViewCol = 0;
    int16_t ViewRow = 0;
    bool Reversed = false;
    int16_t StartX = 0;  // first letter (0: not placed)
    int16_t StartY = 0;
    int16_t StepX = 0;
    int16_t StepY = 0;
    int16_t Direction = 0;
    int16_t MarkX = 0;  // word search: the learner's marking (0: not found)
    int16_t MarkY = 0;
    int16_t MarkStepX = 0;
    int16_t MarkStepY = 0;
    int16_t MarkLength = 0;
    QString PartMask;
};

struct PuzzleState {
    // The state of a puzzle of the lesson whose options are lessonOpts: its word
    // count is the lesson's list length.
    explicit PuzzleState(const OptTable& lessonOpts);

    std::vector<uint8_t> Grid;  // layer x row x column
    uint8_t& Cell(int layer, int row, int col) {
        return Grid[(size_t(layer) * kGridSide + size_t(row)) * kGridSide + size_t(col)];
    }
    uint8_t Cell(int layer, int row, int col) const {
        return Grid[(size_t(layer) * kGridSide + size_t(row)) * kGridSide + size_t(col)];
    }

    std::vector<PuzzleWord> Words;  // used from 1
    int16_t GridBound = kGridBound;
    int16_t FieldX0 = 0, FieldY0 = 0, FieldW1 = 0, FieldH1 = 0;
    std::array<int16_t, 4> ViewRows{200, 250, 449, 449};
    std::array<int16_t, 4> ViewCols{250, 200, 250, 250};
    std::array<int16_t, 4> UsedRowMin{}, UsedRowMax{}, UsedColMin{}, UsedColMax{};
    std::array<std::vector<int16_t>, 4> RowFirst, RowLast, RowSetFirst, RowSetLast;

    int16_t LetterStyleCount = 0;
    std::vector<int16_t> LetterStyleNr, LetterCharset;  // 1 to 250

    int16_t CellShape = 4;
    std::array<bool, 4> DirUsed{true, true, false, false};
    bool StyleSens = false;
    int32_t BoardFontStep = 0;
    int32_t BoardLeft = 0, BoardTop = 0;

    int16_t CursorX = 0, CursorY = 0, CursorDir = 0, CursorStepX = 1, CursorStepY = 0;
    int16_t CursorWordCount = 0;
    std::array<int32_t, 5> CursorWords{};
    int16_t MarkEndX = 0, MarkEndY = 0;
    bool RemarkAll = false;
    int16_t LitCount = 0;
    std::vector<int16_t> LitX, LitY;
    std::array<int32_t, 4> PanelWord{};
    int16_t LastHelpX = 0, LastHelpY = 0;

    // The field rows of view 0.
    bool InField(int x, int y) const {
        if (y < FieldY0 || y > FieldY0 + FieldH1 || y < 0 || y > kGridBound) return false;
        return x >= RowFirst[0][size_t(y)] && x <= RowLast[0][size_t(y)];
    }
    int WordCount() const;  // the lesson's option 23003, bounded by the list
    int32_t Unplaced = 0;   // words at the front of the list that are not in the grid

private:
    const OptTable* lessonOpts_;
};

// Cell of a view: view 0 (row y, column x), 1 (x, y), 2 (y - x + 250, x), 3 (x + y - 1, x).
void ViewOfCell(int view, int x, int y, int& row, int& col);
void CellOfView(int view, int row, int col, int& x, int& y);
// The step of a view's rows: east, south, south-east, north-east.
void ViewStep(int view, int& sx, int& sy);

// 3 when the steps add up to 0, 2 when they are equal, 1 when the column step is 0, else 0.
int16_t DirectionOfStep(int sx, int sy);
// The link bit from a cell towards its neighbour at (sx, sy): 1 east ... 128 north-east.
uint8_t LinkBit(int sx, int sy);

// The shape (4 square, 6 hexagonal, 8 octagonal) and its directions: east and
// south always, south-east from hexagonal on, north-east only octagonal.
void SetCellShape(PuzzleState& s, int16_t shape);

// Empties the grid (cells 10, bounds empty, styles 254 with style sensitivity) and
// makes the field the whole of view 0. withPlay also empties what play keeps in
// layers 1 to 3 by view 0's places (the generator's attempts have nothing there);
// without it only the cells set since the last emptying are emptied, which is
// all a later attempt of the generator leaves.
void ClearGrid(PuzzleState& s, bool withPlay = true);
// Sets the field and its row bounds for the cell shape. Kind 2: the whole of view 0;
// kind 0: FieldX0, FieldY0, FieldW1, FieldH1 as set; kind 1: the smallest field that
// holds every set cell of view 0.
void MakeFieldShape(PuzzleState& s, int kind);
// The first column of row y in a field starting at (x0, y0) for the shape: hexagonal
// rows shift half a cell right every second row so the field stays upright.
int16_t ShapeRowOffset(int16_t shape, int y, int y0);

// Writes one cell in every view (letter or block, style byte), keeping the bounds.
void SetCell(PuzzleState& s, int x, int y, uint8_t code, uint8_t style);
// Writes a placed word into the grid with a block before and after it where the
// field allows (style 255); letters come from Letters and their styles.
void EnterWord(PuzzleState& s, const PuzzleWord& w, bool withBlocks);
// Sets the link bits of a line of cells in layer 3.
void MarkWordLinks(PuzzleState& s, int x, int y, int sx, int sy, int length);

// Letter styles: index (1 to 250) of a style and character set, added when new;
// when 250 are taken, entry 1.
int16_t LetterStyleIndex(PuzzleState& s, int16_t styleNr, int16_t charset);
