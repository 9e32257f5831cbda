#include "print/PrintGlobals.h"

#include "vocdb/SelectionGlobals.h"

PrintRunState& CurrentPrintRun() {
    static PrintRunState run;
    return run;
}

std::vector<int32_t> PrintListFromSel(const Selection& selection, int32_t count) {
    std::vector<int32_t> list(size_t(count) + 1, 0);
    for (int32_t i = 1; i <= count && i <= selection.list.Capacity(); ++i) list[size_t(i)] = selection.list[i];
    return list;
}
