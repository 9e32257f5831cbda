#pragma once
// The statistics diagrams: ready-made axis presets (x axes of three kinds: counts
// or classes, times in hundredths of a second, days up to today; y axes by
// magnitude), fitting them to a picture box, drawing the two axes with ticks,
// labels and grid lines, and smoothing a series of values per pixel column into
// raised-cosine bumps. Choosing a preset, filling the series and drawing the bars
// are the callers' work.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class PictureBox;

struct DiaAxisRec {
    float min = 0;       // value at the origin
    float max = 0;       // value at the end
    int16_t length = 0;  // pixels (set by FitDiaToPic)
    int16_t right = 0;   // extent of a bar or bump right of a value's position
    int16_t left = 0;    // ... and left of it (negative)
    float minorStart = 0;
    float minorStep = 0;
    float labelStart = 0;
    float labelStep = 0;
    int32_t counter = 0;  // the callers' working counter
    float scale = 0;      // value units per pixel
};

constexpr int kDiaKinds = 3;
constexpr int kDiaXRows = 10;
constexpr int kDiaYRows = 32;

// The axis presets of one diagram window, per kind: rows 1..XCount and 1..YCount
// as SetDiaAxes builds them and FitDiaToPic fits them to the window's box; row 0
// is the window's own (the axis it drew last).
struct DiaPresets {
    std::array<std::array<DiaAxisRec, kDiaXRows + 1>, kDiaKinds> X{};
    std::array<std::array<DiaAxisRec, kDiaYRows + 1>, kDiaKinds> Y{};
    std::array<int16_t, kDiaKinds> XCount{};
    std::array<int16_t, kDiaKinds> YCount{};
};

// Reads a preset text (min, max, length, left, right, minor start, minor step,
// label start, label step, counter) into an axis of scale 0.
DiaAxisRec ParseDiaAxisSpec(const QString& text);
// Builds both preset tables anew.
void SetDiaAxes(DiaPresets& presets);
// Fits the presets of a kind to the picture box.
void FitDiaToPic(DiaPresets& presets, int kind, const PictureBox* pic);
// Draws the x axis with its origin at pixel (x0, y0); an axis without length or
// scale draws nothing.
void DrawDiaXAxis(int kind, PictureBox* pic, const DiaAxisRec& xAxis, int32_t x0, int32_t y0);
// Draws the y axis with grid lines as long as the x axis; offset is added to
// every label value.
void DrawDiaYAxis(PictureBox* pic, const DiaAxisRec& yAxis, const DiaAxisRec& xAxis, int32_t x0, int32_t y0,
                  int32_t offset);
// Replaces a series of values by pixel position 0..xAxis.length by the sum of
// raised-cosine bumps (xAxis.left to xAxis.right around each value); a bump
// without width leaves the series as it is.
void SmoothDiaSeries(std::vector<int32_t>& series, const DiaAxisRec& xAxis);

// The label of an x tick of a kind ("5%", "12" seconds, "13.12." as day and month).
QString DiaXLabel(int kind, double value, double axisMax);
// The label of a y tick: "2 M", "10 T", "2500 T", "5000".
QString DiaYLabel(int64_t value);
