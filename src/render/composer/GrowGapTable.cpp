#include "render/composer/GrowGapTable.h"

#include "render/RunRec.h"

void GrowGapTable(int32_t n) {
    if (n < 0) return;
    if (!gGaps.empty() && size_t(n) <= gGaps.size() - 1) return;
    gGaps.resize(size_t(n) + 1);
}
