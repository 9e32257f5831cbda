// The box rules that the training windows and the Tutorium call while they book
// answers, on the system in use that they hand in.
#include "core/settings/SysRec.h"

#include "platform/RunTimeError.h"

#include <algorithm>

namespace {

// A box outside the arrays is a subscript failure of the caller.
const SysRec& CheckedBox(const SysRec& sys, int32_t box) {
    if (box < 0 || box > kSysMaxBoxes) RaiseError(errSubscriptOutOfRange, "SysRules");
    return sys;
}

int32_t BoxLimit(int32_t n) { return std::clamp(n, 0, kSysMaxBoxes); }

// The delay of the first box (rising) whose arrow of one answer leads into `box`.
bool FirstArrowInto(const std::array<int16_t, kSysMaxBoxes + 1>& target,
                    const std::array<float, kSysMaxBoxes + 1>& delay, int32_t n, int32_t box, float& result) {
    for (int32_t i = 1; i <= n; ++i)
        if (target[i] == box) {
            result = delay[i];
            return true;
        }
    return false;
}

}  // namespace

float GetSysDelayRight(const SysRec& sys, int32_t box) {
    const SysRec& s = CheckedBox(sys, box);
    const int32_t n = BoxLimit(s.BoxCount);
    float d = 0;
    if (FirstArrowInto(s.RightTarget, s.RightDelay, n, box, d)) return d;
    if (s.RightTarget[box] <= s.BoxCount) return s.RightDelay[box];
    if (FirstArrowInto(s.WrongTarget, s.WrongDelay, n, box, d)) return d;
    return 10;
}

float GetSysDelayWrong(const SysRec& sys, int32_t box) {
    const SysRec& s = CheckedBox(sys, box);
    const int32_t n = BoxLimit(s.BoxCount);
    float d = 0;
    if (FirstArrowInto(s.WrongTarget, s.WrongDelay, n, box, d)) return d;
    if (s.WrongTarget[box] <= s.BoxCount) return s.WrongDelay[box];
    if (FirstArrowInto(s.RightTarget, s.RightDelay, n, box, d)) return d;
    return 10;
}

bool IsSysBoxFinal(const SysRec& sys, int32_t box) {
    const SysRec& s = CheckedBox(sys, box);
    return s.RightTarget[box] == s.BoxCount + 1 && s.WrongTarget[box] == s.BoxCount + 1;
}

int16_t GetSysFallBox(const SysRec& sys, int32_t box) {
    const SysRec& s = CheckedBox(sys, box);
    const int32_t n = BoxLimit(s.BoxCount);
    int16_t r = s.WrongTarget[box];
    // Every step falls strictly, so the chain ends; the learned box ends it too.
    while (r >= 1 && r <= n && s.WrongTarget[r] != 0 && s.WrongTarget[r] < r) r = s.WrongTarget[r];
    return r;
}
