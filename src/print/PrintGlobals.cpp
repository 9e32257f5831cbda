#include "print/PrintGlobals.h"

#include "vocdb/SelectionGlobals.h"

int16_t gPrintOrientation = 1;
int32_t gPrintVocCount = 0;
int32_t gCardSheetCount = 0;
int32_t gListPageCount = -1;
bool gCardPrintActive = false;
bool gListPrintActive = false;

std::vector<int32_t> PrintListFromSel() {
    std::vector<int32_t> list(size_t(gPrintVocCount) + 1, 0);
    for (int32_t i = 1; i <= gPrintVocCount && i <= CurrentSelection().list.Capacity(); ++i)
        list[size_t(i)] = CurrentSelection().list[i];
    return list;
}
