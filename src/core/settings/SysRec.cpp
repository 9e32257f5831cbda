#include "core/settings/SysRec.h"

#include <algorithm>
#include <cmath>


void GrowSysTable(SysTables& tables, int32_t n) {
    if (n < 0) return;
    for (auto& row : tables.Rows)
        if (row.size() < size_t(n) + 1) row.resize(size_t(n) + 1);
}

float BoundedSysDelay(float d, int kind) {
    if (!std::isfinite(d)) return d > 0 ? kSysDelayMax[kind] : kSysDelayMin[kind];
    return std::clamp(d, kSysDelayMin[kind], kSysDelayMax[kind]);
}

void NormalizeSys(SysRec& s, int kind) {
    kind = std::clamp(kind, 0, 1);
    s.BoxCount = std::clamp<int32_t>(s.BoxCount, 1, kSysMaxBoxes);
    const int32_t n = s.BoxCount;
    for (int32_t i = 1; i <= n; ++i) {
        s.RightTarget[i] = int16_t(std::clamp<int32_t>(s.RightTarget[i], i + 1, n + 1));
        s.WrongTarget[i] = int16_t(std::clamp<int32_t>(s.WrongTarget[i], 1, n + 1));
        if (s.RightTarget[i] <= n) s.RightDelay[i] = BoundedSysDelay(s.RightDelay[i], kind);
        if (s.WrongTarget[i] <= n) s.WrongDelay[i] = BoundedSysDelay(s.WrongDelay[i], kind);
    }
}

bool IsSysRecUsable(const SysRec& s) {
    const int n = s.BoxCount;
    if (n < 1 || n > kSysMaxBoxes) return false;
    for (int i = 1; i <= n; ++i) {
        const int right = s.RightTarget[size_t(i)], wrong = s.WrongTarget[size_t(i)];
        if (right < 1 || right > n + 1 || wrong < 1 || wrong > n + 1) return false;
    }
    return true;
}
