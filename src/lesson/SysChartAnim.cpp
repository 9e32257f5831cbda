// The card animation of the box chart: one card flies along a parabola from the
// source stack to the destination stack. Each frame erases the card, repairs what
// it covered of the two stacks and the counts, and draws it at the place that the
// elapsed time gives. The loop repaints synchronously and ends when the time is up.
#include "lesson/SysChart.h"
#include "core/settings/TrainTypes.h"
#include "lesson/SysChartDetail.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "platform/PictureBox.h"
#include "render/draw/DrawTarget.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Nearest(double x) { return int32_t(std::nearbyint(x)); }

// Repairs a stack that the erased card may have covered: the box and its cards
// when the card reached down to the box, else the card below the top.
void RepairStack(const SysChartLayout& l, DrawTarget& t, int box, int32_t count, int32_t leave, int mode, int32_t cx,
                 int32_t cy) {
    const int32_t x = l.StackX(box);
    const int32_t cw = l.Cdx + l.CardWidth, ch = l.Cdy + l.CardThick;
    if (std::abs(cx - x) >= cw) return;
    if (cy + ch > l.StackY + l.Oy) {
        BoxOn(l, t, x, l.StackY, l.Role(box), mode);
        for (int32_t k = 1; k <= count - leave; ++k) CardOn(l, t, x, l.CardY(k), 1);
    } else if (count > 1 && cy + ch > l.CardY(count - 1)) {
        CardOn(l, t, x, l.CardY(count - 1), 1);
    }
}

}  // namespace

void AnimateCardMove(const SysChartState& chart, const OptTable& lessonOpts, const OptTable& userOpts,
                     const std::array<int32_t, kSysChartBoxes>& counts, int kind, PictureBox* picture, int fromBox,
                     int toBox, float speed, bool twoLeave) {
    static bool running = false;  // a repaint must not start a second move
    if (running || !picture || (kind != 0 && kind != 1)) return;
    if (!userOpts.Bool(Opt_BoxAnim) || !picture->isVisible() || lessonOpts.Int(Opt_TrainingType) == kTrainingSuper)
        return;
    const SysChartLayout& l = chart.Layout;
    const int last = l.BoxCount + 1;
    if (fromBox == toBox || fromBox < 0 || toBox < 0 || fromBox > last || toBox > last) return;
    if (l.Kind != kind) return;  // the chart drawn last belongs to the other kind
    if (!(speed > 0)) speed = 1;
    // A duration of 0 or less (or none at all) moves the card without animation.
    const double duration = userOpts.Sng(Opt_BoxAnimLen);
    if (!(duration > 0) || !std::isfinite(duration)) return;

    running = true;
    const CardMoveArc arc = CalcCardMoveArc(l, counts, fromBox, toBox);
    const int32_t back = picture->BackColor();
    const int32_t leave = twoLeave ? 2 : 1;
    double t0 = chart.MoveClock();
    int32_t cx = Nearest(arc.X1), cy = Nearest(arc.Y1);
    for (;;) {
        double f;
        {
            DrawTarget t(*picture);
            ChartPainter cp{picture, t, l};
            CardShapeOn(l, t, cx, cy, back, back, back);
            RepairStack(l, t, fromBox, arc.SourceCount, leave, 2, cx, cy);
            RepairStack(l, t, toBox, arc.DestCount, 1, 0, cx, cy);
            if (cy < l.Y0) ReprintCounts(cp, userOpts, counts, fromBox, toBox, cx);
            const double now = chart.MoveClock();
            f = (now - t0) / duration * speed;
            if (f < -1) {
                // A clock that went back (the day clock at midnight) ends the move.
                t0 = now - duration;
                f = 1;
            }
            f = std::clamp(f, 0.0, 1.0);
            const double x = arc.X1 + (arc.X2 - arc.X1) * f;
            const double y = double(arc.A) * x * x + double(arc.B) * x + double(arc.C);
            cx = Nearest(x);
            cy = Nearest(y);
            CardOn(l, t, cx, cy, 1);
        }
        picture->Refresh();
        if (f >= 1) break;
    }
    running = false;
}
