#include "render/composer/GrowGapTable.h"

#include "render/RunRec.h"

void GrowGapTable(GapTable& gaps, int32_t n) {
    if (n < 0) return;
    if (!gaps.Recs.empty() && size_t(n) <= gaps.Recs.size() - 1) return;
    gaps.Recs.resize(size_t(n) + 1);
}
