#include "editor/model/LineScroll.h"

#include "editor/model/EditView.h"

#include <algorithm>

int16_t CentredFirstLine(int16_t line, int16_t shown, const ScrollBarRec& bar) {
    if (!bar.Visible) return 1;
    return int16_t(std::clamp<int32_t>(line - (shown - 1) / 2, bar.Min, bar.Max));
}

int16_t NearestFirstLine(int16_t line, int16_t first, int16_t shown, const ScrollBarRec& bar) {
    if (line >= first && line < first + shown) return first;
    return int16_t(std::clamp<int32_t>(line < first ? line : line - shown + 1, bar.Min, bar.Max));
}
