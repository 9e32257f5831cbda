#include "mainwin/MedShowTiling.h"

#include "core/text/NumberRules.h"

#include <algorithm>

WinRect UnionRect(const WinRect& a, const WinRect& b) {
    const int32_t left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const int32_t right = std::max(a.left + a.width, b.left + b.width);
    const int32_t bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

MedShowTiling TileMedShow(const WinRect& R, int16_t side, int16_t percent) {
    MedShowTiling t;
    switch (side) {
        case kMedShowTop:
        case kMedShowBottom: {
            const int32_t h = CLng(double(R.height) / 100.0 * percent);
            const bool top = side == kMedShowTop;
            t.media = {R.left, top ? R.top : R.top + R.height - h, R.width, h};
            t.main = {R.left, top ? R.top + h : R.top, R.width, R.height - h};
            t.move = true;
            break;
        }
        case kMedShowLeft:
        case kMedShowRight: {
            const int32_t w = CLng(double(R.width) / 100.0 * percent);
            const bool left = side == kMedShowLeft;
            t.media = {left ? R.left : R.left + R.width - w, R.top, w, R.height};
            t.main = {left ? R.left + w : R.left, R.top, R.width - w, R.height};
            t.move = true;
            break;
        }
        default: break;
    }
    return t;
}
