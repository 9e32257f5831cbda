#include "training/puzzle/PuzzlePrintGeometry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Nearest whole number, halves to the even neighbour.
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

struct ElementList {
    int Element;
    const char* List;
};

const ElementList kSquare[] = {
    {1, "(1,0)-(1,1); (1,1)-(0,1); (0,1)-(0,0); (0,0)-(1,0)"}, {2, "(1, 1/3)-(9/7, 1/2); (9/7, 1/2)-(1, 2/3)"},
    {4, "(2/3, 1)-(1/2, 9/7); (1/2, 9/7)-(1/3, 1)"},           {6, "(0, 2/3)-(-2/7, 1/2); (-2/7, 1/2)-(0, 1/3)"},
    {8, "(1/3, 0)-(1/2, -2/7); (1/2, -2/7)-(2/3, 0)"},
};

const ElementList kHexagon[] = {
    {1,
     "(1, 1/4)-(1, 3/4); (1, 3/4)-(1/2, 1); (1/2, 1)-(0, 3/4); (0, 3/4)-(0, 1/4); (0, 1/4)-(1/2, 0); "
     "(1/2, 0)-(1, 1/4)"},
    {2, "(1, 5/12)-(7/6, 1/2); (7/6, 1/2)-(1, 7/12)"},
    {3, "(5/6, 5/6)-(5/6, 1); (5/6, 1)-(2/3, 11/12)"},
    {4, "(1/3, 11/12)-(1/6, 1); (1/6, 1)-(1/6, 5/6)"},
    {6, "(0, 7/12)-(-1/6, 1/2); (-1/6, 1/2)-(0, 5/12)"},
    {7, "(1/6, 1/6)-(1/6, 0); (1/6, 0)-(1/3, 1/12)"},
    {8, "(2/3, 1/12)-(5/6, 0); (5/6, 0)-(5/6, 1/6)"},
};

const ElementList kOctagon[] = {
    {1,
     "(1, 2378/8119)-(1, 2378/3363); (1, 2378/3363)-(2378/3363, 1); (2378/3363, 1)-(2378/8119, 1); "
     "(2378/8119, 1)-(0, 2378/3363); (0, 2378/3363)-(0, 2378/8119); (0, 2378/8119)-(2378/8119, 0); "
     "(2378/8119, 0)-(2378/3363, 0); (2378/3363, 0)-(1, 2378/8119)"},
    {2, "(1, 3499/8119)-(4616/4123, 1/2); (4616/4123, 1/2)-(1, 1121/1970)"},
    {3, "(1257/1393, 5741/7134)-(485/517, 485/517); (485/517, 485/517)-(5741/7134, 1257/1393)"},
    {4, "(1121/1970, 1)-(1/2, 4616/4123); (1/2, 4616/4123)-(3499/8119, 1)"},
    {5, "(1393/7134, 1257/1393)-(32/517, 485/517); (32/517, 485/517)-(136/1393, 5741/7134)"},
    {6, "(0, 1121/1970)-(-493/4123, 1/2); (-493/4123, 1/2)-(0, 3499/8119)"},
    {7, "(136/1393, 1393/7134)-(32/517, 32/517); (32/517, 32/517)-(1393/7134, 136/1393)"},
    {8, "(3499/8119, 0)-(1/2, -493/4123); (1/2, -493/4123)-(1121/1970, 0)"},
    {9, "(5741/7134, 136/1393)-(485/517, 32/517); (485/517, 32/517)-(1257/1393, 1393/7134)"},
    {14, "(1, 2378/3363)-(10497/8119, 1); (2378/3363, 1)-(1, 10497/8119)"},
    {15, "(0, 2378/3363)-(-2378/8119, 1); (2378/8119, 1)-(0, 10497/8119)"},
};

template <size_t N>
void FillLists(PrintGeom& g, const ElementList (&lists)[N]) {
    for (const auto& e : lists) ParseSegments(QString::fromLatin1(e.List), g.Elements[e.Element], g.BoxW, g.BoxH);
}

// Intersection parameter u of p + u*d with the straight line through a-b.
bool CrossParam(double px, double py, double dx, double dy, double ax, double ay, double bx, double by, double& u) {
    const double ex = bx - ax, ey = by - ay;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) return false;
    u = ((ax - px) * ey - (ay - py) * ex) / den;
    return true;
}

