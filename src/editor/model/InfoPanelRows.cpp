#include "editor/model/InfoPanelRows.h"

#include "editor/model/EditView.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <algorithm>

RowPage PageOfRow(const ResultBox& box, int32_t flat) {
    for (int k = 0; k < kResultKinds; ++k) {
        // A count beyond the pages held counts only the pages held.
        const int32_t n = std::min<int32_t>(box.Count[size_t(k)], int32_t(box.Parts[size_t(k)].size()) - 1);
        if (flat <= n) return {int16_t(k), flat};
        flat -= std::max<int32_t>(n, 0);
    }
    return {};
}

QString InfoRowLabel(int16_t kind, int32_t page) {
    return kind == 0 ? ResultCaption(0) : ResultCaption(kind) + QLatin1Char(' ') + QString::number(page);
}

void SetOwnInfoBar(ScrollBarRec& bar, const ParsedSlot& slot, int16_t line) {
    bar.Min = 1;
    bar.Max = int16_t(std::max<int32_t>(1, slot.GapOrderCount));
    bar.LargeChange = 1;
    bar.Visible = slot.GapOrderCount > 1;
    if (line >= 1 && line <= slot.LineCount && size_t(line) < slot.Lines.size()) {
        const int32_t e = slot.Lines[size_t(line)].OwnGap;
        if (e >= 1 && size_t(e) < slot.Gaps.size() && slot.Gaps[size_t(e)].OrderNo > 0)
            bar.Value = int16_t(slot.Gaps[size_t(e)].OrderNo);
    }
    bar.Value = int16_t(std::clamp<int32_t>(bar.Value, bar.Min, bar.Max));
}
