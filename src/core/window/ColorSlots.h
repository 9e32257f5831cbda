#pragma once
// The named colour slots of the colour scheme and the table that holds one colour
// value per slot. Values are colour values as everywhere in the program: red + 256 *
// green + 65536 * blue, or 0x80000000 + a system colour index (only the scheme file
// can make a slot one). The numbered groups are consecutive slots, so
// GradeColorSlot(3) or BoxFaceSlot(kFaceTop, 2) index them.
#include <array>
#include <cstdint>
#include <vector>

enum ColorSlot : int {
    clrNormalBack,        // window background (replaces button face)
    clrNormalText,        // window text (replaces button text)
    clrNormalButtons,     // command buttons (button face in button mode)
    clrTabBack,           // highlight
    clrTabText,           // highlighted text
    clrTabCaption,        // captions of tab strips
    clrTabButtons,        // command buttons drawn in the highlight colour
    clrInputBack,         // input fields (replaces window)
    clrInputText,         // text of input fields (replaces window text)
    clrEditHalfBack,      // entry editor: frames of the two entry halves
    clrEditHalfText,      // entry editor: their text
    clrFrameLeftStrip,    // main window: left strip
    clrFrameBottomStrip,  // main window: bottom strip
    clrFrameRightStrip,   // main window: right strip
    clrFrameLine,         // separating lines of main, title and training windows
    clrPanelNotChosen,    // side-panel entries: not chosen
    clrPanelHover,        // side-panel entry under the mouse
    clrPanelChosen,       // side-panel entry chosen
    clrPanelDisabled,     // training type not available
    clrTitleLettering,    // title window: lettering
    clrTitleShadow,       // title window: shadow of the lettering
    clrChapBack,          // chapter directory: background
    clrChapText,          // chapter directory: text
    clrChapMark,          // chapter directory: selection mark
    clrChapMarkText,      // chapter directory: selected text
    clrChapButtons,       // chapter directory: upright buttons
    clrGrade1,
    clrGrade2,
    clrGrade3,
    clrGrade4,
    clrGrade5,  // chapter grade colours 1..5
    clrMatchLine1,
    clrMatchLine2,
    clrMatchLine3,
    clrMatchLine4,
    clrMatchLine5,
    clrMatchLine6,
    clrMatchLine7,
    clrMatchLine8,        // matching lines 1..8
    clrMatchDragLine,     // matching: line while it is dragged
    clrMatchMark1,        // matching: item mark 1
    clrMatchMark2,        // matching: item mark 2
    clrChoiceFrame,       // multiple choice: frame of the chosen answer
    clrTableTitle,        // composed text: table title cells
    clrTableCells,        // composed text: table cells
    clrGapInactive,       // composed text: gap that is not active
    clrGapActive,         // composed text: active gap
    clrGapCurrent,        // composed text: current gap (and the places listed with it)
    clrCrossWritePos,     // crossword: writing position
    clrCrossCurWord,      // crossword: current word
    clrCrossBlocks,       // crossword: blocks
    clrCrossBlockLight,   // crossword: light edge of blocks
    clrCrossBlockDark,    // crossword: dark edge of blocks
    clrCrossBlockCursor,  // crossword: cursor on a block
    clrCrossBack,         // crossword: background
    clrCrossWall,         // crossword: dividing wall
    clrCrossLink,         // crossword: connection
    clrCrossNoLink,       // crossword: no connection
    clrMemoBack1,         // memory game: card background 1
    clrMemoBack2,         // memory game: card background 2
    clrMemoFrame,         // memory game: card frame
    clrMemoHatch,         // memory game: hatching
    clrMemoRightPair,     // memory game: card turned up as a right pair
    clrEvalBack,          // charts: background
    clrEvalAxes,          // charts: axes
    clrEvalScale,         // charts: grid lines of the scale
    clrEvalBars,          // evaluation chart: bars
    clrStatBars,          // learning statistics chart: bars
    clrPreviewBack,       // print preview: page background
    clrTutMet,            // Tutorium lesson window: schedule met
    clrTutNotMet,         // Tutorium lesson window: schedule not met
    clrCardPrnBack,       // card printing, layout preview: background
    clrCardPrnCards,      // card printing, layout preview: cards
    clrCardPrnText,       // card printing, layout preview: text
    clrListPrnFrame,      // list printing, layout preview: frame
    clrListPrnBack,       // list printing, layout preview: background
    clrListPrnText,       // list printing, layout preview: text
    clrListPrnTooNarrow,  // list printing, layout preview: text that does not fit
    clrListPrnLine,       // list printing, layout preview: dividing line
    clrListPrnChosen,     // list printing: chosen element
    clrRateExact,         // rating: exactly right
    clrRateRight,         // rating: right
    clrRatePartly,        // rating: partly right
    clrRateWrong,         // rating: wrong
    // Learning-system chart: card faces (top, left edge, front edge) in variants 0..2.
    clrCardTop0,
    clrCardTop1,
    clrCardTop2,
    clrCardLeft0,
    clrCardLeft1,
    clrCardLeft2,
    clrCardFront0,
    clrCardFront1,
    clrCardFront2,
    // Box faces for the box kinds 0 (stock), 1 (numbered boxes), 2 (learned).
    clrBoxTop0,
    clrBoxTop1,
    clrBoxTop2,
    clrBoxLeft0,
    clrBoxLeft1,
    clrBoxLeft2,
    clrBoxFront0,
    clrBoxFront1,
    clrBoxFront2,
    clrSysBoxHighlight,   // learning-system chart: highlighted box
    clrSysTextHighlight,  // learning-system chart: highlighted box label
    clrSysTextNormal,     // learning-system chart: box labels
    clrExamPaper,         // exam progress grid: paper
    clrExamPaperFrame,    // exam progress grid: paper frame
    clrExamCurrent,       // exam progress grid: current task
    clrExamUndone,        // exam progress grid: task not yet done
    clrExamBegun,         // exam progress grid: task begun
    clrExamDone,          // exam progress grid: task done
    // Slots without a key in the file.
    clrPressedButton,   // a command button whose function is on
    clrGradeRightText,  // query window: percentage at or above the pass threshold
    clrGradeWrongText,  // query window: percentage below it
    kColorSlotCount
};

