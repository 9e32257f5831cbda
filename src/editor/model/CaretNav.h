#pragma once
// Caret positions in a line or info box, read from the styled-character buffer
// (render/RtfBuffer.h) the box's RTF was read into: the ranges of text segments
// (cut by media marks, code 255) and of gaps (brackets carrying the gap number),
// the mirroring of positions in right-to-left runs, and the step rules of the
// arrow and Tab keys and the cell boxes' key filter. A range is (start, end) in
// carets: start characters before it, end after it, so SelStart = start and
// SelLength = end - start. Positions stay in 0..length. The writing direction of
// the buffer's styles is read from the style table handed (the view's for a box).
#include <cstdint>

class RichTextBox;
struct EditView;
struct ParsedEntry;
struct RtfBuf;
struct ScrollBarRec;
struct StyleTable;

// Segment n of the buffer, counting every media mark.
void SegRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t n);
// Segment n of a line: media marks inside a gap do not count.
void LineSegRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t n);
// The text of gap number gap, or segment n inside it when mode < 0 and n > 0;
// (0, 0) for a missing or empty gap.
void GapRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t gap, int32_t mode,
              int32_t n);
// The 1-based position mirrored inside the right-to-left run that holds it.
int32_t MapRtlPos(const StyleTable& styles, const RtfBuf& buf, int32_t pos);
// Sets the view's CurSeg from the caret of the focused info box (read into buf)
// and lets the media panel show that layer.
void SegmentAt(RtfBuf& buf, EditView& view, int32_t caret);
// The caret of the focused line box (the box read into buf): the gap and the
// media segment under it; the info panel shows the gap's info entry (the line's
// own outside gaps), the view's CurSeg is set and the media panel shows the link
// of that gap, or of the current line outside gaps.
void TrackLineCaret(RtfBuf& buf, EditView& view, int32_t caret);
// The info entry a place of a line shows: the entry of gap `gap` when that entry is
// listed in the info order, else the line's own entry (0 none).
int32_t InfoEntryAt(const ParsedEntry& parsed, int16_t part, int32_t line, int32_t gap);
// The style number of a box colour with its mark-code bits dropped, 1..255.
int32_t PlainStyleOfColour(int32_t colour);
// Gives the selection of the box the plain form of its style (nothing when the
// selection has mixed colours), so that typing next to a mark carries no code.
void ReapplySelStyle(RichTextBox* box, float sizeFactor, StyleTable& styles);

// What a step key asks of the key handler that called the rule.
struct NavResult {
    bool NavValidate = false;  // validate the focused box before the move
    int16_t NavScrollTo = 0;   // above 0: set the panel's vertical scroll bar to it
    int16_t NavTarget = 0;     // above 0: the box that gets the focus
    bool NavRefocus = false;   // after scrolling, run the target's GotFocus handler
    bool NavToRtf = false;     // the target is the rich-text box (else its cell box)
    bool NavToCell = false;    // set on every key the cell rule handled
};

// Key codes of the step rules.
constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyDown = 40;

// Step rule of a rich-text line or info box; a handled key becomes 0.
NavResult NavKeyRtf(int16_t& keyCode, int16_t shift, int16_t box, int16_t visible, const ScrollBarRec& bar);
// Step rule of a cell box (Up and Down without shift).
NavResult NavKeyCell(int16_t& keyCode, int16_t shift, int16_t box, int16_t visible, const ScrollBarRec& bar);
// Enter, blank, "<" and ">" typed in a cell box become the cell characters 182,
// 183 and 187.
void FilterCellKey(int16_t& keyAscii);
