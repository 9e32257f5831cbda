#include "editor/model/EnterWalk.h"

#include "core/text/ValueHelpers.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "render/EditorState.h"

LineTarget EnterLineTarget(const EditView& view, int16_t panel, bool shift) {
    const int16_t p = view.EditPart;
    LineTarget t;
    int16_t d = 0;
    if (panel == 2) {
        // The right panel always leads to part 1, also with no part current.
        t.Part = 1;
        d = shift ? 0 : 1;
    } else {
        if (p != 1 && p != 2) return t;
        t.Part = p == 1 ? 2 : 1;
        d = p == 1 ? (shift ? -1 : 0) : (shift ? 0 : 1);
    }
    if (view.CurKind == 0) {
        t.Line = shift ? 1 : LastEmptyMean(view.Parsed, t.Part);
    } else {
        t.Line =
            ClampInt(int16_t(view.EditLine - WordLineCount(view.Parsed, p) + WordLineCount(view.Parsed, t.Part) + d), 1,
                     LineCount(view.Parsed, t.Part));
    }
    return t;
}

int16_t InfoEnterTarget(const ScrollBarRec& bar, int16_t shift) {
    if (shift == 0) return bar.Value < bar.Max ? int16_t(bar.Value + 1) : 0;
    if (shift == 1) return bar.Value > 1 ? int16_t(bar.Value - 1) : 0;
    return 0;
}
