#pragma once
// The logic of choice and drag gaps apart from the window: the key letters of the
// alternatives, the lines and the template of the multiple-choice field, placing
// an alternative into a gap of the entry on display, the next gap to focus, the
// nearest drag gap under a dragged alternative and the geometry of the drag image.
#include "render/draw/DrawVocText.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

struct ChoiceTables;
struct GapTable;
struct OptTable;
struct StyleTable;
struct SlotLayout;

// The 62 key letters, digits first, then small and capital letters.
QString ChoiceKeyLetters();
// Position 1.. of a typed character among the key letters (case-sensitive), 0 when
// it is none.
int32_t ChoiceKeyPos(QChar key);
// Line k of the multiple-choice field: the key letter, a full stop and a no-break
// space as separator, then the alternative as the item.
QString ChoiceLineText(int32_t k, const QString& alternative);
// The layout template of the multiple-choice field: one alternative per line in a
// field narrower than high, else side by side three blanks apart.
QString ChoiceTemplate(bool narrow);

// The gap an alternative goes to: the focused gap (focusGap, the lesson's
// FocusGap), or the entry's only gap when none is focused; 0 when there is none
// or it takes no alternatives.
int32_t ChoiceTargetGap(GapTable& gaps, int32_t focusGap);
// Puts alternative `item` (1..) of the gap's list into gap `a` and takes it out of
// every other gap of the same list; results not yet given are booked again
// (FillInFate with the file's and the session's options).
void TakeAlternative(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                     ChoiceTables& choices, int32_t a, int32_t item);
// The gap after `a` (after the last comes the first) whose kind is not negative;
// the search ends at `stop` (the focused gap), which is then returned.
int32_t NextFocusGap(GapTable& gaps, int32_t a, int32_t stop);

// One stretch of a gap in field 1, in twips of the text.
struct DragStretch {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t gap = 0;
};
// The drag gap a dragged alternative at (x, y) moves the focus to, or 0: the
// stretch nearest to the point (the first at equal distance) when the point lies
// within its height of it and it is not the focused gap.
int32_t NearestDragGap(const std::vector<DragStretch>& stretches, int32_t x, int32_t y, int32_t focused);

// The drag image of alternative `item` of the laid-out multiple-choice field: its
// stretches side by side as one line (6 pixels at each line break) and where each
// text fragment of it is printed.
struct DragImagePlan {
    std::vector<QRect> backgrounds;  // filled boxes, corners included
    struct Piece {
        int32_t fragment = 0;  // fragment number in the layout
        int32_t x = 0, y = 0;
    };
    std::vector<Piece> texts;
    int32_t width = 1, height = 1;  // pixels the image needs
};
DragImagePlan PlanDragImage(const SlotLayout& layout, int32_t item);
