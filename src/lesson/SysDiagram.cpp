#include "lesson/SysDiagram.h"

#include "core/text/NumberRules.h"
#include "render/draw/DrawTarget.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

int32_t BoxDiagramLayout::BoxAt(double x) const {
    if (Pitch <= 0) return -1;
    const int32_t k = int32_t(std::floor((x - Mx + Gap / 2.0) / Pitch));
    return k >= 0 && k <= BoxCount + 1 ? k : -1;
}

BoxDiagramLayout CalcBoxDiagram(int32_t w, int32_t h, int32_t n) {
    BoxDiagramLayout l;
    l.W = w;
    l.H = h;
    l.BoxCount = n;
    l.Mx = CLng(w / 100.0);
    l.My = CLng(h / 100.0);
    l.InnerW = w - 2 * l.Mx;
    l.InnerH = h - 2 * l.My;
    l.Mid = CLng(l.InnerH / 2.0);
    // n + 2 boxes and n + 1 gaps of a third of a box fill the inner width.
    l.BoxW = std::max(CLng(l.InnerW / ((n + 1) / 3.0 + (n + 2))), int32_t(1));
    l.Gap = CLng(l.BoxW / 3.0);
    l.Pitch = l.Gap + l.BoxW;
    l.BoxH = l.BoxW;
    l.Half = CLng(l.BoxH / 2.0);
    return l;
}

void DrawCurvedArrow(DrawTarget& t, double x1, double y1, double x2, double y2, double s, double w, int32_t colour) {
    if (x1 == x2) return;
    const float a = float((s - (y2 - y1) / (x2 - x1)) / (x1 - x2));
    const float b = float(s - 2 * double(a) * x1);
    const float c = float(y1 - double(a) * x1 * x1 - double(b) * x1);
    auto y = [&](double x) { return double(a) * x * x + double(b) * x + double(c); };
    QPolygonF curve;
    const double step = x2 > x1 ? 1 : -1;
    for (double x = x1; (step > 0 ? x <= x2 : x >= x2); x += step) curve << QPointF(x + 0.5, y(x) + 0.5);
    t.SmoothPolyline(curve, colour, w);
    // The head points back along the curve's slope at its end.
    double angle = std::atan(2 * double(a) * x2 + double(b));
    if (x1 < x2) angle += std::numbers::pi;
    const double h = 20.0 * std::numbers::pi / 180.0;
    FillTriangle(t, x2, y2, std::cos(angle + h) * 10 + x2, std::sin(angle + h) * 10 + y2, std::cos(angle - h) * 10 + x2,
                 std::sin(angle - h) * 10 + y2, colour);
}

void FillTriangle(DrawTarget& t, double x1, double y1, double x2, double y2, double x3, double y3, int32_t colour) {
    QPolygonF triangle;
    triangle << QPointF(x1 + 0.5, y1 + 0.5) << QPointF(x2 + 0.5, y2 + 0.5) << QPointF(x3 + 0.5, y3 + 0.5);
    t.SmoothPolygon(triangle, colour);
}
