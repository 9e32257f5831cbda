#pragma once
// Where Enter walks from a line or info box of the input page. In a line box Enter
// goes to the other part: from a word line to where its word input continues, from
// a phrase line to the phrase at the same place among the phrases (one forward
// when coming back to part 1); Shift+Enter walks back. In an info box Enter steps
// to the next info entry, Shift+Enter to the previous one.
#include <cstdint>

struct EditView;
struct ScrollBarRec;

struct LineTarget {
    int16_t Part = 0;  // 0: Enter does nothing more
    int16_t Line = 0;
};

// Enter (shift false) or Shift+Enter in a line box of panel 1 (rtfVok1) or panel 2
// (rtfVok2), from the current position (the view's EditPart, EditLine and CurKind).
LineTarget EnterLineTarget(const EditView& view, int16_t panel, bool shift);
// The position the info panel's page bar moves to for Enter (shift 0) or Shift+Enter
// (shift 1) in an info box; 0 when it stays.
int16_t InfoEnterTarget(const ScrollBarRec& bar, int16_t shift);
