#include "training/services/PanelGeometry.h"

#include "core/text/NumberRules.h"
#include "core/text/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double ByMode(double n, int16_t mode) {
    if (mode < 0) return std::floor(n);
    if (mode == 0) return std::floor(n + 0.5);
    return std::floor(n + 0.999);
}

int32_t Snap(float value, int16_t mode) {
    const double pixels = ByMode(double(value) / kTwipsPerPixel, mode);
    return CLng(pixels * kTwipsPerPixel);
}

// Nearest whole number, halves to even (the whole-number rule without the overflow error).
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// The parts in the order they stand when they form one line along the panel.
enum Part { kBox, kStat, kCtrl };
std::array<Part, 3> LineOrder(int16_t boxPos, int16_t statPos) {
    if (boxPos <= 1) return statPos == 2 ? std::array{kBox, kCtrl, kStat} : std::array{kBox, kStat, kCtrl};
    if (boxPos == 2) return statPos == 0 ? std::array{kStat, kBox, kCtrl} : std::array{kCtrl, kBox, kStat};
    return statPos == 0 ? std::array{kStat, kCtrl, kBox} : std::array{kCtrl, kStat, kBox};
}

}  // namespace

int32_t SnapTwipsX(float value, int16_t mode) { return Snap(value, mode); }
int32_t SnapTwipsY(float value, int16_t mode) { return Snap(value, mode); }

int32_t RoundByMode(float value, int16_t mode) { return int32_t(ByMode(double(value), mode)); }

int16_t GetAlignHor(int16_t code) {
    switch (code) {
        case 1:
        case 4:
        case 7: return 2;
        case 2:
        case 5:
        case 8: return 1;
        default: return 0;
    }
}

int16_t GetAlignVer(int16_t code) {
    if (code >= 3 && code <= 5) return 2;
    if (code >= 6 && code <= 8) return 1;
    return 0;
}

PanelPlacement PlacePanelParts(const PanelInput& in) {
    PanelPlacement out;
    const int32_t F = PixToTwipsX(8);

    // Centre the used area in a window larger than the largest used size.
    int32_t marginLeft = in.marginLeft, marginTop = in.marginTop;
    int32_t availWidth = in.innerWidth - in.marginLeft - in.marginRight;
    int32_t availHeight = in.innerHeight - in.marginTop - in.marginBottom;
    if (availWidth > in.maxWidth) {
        const int32_t s = SnapTwipsX(float(availWidth - in.maxWidth) / 2, 1);
        marginLeft += s;
        availWidth -= 2 * s;
    }
    if (availHeight > in.maxHeight) {
        const int32_t s = SnapTwipsY(float(availHeight - in.maxHeight) / 2, 1);
        marginTop += s;
        availHeight -= 2 * s;
    }

    // Box positions 1 and 4 give the box chart two widths of the column.
    int32_t columns = (in.boxPos == 1 || in.boxPos == 4) ? 2 : 1;
    const int32_t spread = columns == 2 ? 0 : 1;
    const bool asColumn = in.side == 2 || in.side == 3;

    // Sizes along (a) and across (c) the panel: a column runs down, a row across.
    const int32_t ctrlA = asColumn ? in.ctrlHeight : in.ctrlWidth;
    const int32_t ctrlC = asColumn ? in.ctrlWidth : in.ctrlHeight;
    const int32_t statA = asColumn ? in.statHeight : in.statWidth;
    const int32_t statC = asColumn ? in.statWidth : in.statHeight;
    const int32_t availC = asColumn ? availWidth : availHeight;
    const int32_t availA = asColumn ? availHeight : availWidth;
    const int32_t leastC = asColumn ? in.leastWidth : in.leastHeight;
    const int32_t marginA = asColumn ? marginTop : marginLeft;
    const int32_t marginC = asColumn ? marginLeft : marginTop;
    const double boxLimit = asColumn ? 1.5 : 3.0;          // box length / panel breadth, at most
    const double boxLeast = asColumn ? 1.0 / 3 : 1 / 1.5;  // ... at least when short of room

    const int32_t across = std::max(ctrlC, statC);
    int32_t M = Round(double(across) * std::max<int32_t>(columns, 1));
    if (columns > 1 && availC - M - in.distance < leastC) {
        columns = 1;
        M = across;
    }
    if (availC - M - in.distance < leastC) return out;

    int32_t N, need, gaps;
    if (columns == 2) {
        M = std::max(M, F + statC + ctrlC);
        N = std::max(ctrlA, statA);
        need = F + ctrlA + N;
        gaps = 1;
    } else {
        N = statA + ctrlA;
        need = 2 * F + statA + 2 * ctrlA;
        gaps = 2;
    }

    int32_t pos, boxA, step;
    if (need < availA) {
        pos = marginA + Round(double(spread) * (availA - need) / 2);
        const int32_t used = Round(availA - double(spread) * (availA - need));
        boxA = M > 0 ? Round(M * std::min(double(used - N - F * gaps) / M, boxLimit)) : 0;
        step = Round(double(used - N - boxA) / gaps);
    } else {
        boxA = M > 0 ? Round(M * std::max(double(availA - N - F * gaps) / M, boxLeast)) : 0;
        const int32_t used = N + boxA + F * gaps;
        pos = marginA + Round(double(availA - used) / 2);
        step = F;
    }
    const bool far = asColumn ? in.side == 3 : in.side == 1;
    const int32_t edge = far ? marginC + availC - M : marginC;

    // Parts in panel coordinates: along, across, length along, breadth across.
    struct Placed {
        int32_t a, c, la, lc;
    };
    Placed box{0, edge, boxA, M}, stat{0, 0, statA, statC}, ctrl{0, 0, ctrlA, ctrlC};
    if (columns == 2) {
        if (in.boxPos > 1) {
            box.a = pos + N + step;
        } else {
            box.a = pos;
            pos += boxA + step;
        }
        const bool statFirst = (in.statPos == 1 && in.boxPos == 1) || (in.statPos == 0 && in.boxPos == 4);
        stat.a = ctrl.a = pos;
        if (statFirst) {
            stat.c = edge;
            ctrl.c = edge + M - ctrlC;
        } else {
            ctrl.c = edge;
            stat.c = edge + M - statC;
        }
    } else {
        for (Part p : LineOrder(in.boxPos, in.statPos)) {
            Placed& part = p == kBox ? box : p == kStat ? stat : ctrl;
            part.a = pos;
            // A column centres each part across it; a row keeps them at its top.
            part.c = asColumn ? edge + Round(double(M - part.lc) / 2) : edge;
            pos += part.la + step;
        }
    }
    auto rect = [&](const Placed& p) {
        return asColumn ? PanelRect{p.c, p.a, p.lc, p.la} : PanelRect{p.a, p.c, p.la, p.lc};
    };
    out.placed = true;
    out.box = rect(box);
    out.stats = rect(stat);
    out.controls = rect(ctrl);
    if (asColumn) {
        out.area = {in.side == 2 ? marginLeft + M + in.distance : marginLeft, marginTop, availWidth - M - in.distance,
                    availHeight};
    } else {
        out.area = {marginLeft, in.side == 0 ? marginTop + M + in.distance : marginTop, availWidth,
                    availHeight - M - in.distance};
    }
    return out;
}
