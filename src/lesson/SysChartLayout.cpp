// The geometry of the box chart and the arc of a moving card: plain arithmetic
// on the picture's size, kept apart from the drawing so that it is tested alone.
#include "lesson/SysChart.h"

#include "core/settings/SysRec.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

SysChartState& CurrentSysChart() {
    static SysChartState chart;
    return chart;
}

namespace {

// Nearest whole number, halves to the even one.
int32_t Nearest(double x) { return int32_t(std::nearbyint(x)); }
int32_t Floor(double x) { return int32_t(std::floor(x)); }

// The parabola through three points; points on one x give a level line through the first.
void ParabolaThrough(float x1, float y1, float xm, float ym, float x2, float y2, float& a, float& b, float& c) {
    const float d = (x1 - xm) * (x1 - x2) * (xm - x2);
    if (d == 0) {
        a = 0;
        b = x2 != x1 ? (y2 - y1) / (x2 - x1) : 0.0f;
        c = y1 - b * x1;
        return;
    }
    a = (x2 * (ym - y1) + xm * (y1 - y2) + x1 * (y2 - ym)) / d;
    b = (x2 * x2 * (y1 - ym) + xm * xm * (y2 - y1) + x1 * x1 * (ym - y2)) / d;
    c = (xm * x2 * (xm - x2) * y1 + x2 * x1 * (x2 - x1) * ym + x1 * xm * (x1 - xm) * y2) / d;
}

}  // namespace

void CalcSysChartLayout(SysChartState& chart, const SysRec& sys, int kind, double width, double height,
                        double textHeight) {
    kind = std::clamp(kind, 0, 1);
    SysChartLayout& l = chart.Layout;
    l = SysChartLayout{};
    l.Kind = int16_t(kind);
    // The system may come from a file: only boxes that the chart's arrays hold are drawn.
    l.BoxCount = std::clamp<int32_t>(sys.BoxCount, 0, kSysMaxBoxes);
    const int32_t n = l.BoxCount;
    const int32_t w = Nearest(width), h = Nearest(height), t = Nearest(textHeight);
    chart.BoxDrawn[size_t(kind)].fill(0);

    l.TextHeight = t;
    l.Left = 3;
    l.Right = w - 3;
    l.Y0 = t + 3;
    l.CountRow = 1;
    l.LabelRow = h - 1 - t;
    l.Y1 = h - t - 3;

    const float u = float(w - 6) / (1.4f * float(n + 1) + 1.0f + 0.3f);
    l.Unit = u;
    l.BoxWidth = Floor(u);
    l.FrontHeight = Nearest(0.25f * u);
    l.Dx = Nearest(0.3f * u);
    l.Dy = Nearest(0.5f * u);
    l.Spacing = Nearest(1.4f * u);

    const float q = 0.75f * u;
    l.CardUnit = q;
    l.CardWidth = Floor(q);
    l.CardThick = std::max(Nearest(0.06f * q), 1);
    l.Cdx = Nearest(0.3f * q);
    l.Cdy = Nearest(0.5f * q);
    l.CardStep = std::max(Nearest(0.06f * q * 1.6f), l.CardThick + 1);

    l.Oy = Nearest(double(l.Dx - l.Dy) / 2.0 + l.CardThick);
    l.Ox = Nearest(0.6 * double(l.Oy - l.CardThick) - double(u) / 8.0);

    l.StackX0 = Nearest(3.0 - l.Ox);
    l.StackY = Nearest(double(l.Y1 - l.FrontHeight - l.Dy - l.Oy));
    l.MostCards = Floor(double(l.StackY - l.Y0) / double(l.CardStep)) + 1;
}

CardMoveArc CalcCardMoveArc(const SysChartLayout& l, const std::array<int32_t, kSysChartBoxes>& counts, int fromBox,
                            int toBox) {
    CardMoveArc arc;
    const int32_t most = std::max(l.MostCards, 0);
    // For the path only, stacks count no more cards than they show.
    auto limited = [&](int box) {
        const int32_t c = std::max(counts[size_t(box)], 0);
        return std::min(c, box == fromBox ? most + 1 : most);
    };
    const int32_t sN = limited(fromBox);
    const int32_t dN = std::min(std::max(counts[size_t(toBox)], 0) + 1, most);
    arc.SourceCount = sN;
    arc.DestCount = dN;
    arc.X1 = float(l.StackX(fromBox));
    arc.Y1 = float(l.CardY(sN));
    arc.X2 = float(l.StackX(toBox));
    arc.Y2 = float(l.CardY(dN));
    const float cw = float(l.Cdx + l.CardWidth);
    const float ch = float(l.Cdy + l.CardThick);

    float xm, ym;
    if (fromBox < toBox) {
        if (sN < dN) {
            xm = arc.X2 - cw;
            ym = arc.Y2 - ch - float(l.Cdy);
        } else {
            xm = arc.X1 + cw;
            ym = arc.Y1 - ch;
        }
    } else {
        if (sN < dN) {
            xm = arc.X2 + cw;
            ym = arc.Y2 - ch;
        } else {
            xm = arc.X1 - cw;
            ym = arc.Y1 - ch;
        }
    }

    const int lo = std::min(fromBox, toBox), hi = std::max(fromBox, toBox);
    if (hi - lo <= 1) {
        ParabolaThrough(arc.X1, arc.Y1, xm, ym, arc.X2, arc.Y2, arc.A, arc.B, arc.C);
        return arc;
    }
    struct Pt {
        float x, y;
    };
    std::vector<Pt> obstacles{{xm, ym}};
    for (int j = lo + 1; j < hi; ++j) {
        const float top = float(l.StackY - limited(j) * l.CardStep);
        obstacles.push_back({float(l.StackX(j)) - cw, top - ch - float(l.Cdy)});
        obstacles.push_back({float(l.StackX(j)) + cw, top - ch});
    }
    for (const Pt& cand : obstacles) {
        ParabolaThrough(arc.X1, arc.Y1, cand.x, cand.y - 1, arc.X2, arc.Y2, arc.A, arc.B, arc.C);
        const bool clears = std::all_of(obstacles.begin(), obstacles.end(),
                                        [&](const Pt& o) { return arc.A * o.x * o.x + arc.B * o.x + arc.C <= o.y; });
        if (clears) break;  // otherwise the last candidate stays
    }
    return arc;
}

double CardMoveHundredths() {
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return double(timer.nsecsElapsed()) / 1e7;
}
