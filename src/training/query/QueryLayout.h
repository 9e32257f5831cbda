#pragma once
// The arithmetic of the query window's layout: which areas are shown, the grid of
// the text fields and the least text area, the multiple-choice field, the split
// of the text area into question and solution fields, the inner margins, the
// scroll target that brings a gap into view and the solve button's caption. The
// window (frmAbfrage) measures, calls the info panel and moves its controls; all
// lengths here are twips unless a name says pixels.
#include "training/services/PanelGeometry.h"

#include <QString>
#include <array>
#include <cstdint>

// Which areas the window shows for its mode and lesson.
struct QueryAreas {
    bool inputShown = false;     // the typed-answer row (answer box, palette)
    bool solutionShown = false;  // the solution field
    bool choiceShown = false;    // the multiple-choice field
};

struct QueryAreaInput {
    int16_t windowMode = -2;  // -2, -1, 2, 5
    bool anyTranslation = false, anyForms = false;
    bool specialChars = false;  // the file has special characters and the palette is on
    bool examTest = false;      // an exam not yet evaluated
    bool gapChoices = false;    // the lesson asks choice or cross-off gaps
};

QueryAreas DecideAreas(const QueryAreaInput& in);

// The arrangement of question and answer (0 question on top, 1 below, 2 left,
// 3 right); dictation with its own option keeps only the lowest bit.
int16_t EffectiveQA(int16_t posQA, bool dictation, bool posQADict);

// Least text area: columns and rows of the fields (plus the multiple-choice
// field) and, with the input row, its height and a gap.
struct LeastArea {
    int16_t columns = 1, rows = 1;
    int32_t width = 0, height = 0;
};
LeastArea LeastTextArea(const QueryAreas& areas, int16_t qa, int16_t posMC, int32_t inputHeight);

// The multiple-choice field at side posMC (0 above, 1 below, 2 left, 3 right) of
// the text area, sized by percent (sizeH of the height, sizeV of the width);
// area becomes what is left for the question and solution fields.
PanelRect PlaceChoiceField(PanelRect& area, int16_t posMC, int16_t sizeH, int16_t sizeV);

// Question and solution field rectangles in the text area by the arrangement.
struct QAFields {
    PanelRect question, solution;
};
QAFields SplitQA(PanelRect area, int16_t qa, bool solutionShown);

// Inner margin of a text field: a twentieth of its inner size, rounded, 4..14.
int32_t FieldMargin(double innerPixels);

// Vertical extents of a gap in a laid-out field (pixels of the text): ranges k =
// 0 (its widest stretch), 1 (all its stretches), 2 (its layout block); -1 empty.
struct GapRanges {
    std::array<int32_t, 3> top{-1, -1, -1};
    std::array<int32_t, 3> bottom{-1, -1, -1};
};
// One laid-out stretch of a gap.
struct GapStretch {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
};
// Index (from 0) of the widest stretch, the first of equally wide ones; -1 when none.
int32_t WidestStretch(const GapStretch* stretches, int32_t count);

// The scroll offset (pixels) that brings the ranges into view, trying the block,
// then all stretches, then the widest one: a range already within the visible
// band stops the search.
int32_t ScrollOffsetFor(const GapRanges& ranges, int32_t offset, int32_t visibleHeight);
// The bar value of an offset: its share of the scrollable height times the bar's
// maximum, rounded.
int32_t ScrollTargetFor(int32_t offset, int32_t textHeight, int32_t fieldHeight, int32_t barMax);
// A move of more than 10 bar units needs scrolling.
inline bool ScrollNeededFor(int32_t target, int32_t start) { return target - start > 10 || start - target > 10; }

// What the solve button shows when no gap is open.
enum class SolveCaption { Unchanged, Sentence, Aid, Disabled, OK };
SolveCaption DecideSolveCaption(int32_t unsolved, int32_t unjudged, int16_t windowMode, bool solveShowsSent,
                                bool sentButtonEnabled, bool solveShowsInfo, bool aidButtonEnabled);
