#pragma once
// The box diagram of the system editor: the boxes of a system in a row with the
// arrows of right answers above and of wrong answers below, and the delays.
// The geometry is plain arithmetic; the arrows are antialiased curves.
#include <cstdint>

class DrawTarget;

struct BoxDiagramLayout {
    int32_t W = 0, H = 0;    // picture size in pixels
    int32_t BoxCount = 0;    // n
    int32_t Mx = 0, My = 0;  // margins
    int32_t InnerW = 0, InnerH = 0, Mid = 0;
    int32_t BoxW = 0, Gap = 0, Pitch = 0, BoxH = 0, Half = 0;

    int32_t BoxLeft(int32_t k) const { return k * Pitch + Mx; }
    int32_t BoxTop() const { return Mid + My - Half; }
    // The box under a point's x; -1 when none (outside 0 .. n + 1).
    int32_t BoxAt(double x) const;
};

// The geometry of the diagram of n query boxes in a picture of w by h pixels.
BoxDiagramLayout CalcBoxDiagram(int32_t w, int32_t h, int32_t n);

// An arrow along the parabola through (x1, y1) and (x2, y2) with the slope s at
// x1, its head at (x2, y2); x1 must differ from x2. Drawn w pixels wide.
void DrawCurvedArrow(DrawTarget& t, double x1, double y1, double x2, double y2, double s, double w, int32_t colour);
// A filled triangle.
void FillTriangle(DrawTarget& t, double x1, double y1, double x2, double y2, double x3, double y3, int32_t colour);
