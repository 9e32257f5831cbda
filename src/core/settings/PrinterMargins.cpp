#include "core/settings/PrinterMargins.h"

#include <algorithm>
#include <cmath>

bool KeepPrnMarginInRange(float& margin) {
    const float kept = std::isnan(margin) ? kPrnMarginMin : std::clamp(margin, kPrnMarginMin, kPrnMarginMax);
    if (kept == margin) return false;
    margin = kept;
    return true;
}

bool KeepPrnMarginsInRange(PrinterMargins& margins) {
    bool kept = false;
    for (float* m : {&margins.Left, &margins.Right, &margins.Top, &margins.Bottom})
        kept = KeepPrnMarginInRange(*m) || kept;
    return kept;
}
