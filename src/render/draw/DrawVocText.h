#pragma once
// Drawing composed text: the fragments that the layout engine placed for a text
// slot are painted into a picture box, a preview image or a printer page (one
// DrawTarget for all three), with table cell backgrounds, gap frames coloured by
// the gap's state and rating, symbol pictures, error stretches in red, the slot's
// scroll position and the visible band of the box; on screen it can fade in or out.
//
// The drawing reads the layout's records (render/layout/LayoutModel.h) of the
// entry work's SlotLayouts(slot) under these names:
//   gDrawItems, gDrawItemCount     = Fragments (FragmentRec), numbered from 1:
//       left = X, top = Y, right = Right, bottom = Bottom, text = Text,
//       marks = Marks, style = Style, fontName/charset/size/colour/bold/italic/
//       underline/strikeThrough/backwards = Font, layoutLine = Band, kind = Kind,
//       mediaKind = MedKind, showMode = MedMode, visible = ShowSymbol,
//       gapIndex = GapNo; partGroup and partNo are read from the run the fragment
//       was cut from (the work's Runs(slot, Run)); textExtent is derived: the natural width
//       of a gap's text (NaturalWidth) when it is narrower than the box, else 0.
//   gLineSpans                     = Bands (BandRec: Top, Bottom).
//   gTableRows, gTableRowCount     = the paragraph lines of tables (LineRec with
//       Table above 0: Top, Bottom); the cell list of a row is its table.
//   gCellLists, gTableCells        = the columns of the row's table (TableRec:
//       ColumnBase + 1 .. ColumnBase + Columns; ColumnRec: Width, left edge X).
//       The layout knows no title rows or cells: the title flag is always False.
//   gGapFrames, gGapFrameCount     = GapBoxes (GapBoxRec: Left, Right, Top,
//       Bottom, FirstFragment, GapNo).
//   gSlotScrollable                = Overflow (the text is taller than its box).
//   gSlotVisibleHeight             = BoxHeight;  gSlotTotalHeight = UsedHeight.
//   gSlotScrollOffset              = ScrollPos;  gSlotScrollReady = ScrollSet.
#include "render/draw/DrawTarget.h"

#include <QString>
#include <cstdint>

struct EntryWork;
struct GapTable;
struct OptTable;

class QScrollBar;

// What DrawVocText and RenderVocText are told about one drawing.
struct DrawVocArgs {
    int16_t side = 0;  // 1, 2 entry side; 4 the alternatives slot; other values: no side rules
    int16_t slot = 0;
    bool toPrinter = false;
    bool inColor = false;  // on the printer: the style colours (else black)
    DrawTarget* target = nullptr;
    QScrollBar* scrollBar = nullptr;  // may be null (no scroll bar)
    int32_t originX = 0, originY = 0, offsetX = 0, offsetY = 0;
    int16_t visMode = 1;  // 1 drawn when touching the band, 2 text wholly inside, 3 all wholly inside
    int32_t limit = 0;    // height of the visible band
    bool solutionShown = false;
    QString statusText1, statusText2;
    bool hideGapTextOnPrinter = false;
    bool answerBoxVisible = false;
    bool noGapFrames = false;
    bool markParts = false;
    bool clearFirst = false;
    bool refreshAfter = false;
};

// Draws the slot of the entry work, its current gap and alternative marked;
// fadeDuration in seconds (> 0 fades in, < 0 fades out, 0 at once)
// is left holding its absolute value. While it draws, the work's DrawBusy is set
// and a nested call for the work returns at once. Returns 2 when an element
// reached beyond the band, 1 when the drawing failed, else 0. The gap frames
// follow the lesson's training type (lessonOpts), the rating colours the user's
// rate limit (userOpts).
int16_t DrawVocText(const OptTable& lessonOpts, const OptTable& userOpts, EntryWork& work, const GapTable& gaps,
                    const DrawVocArgs& args, float& fadeDuration);
// One drawing pass at a fade factor over a background colour; 2 when an element
// reached beyond the band, else 0.
int16_t RenderVocText(const OptTable& lessonOpts, const OptTable& userOpts, EntryWork& work, const GapTable& gaps,
                      const DrawVocArgs& args, float factor, int32_t backColour);
// Sets up the scroll bar for the slot's layout at position 0 (top) .. 1 (bottom);
// the work's ScrollUpdating is set while the bar changes.
void SetTextScroll(EntryWork& work, int16_t slot, QScrollBar* scrollBar, float position);
// Whether an element from top to bottom (relative to the band) is drawn; sets
// overflow to 2 when it is not wholly inside; with clip limits it to the band.
bool ClampLineRange(int32_t& top, int32_t& bottom, int32_t limit, int16_t& overflow, bool clip, int16_t visMode);
// The mix of two colours: factor 0 gives colourA, 1 colourB.
int32_t BlendColor(int32_t colourA, int32_t colourB, float factor);
// The rating colour slot of a judged gap (see GapRatingSlot in the source); the
// pass mark is the user's rate limit (userOpts).
int GapRatingSlot(const OptTable& userOpts, int16_t judgement, int16_t result, int16_t trainingType);