void FillHatch(PrintGeom& g, int element, const HatchPattern& hatch) {
    MakeHatchLines(hatch, g.Elements[1], g.BoxW, g.BoxH, g.Elements[element]);
}

}  // namespace

double ParseCoord(const QString& text) {
    const QString t = QString(text).remove(QLatin1Char(' '));
    const int slash = t.indexOf(QLatin1Char('/'));
    bool ok = false;
    if (slash < 0) {
        const double v = t.toDouble(&ok);
        return ok ? v : 0.0;
    }
    bool okDen = false;
    const double num = t.left(slash).toDouble(&ok);
    const double den = t.mid(slash + 1).toDouble(&okDen);
    if (!ok || !okDen || den == 0.0) return 0.0;
    return num / den;
}

bool ParseSegments(const QString& list, PrintElement& element, int32_t boxW, int32_t boxH) {
    element.SegCount = 0;
    int n = 0;
    for (const QString& rawSeg : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString seg = QString(rawSeg).remove(QLatin1Char(' '));
        if (seg.isEmpty()) continue;
        // "(x,y)-(x,y)": the hyphen between the points follows a ")".
        const int mid = seg.indexOf(QLatin1String(")-("));
        if (mid < 0 || !seg.startsWith(QLatin1Char('(')) || !seg.endsWith(QLatin1Char(')'))) return false;
        const QStringList p1 = seg.mid(1, mid - 1).split(QLatin1Char(','));
        const QStringList p2 = seg.mid(mid + 3, seg.size() - mid - 4).split(QLatin1Char(','));
        if (p1.size() != 2 || p2.size() != 2 || n >= kPrintSegmentMax) return false;
        PrintSegment& s = element.Seg[++n];
        s.SegX1 = Round(ParseCoord(p1[0]) * boxW);
        s.SegY1 = Round(ParseCoord(p1[1]) * boxH);
        s.SegX2 = Round(ParseCoord(p2[0]) * boxW);
        s.SegY2 = Round(ParseCoord(p2[1]) * boxH);
    }
    element.SegCount = n;
    return true;
}

double HatchParam(int k) {
    if (k >= 32) return 1.0 / 64.0;
    // Line k lies in the run of denominator 2^level, at its (k - 2^(level-1) + 1)-th odd numerator.
    int level = 1;
    while ((1 << level) - 1 < k) ++level;
    const int first = (1 << (level - 1));  // first k of this run
    const int odd = 2 * (k - first) + 1;
    return double(odd) / double(1 << level);
}

int HatchDensity(int index) {
    switch (index) {
        case 1: return 7;
        case 2: return 15;
        case 3: return 31;
        default: return 3;
    }
}

void MakeHatchLines(const HatchPattern& hatch, const PrintElement& outline, int32_t boxW, int32_t boxH,
                    PrintElement& family) {
    const double ax = hatch.Ax * boxW, ay = hatch.Ay * boxH;
    const double bx = hatch.Bx * boxW, by = hatch.By * boxH;
    const double dx = hatch.Dx * boxW, dy = hatch.Dy * boxH;
    family.SegCount = kPrintSegmentMax;
    for (int k = 1; k <= kPrintSegmentMax; ++k) {
        const double t = HatchParam(k);
        const double px = ax + t * (bx - ax), py = ay + t * (by - ay);
        double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
        for (int c = 0; c < hatch.ClipCount; ++c) {
            double u[2];
            bool ok = true;
            for (int side = 0; side < 2; ++side) {
                const int edge = hatch.Clip[c][side];
                if (edge < 1 || edge > outline.SegCount) {
                    ok = false;
                    break;
                }
                const PrintSegment& e = outline.Seg[edge];
                if (!CrossParam(px, py, dx, dy, e.SegX1, e.SegY1, e.SegX2, e.SegY2, u[side])) {
                    ok = false;
                    break;
                }
            }
            if (!ok) continue;
            lo = std::max(lo, std::min(u[0], u[1]));
            hi = std::min(hi, std::max(u[0], u[1]));
        }
        if (!std::isfinite(lo) || !std::isfinite(hi)) lo = hi = 0;
        PrintSegment& s = family.Seg[k];
        s.SegX1 = Round(px + lo * dx);
        s.SegY1 = Round(py + lo * dy);
        s.SegX2 = Round(px + hi * dx);
        s.SegY2 = Round(py + hi * dy);
    }
}

