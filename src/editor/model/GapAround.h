#pragma once
// The gap a removal works on: in a line read into the styled-character buffer, the
// innermost gap around the caret, or the innermost one that starts in the
// selection. The two brackets of a gap carry one number; in a right-to-left run the
// closing one comes first in the box.
#include <QString>
#include <cstdint>

// Buffer positions (from 1) of the gap's first and last bracket in the box's order;
// 0 and 0 when there is none.
struct GapSpan {
    int32_t First = 0, Last = 0;
};
// marks: per character 'B' for an opening bracket, 'E' for a closing one; codes: the
// characters' codes (a bracket's is its gap number). caret and selLength in carets.
GapSpan GapAroundCaret(const QString& marks, const QString& codes, int32_t caret, int32_t selLength);
