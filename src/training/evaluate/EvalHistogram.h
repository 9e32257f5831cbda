#pragma once
// The two histograms of the evaluation window: error quotients of the finished
// entries in columns of ten per cent, and their times on the first time axis that
// holds them all, smoothed; each with a y axis from the presets, a mean line and
// bars. The axes come from the statistics diagrams.
#include "training/services/StatDiagrams.h"

#include <cstdint>
#include <vector>

class PictureBox;
struct EvalStats;
struct Lesson;

struct EvalHistogram {
    int32_t X0 = 0;  // plot origin in the box
    int32_t Y0 = 0;
    DiaAxisRec X;  // x and y axis as drawn
    DiaAxisRec Y;
    int32_t YPreset = 0;           // row of the y presets taken
    int32_t XPreset = 0;           // time axis: row of the x presets taken (errors: 0)
    int32_t BinWeight = 1;         // what one entry adds to its column
    std::vector<int32_t> Columns;  // 0..X.length
};

// The error histogram's own x axis for a box of that scale width: -5 to 105.
DiaAxisRec EvalErrorAxis(double scaleWidth);
// The time preset row (1..10 of kind 1) that the finished times of the lesson's
// results fit, or the last.
int32_t EvalTimePresetRow(const Lesson& lesson, const DiaPresets& presets);
// The column of an error quotient on the error axis: rounded to the nearest ten,
// halves up.
int32_t EvalErrorColumn(int32_t errQuot, const DiaAxisRec& axis);

// Builds a histogram (d = 0 errors, 1 time) of the lesson's results for its box
// and draws it: x axis, columns, smoothing (time), y axis, mean line and bars.
// SetDiaAxes and FitDiaToPic have filled the presets; the y axis taken becomes
// their row 0 of kind d. The stats and results are already limited to the axes
// (the axis of d = 1 is chosen by EvalTimePresetRow before the limiting).
void BuildEvalHistogram(EvalHistogram& h, const Lesson& lesson, DiaPresets& presets, int d, PictureBox* pic,
                        const EvalStats& stats, const DiaAxisRec& xAxis);

// Draws the bars of a built histogram.
void DrawHistBars(const EvalHistogram& h, int d, PictureBox* pic);
