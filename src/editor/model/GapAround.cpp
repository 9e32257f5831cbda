#include "editor/model/GapAround.h"

#include <algorithm>
#include <cstdlib>

GapSpan GapAroundCaret(const QString& marks, const QString& codes, int32_t caret, int32_t selLength) {
    GapSpan best;
    const int32_t n = int32_t(std::min(marks.size(), codes.size()));
    for (int32_t i = 1; i <= n; ++i) {
        if (marks[i - 1] != QLatin1Char('B')) continue;
        int32_t j = 0;
        for (int32_t k = 1; k <= n && j == 0; ++k)
            if (marks[k - 1] == QLatin1Char('E') && codes[k - 1] == codes[i - 1]) j = k;
        if (j == 0) continue;
        const int32_t lo = std::min(i, j), hi = std::max(i, j);
        const bool around = (lo <= caret && caret < hi) || (selLength > 0 && lo > caret && lo <= caret + selLength);
        // The narrowest gap wins; of two as narrow the first.
        if (around && (best.First == 0 || hi - lo < std::abs(best.Last - best.First))) best = {lo, hi};
    }
    return best;
}
