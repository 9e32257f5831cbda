#pragma once
// The learning-statistics diagram of the user information window (diagram kind 2
// of the statistics-diagram service): the day history of the user record placed
// on the days of a period, as daily results (bars, optionally summed by weeks) or
// as running totals (a line, the y axis free or from 0), the y preset that holds
// it, and what the tooltip names at each pixel column. The window draws the axes
// through the service and the shapes listed here.
#include "training/services/StatDiagrams.h"

#include <cstdint>
#include <vector>

struct UserRec;

constexpr int kUserDiaKind = 2;

struct UserDiaShape {
    bool bar;  // a filled rectangle, else a line of width 3
    int x1, y1, x2, y2;
};

struct UserDiagram {
    int width = 0, height = 0;  // the box in pixels
    int x0 = 0, y0 = 0;         // the axes' origin
    DiaAxisRec xAxis, yAxis;
    int32_t baseline = 0;
    std::vector<int64_t> series;                    // pixel 0 .. x axis length
    std::vector<int32_t> dayAtPixel, valueAtPixel;  // columns 0 .. width + 1
    std::vector<UserDiaShape> shapes;
};

// The value of statistic s (0 points, 1 minutes, 2 entries, 3 learned, 4 rating
// points, 5 entered) of slot k of the day history.
int64_t UserDiaValue(const UserRec& rec, int statistic, int slot);
// Computes the diagram for a box of width x height pixels from the presets of
// kind 2 as fitted to that box (SetDiaAxes and FitDiaToPic come first). period
// 0 to 3, graphType 0 to 2, statistic 0 to 5 (-1 none: 0 is drawn).
UserDiagram CalcUserDiagram(const DiaPresets& presets, const UserRec& rec, int width, int height, int period,
                            int graphType, int statistic, bool weekly, int32_t today);
// The tooltip over pixel column x.
QString UserDiaTooltip(const UserDiagram& dia, int x, int graphType, int statistic, bool weekly);
