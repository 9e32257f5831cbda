#include "training/evaluate/EvalHistogram.h"

#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "training/evaluate/EvalValues.h"
#include "training/services/Lesson.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::clamp(std::nearbyint(v), -2.0e9, 2.0e9)); }
QColor Slot(int slot) { return PictureBox::ToQColor(SchemeColors()[size_t(slot)]); }
}  // namespace

DiaAxisRec EvalErrorAxis(double scaleWidth) {
    DiaAxisRec a;
    a.min = -5;
    a.max = 105;
    a.length = int16_t(Round(0.85 * scaleWidth));
    a.left = int16_t(Round(-4.0 * a.length / 110));
    a.right = int16_t(Round(4.0 * a.length / 110));
    a.minorStart = 0;
    a.minorStep = 10;
    a.labelStart = 0;
    a.labelStep = 20;
    a.scale = a.length > 0 ? 110.0f / float(a.length) : 0;
    return a;
}

int32_t EvalTimePresetRow(const Lesson& lesson, const DiaPresets& presets) {
    const int rows = std::max<int>(1, presets.XCount[1]);
    std::vector<int32_t> over(size_t(rows) + 1, 0);
    for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
        if (!EvalFinished(lesson, k)) continue;
        for (int r = 1; r <= rows; ++r)
            if (lesson.Results[size_t(k)].Time > presets.X[1][size_t(r)].max) ++over[size_t(r)];
    }
    for (int r = 1; r <= rows; ++r)
        if (over[size_t(r)] == 0) return r;
    return rows;
}

int32_t EvalErrorColumn(int32_t errQuot, const DiaAxisRec& a) {
    if (!(a.scale > 0)) return -1;
    const double ten = std::floor((errQuot + 5) / 10.0) * 10;
    return Round((ten - a.min) / a.scale);
}

void BuildEvalHistogram(EvalHistogram& h, const Lesson& lesson, DiaPresets& presets, int d, PictureBox* pic,
                        const EvalStats& stats, const DiaAxisRec& xAxis) {
    if (!pic) return;
    const double sw = pic->Image().width(), sh = pic->Image().height();
    h.X0 = Round(0.15 * sw);
    h.Y0 = Round(0.82 * sh);
    h.X = xAxis;
    h.BinWeight = d == 0 ? 1 : 100;
    const int32_t L = std::max<int32_t>(0, h.X.length);
    DrawDiaXAxis(d == 0 ? 0 : 1, pic, h.X, h.X0, h.Y0);

    h.Columns.assign(size_t(L) + 1, 0);
    if (h.X.scale > 0) {
        for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
            if (!EvalFinished(lesson, k)) continue;
            const ResultRec& r = lesson.Results[size_t(k)];
            const int32_t p = d == 0 ? EvalErrorColumn(r.ErrQuot, h.X) : Round((r.Time - h.X.min) / h.X.scale);
            if (p >= 0 && p <= L) h.Columns[size_t(p)] += h.BinWeight;
        }
    }
    if (d == 1) {
        SmoothDiaSeries(h.Columns, h.X);
    }

    // The y axis: the first preset no column exceeds, never the first one.
    const int rows = std::max<int>(2, presets.YCount[size_t(d)]);
    h.YPreset = rows;
    for (int r = 1; r <= rows; ++r) {
        DiaAxisRec& y = presets.Y[size_t(d)][size_t(r)];
        y.counter = 0;
        for (int32_t i = 1; i <= L; ++i)
            if (double(h.Columns[size_t(i)]) / h.BinWeight > y.max) ++y.counter;
    }
    for (int r = 1; r <= rows; ++r)
        if (presets.Y[size_t(d)][size_t(r)].counter == 0) {
            h.YPreset = std::max(r, 2);
            break;
        }
    h.Y = presets.Y[size_t(d)][size_t(h.YPreset)];
    h.Y.scale = h.Y.length > 0 ? (h.Y.max - h.Y.min) / float(h.Y.length) : 0;
    presets.Y[size_t(d)][0] = h.Y;
    DrawDiaYAxis(pic, h.Y, h.X, h.X0, h.Y0, 0);

    // The mean line.
    const double mean = d == 0 ? stats.MeanErr : stats.MeanTime;
    if (h.X.scale > 0 && h.Y.length > 0) {
        const int32_t p = Round((mean - h.X.min) / h.X.scale);
        if (p <= L) {
            QPainter painter(&pic->Image());
            painter.setPen(Slot(clrEvalScale));
            painter.drawLine(h.X0 + p, h.Y0, h.X0 + p, h.Y0 - h.Y.length);
        }
    }
    DrawHistBars(h, d, pic);
}

void DrawHistBars(const EvalHistogram& h, int d, PictureBox* pic) {
    if (!pic || !(h.Y.scale > 0)) return;
    QPainter painter(&pic->Image());
    const QColor bar = Slot(clrEvalBars);
    const int32_t base = Round(h.Y0 + h.Y.min / h.Y.scale);
    for (int32_t i = 0; i < int32_t(h.Columns.size()); ++i) {
        const double height = double(h.Columns[size_t(i)]) / h.BinWeight;
        const int32_t top = Round(h.Y0 - (height - h.Y.min) / h.Y.scale);
        if (d == 0) {
            if (height == 0) continue;
            const int32_t x1 = std::max(h.X0 + i + h.X.left, h.X0), x2 = h.X0 + i + h.X.right;
            painter.fillRect(QRect(QPoint(x1, std::min(base, top)), QPoint(x2, std::max(base, top))), bar);
        } else {
            painter.setPen(bar);
            painter.drawLine(h.X0 + i, base, h.X0 + i, top);
        }
    }
    painter.end();
    pic->Refresh();
}