void SetupPrintGeometry(PrintGeom& g, int fieldW1, int fieldH1, int cellShape) {
    g.CellW = int32_t(std::floor(double(g.MaxW) / (fieldW1 + 1)));
    g.CellH = int32_t(std::floor(double(g.MaxH) / (fieldH1 + 1)));
    for (auto& e : g.Elements) e.SegCount = 0;
    if (cellShape == 6) {
        const float k = 2.0f * std::sqrt(3.0f) / 3.0f;
        if (k * float(g.CellH) >= float(g.CellW)) g.CellH = Round(float(g.CellW) / k);
        else g.CellW = Round(k * float(g.CellH));
        g.ColStepX = g.CellW;
        g.ColStepY = 0;
        g.RowStepX = -Round(g.CellW / 2.0);
        g.RowStepY = g.CellH;
        g.BoxW = g.CellW;
        g.BoxH = Round(4.0 / 3.0 * g.CellH);
        g.TextX = Round(g.BoxW / 2.0);
        g.TextY = Round(g.BoxH / 2.0);
        g.TextMaxW = Round(0.8 * g.BoxW);
        g.TextMaxH = Round(0.5 * g.BoxH);
        FillLists(g, kHexagon);
        FillHatch(g, 10, {0, 0.25, 1, 0.75, 0.5, -0.25, {{{1, 4}, {3, 6}, {0, 0}}}, 2});
        FillHatch(g, 11, {0.5, 0, 0, 0.75, 0.5, 0.25, {{{1, 4}, {2, 5}, {0, 0}}}, 2});
        FillHatch(g, 12, {0, 0.25, 1, 0.25, 0, 0.5, {{{2, 5}, {3, 6}, {0, 0}}}, 2});
        return;
    }
    g.CellW = g.CellH = std::min(g.CellW, g.CellH);
    g.ColStepX = g.CellW;
    g.ColStepY = 0;
    g.RowStepX = 0;
    g.RowStepY = g.CellH;
    g.BoxW = g.CellW;
    g.BoxH = g.CellH;
    g.TextX = Round(g.BoxW / 2.0);
    g.TextY = Round(g.BoxH / 2.0);
    if (cellShape == 8) {
        const double f = (1 + std::sqrt(0.5)) / (1 + std::sqrt(2.0));
        g.TextMaxW = Round(g.BoxW * f);
        g.TextMaxH = Round(g.BoxH * f);
        FillLists(g, kOctagon);
        const double r = double(2378.0f / 8119.0f);
        FillHatch(g, 10, {0, r, 1 - r, 1, 1, -1, {{{1, 5}, {3, 7}, {4, 8}}}, 3});
        FillHatch(g, 11, {1 - r, 0, 0, 1 - r, 1, 1, {{{1, 5}, {2, 6}, {3, 7}}}, 3});
        FillHatch(g, 12, {0, r, 1, r, 0, 1, {{{2, 6}, {3, 7}, {4, 8}}}, 3});
        return;
    }
    g.TextMaxW = Round(0.8 * g.BoxW);
    g.TextMaxH = Round(0.8 * g.BoxH);
    FillLists(g, kSquare);
    FillHatch(g, 10, {-1, 1, 0, 2, 2, -2, {{{1, 3}, {2, 4}, {0, 0}}}, 2});
    FillHatch(g, 11, {-1, 0, 0, -1, 2, 2, {{{1, 3}, {2, 4}, {0, 0}}}, 2});
}

void DrawElement(const PrintGeom& g, int element, int32_t x, int32_t y, int32_t colour, const QString& mask,
                 const PrintLineSink& sink) {
    if (element < 1 || element > kPrintElementCount || element == 13) return;
    const PrintElement& e = g.Elements[element];
    int n = e.SegCount;
    const bool hatch = element >= 10 && element <= 13;
    if (hatch && n > 0) n = std::min(HatchDensity(g.HatchLines), e.SegCount);
    if (n <= 0) return;
    int width = hatch ? g.LineHatch : g.LineOuter;
    if (g.InColor && sink.SetColor) sink.SetColor(colour);
    for (int i = 1; i <= n; ++i) {
        if (element == 1) width = (i <= mask.size() && mask[i - 1] == QLatin1Char('1')) ? g.LineOuter : g.LineInner;
        if (width <= 0) continue;
        const PrintSegment& s = e.Seg[i];
        sink.Line(width, x + s.SegX1, y + s.SegY1, x + s.SegX2, y + s.SegY2);
    }
}