// The faces of a card or box of the learning-system chart.
enum ChartFace : int { kFaceTop = 0, kFaceLeft = 1, kFaceFront = 2 };

// The slot of chapter grade colour 1..5.
constexpr ColorSlot GradeColorSlot(int grade) { return ColorSlot(clrGrade1 + grade - 1); }
// The slot of matching line colour 1..8.
constexpr ColorSlot MatchLineSlot(int n) { return ColorSlot(clrMatchLine1 + n - 1); }
// The slot of a card face of the learning-system chart, variant 0..2.
constexpr ColorSlot CardFaceSlot(ChartFace face, int variant) { return ColorSlot(clrCardTop0 + 3 * face + variant); }
// The slot of a box face of the learning-system chart, box kind 0..2.
constexpr ColorSlot BoxFaceSlot(ChartFace face, int kind) { return ColorSlot(clrBoxTop0 + 3 * face + kind); }

// The scheme: one value per slot.
using ColorTable = std::array<int32_t, kColorSlotCount>;

// One key of the scheme file with the slot it sets, the number of consecutive
// slots it sets (3 for the card faces, which set all three variants) and the
// built-in default (red, green, blue).
struct ColorKey {
    const char* key;  // lower case, UTF-8
    ColorSlot slot;
    int count;
    int red, green, blue;
};
// Every key of the file in the order of the shipped file (the "memo-karten:"
// spellings of the memory-card keys included, after the rest).
const std::vector<ColorKey>& ColorKeys();

// Every slot, the keyless ones included, at its built-in default.
ColorTable DefaultColors();
