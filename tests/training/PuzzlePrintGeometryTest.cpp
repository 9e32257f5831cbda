// The puzzle field on paper: pitches and boxes of the three cell shapes, the
// segment lists, the hatch families and what drawing an element emits.
#include "training/puzzle/PuzzlePrintGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Line {
    int width;
    int32_t x1, y1, x2, y2;
};

std::vector<Line> Draw(const PrintGeom& g, int element, const QString& mask = QString()) {
    std::vector<Line> out;
    PrintLineSink sink;
    sink.Line = [&](int w, int32_t x1, int32_t y1, int32_t x2, int32_t y2) { out.push_back({w, x1, y1, x2, y2}); };
    DrawElement(g, element, 0, 0, 0, mask, sink);
    return out;
}

PrintGeom Geometry(int shape, int32_t maxW = 5670, int32_t maxH = 5670, int w1 = 9, int h1 = 7) {
    PrintGeom g;
    g.MaxW = maxW;
    g.MaxH = maxH;
    g.LineOuter = 4;
    g.LineInner = 1;
    g.LineHatch = 1;
    SetupPrintGeometry(g, w1, h1, shape);
    return g;
}

}  // namespace

TEST(PuzzlePrintGeometry, PitchAndBoxOfEachShape) {
    // 10 columns and 8 rows in 10 by 10 cm.
    struct Case {
        int shape;
        int32_t cellW, cellH, boxH, rowStepX, textMaxH;
    } cases[] = {
        {4, 567, 567, 567, 0, 454},
        {8, 567, 567, 567, 0, 401},
        {6, 567, 491, 655, -284, 328},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const PrintGeom g = Geometry(c.shape);
        EXPECT_EQ(g.CellW, c.cellW);
        EXPECT_EQ(g.CellH, c.cellH);
        EXPECT_EQ(g.BoxW, c.cellW);
        EXPECT_EQ(g.BoxH, c.boxH);
        EXPECT_EQ(g.RowStepX, c.rowStepX);
        EXPECT_EQ(g.RowStepY, c.cellH);
        EXPECT_EQ(g.ColStepX, c.cellW);
        EXPECT_EQ(g.TextX, 284);  // 283.5 goes to the even neighbour
        EXPECT_EQ(g.TextMaxH, c.textMaxH);
    }
    // A wide room narrows the hexagons to the height instead.
    const PrintGeom wide = Geometry(6, 20000, 1000, 9, 9);
    EXPECT_EQ(wide.CellH, 100);
    EXPECT_EQ(wide.CellW, 115);
}

TEST(PuzzlePrintGeometry, ElementsOfEachShape) {
    struct Case {
        int shape;
        std::vector<int> drawn, empty;
    } cases[] = {
        {4, {1, 2, 4, 6, 8, 10, 11}, {3, 5, 7, 9, 12, 13, 14, 15}},
        {6, {1, 2, 3, 4, 6, 7, 8, 10, 11, 12}, {5, 9, 13, 14, 15}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}, {13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const PrintGeom g = Geometry(c.shape);
        const QString mask(8, QLatin1Char('1'));
        for (int e : c.drawn) EXPECT_FALSE(Draw(g, e, mask).empty()) << e;
        for (int e : c.empty) EXPECT_TRUE(Draw(g, e, mask).empty()) << e;
        EXPECT_EQ(g.Elements[1].SegCount, c.shape);
    }
}

TEST(PuzzlePrintGeometry, OutlineWidthsFollowTheMask) {
    PrintGeom g = Geometry(4);
    auto lines = Draw(g, 1, QStringLiteral("1010"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].width, 4);
    EXPECT_EQ(lines[1].width, 1);
    // The right edge of the square: (1,0)-(1,1).
    EXPECT_EQ(lines[0].x1, 567);
    EXPECT_EQ(lines[0].y1, 0);
    EXPECT_EQ(lines[0].y2, 567);
    g.LineOuter = 0;
    EXPECT_EQ(Draw(g, 1, QStringLiteral("1010")).size(), 2u);
    g.LineOuter = 4;
    g.LineInner = 0;
    lines = Draw(g, 1, QStringLiteral("1010"));
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_EQ(l.width, 4);
}

TEST(PuzzlePrintGeometry, HatchDensitiesAndSpacing) {
    PrintGeom g = Geometry(4);
    const int densities[] = {3, 7, 15, 31, 3};
    for (int i = 0; i < 5; ++i) {
        g.HatchLines = int16_t(i == 4 ? 9 : i);
        EXPECT_EQ(Draw(g, 10).size(), size_t(densities[i])) << i;
        EXPECT_EQ(Draw(g, 11).size(), size_t(densities[i])) << i;
    }
    // "Sehr weit": the middle line is the diagonal, the other two evenly beside it.
    g.HatchLines = 0;
    const auto lines = Draw(g, 11);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x1, 0);
    EXPECT_EQ(lines[0].y1, 0);
    EXPECT_EQ(lines[0].x2, 567);
    EXPECT_EQ(lines[0].y2, 567);
    // x - y is the same along each line and spaced evenly: -567/2, 0, +567/2.
    std::vector<int> offsets;
    for (const auto& l : lines) {
        EXPECT_NEAR(l.x1 - l.y1, l.x2 - l.y2, 1);  // ends rounded to twips
        offsets.push_back(l.x1 - l.y1);
        // Clipped to the box.
        for (int v : {l.x1, l.y1, l.x2, l.y2}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 567);
        }
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_NEAR(offsets[1] - offsets[0], offsets[2] - offsets[1], 1);
    EXPECT_NEAR(offsets[2] - offsets[0], 567, 2);
}

TEST(PuzzlePrintGeometry, HatchLinesStayInsideHexagonAndOctagon) {
    for (int shape : {6, 8}) {
        PrintGeom g = Geometry(shape);
        g.HatchLines = 3;
        for (int e : {10, 11, 12}) {
            const auto lines = Draw(g, e);
            ASSERT_EQ(lines.size(), 31u);
            for (const auto& l : lines) {
                EXPECT_GT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 0) << shape << " " << e;
                for (int x : {l.x1, l.x2}) EXPECT_TRUE(x >= -1 && x <= g.BoxW + 1) << shape << " " << e;
                for (int y : {l.y1, l.y2}) EXPECT_TRUE(y >= -1 && y <= g.BoxH + 1) << shape << " " << e;
            }
        }
    }
}

TEST(PuzzlePrintGeometry, HalvingOrder) {
    const double expected[] = {0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875, 1.0 / 16};
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(HatchParam(k), expected[k - 1]) << k;
    EXPECT_DOUBLE_EQ(HatchParam(15), 15.0 / 16);
    EXPECT_DOUBLE_EQ(HatchParam(16), 1.0 / 32);
    EXPECT_DOUBLE_EQ(HatchParam(31), 31.0 / 32);
    EXPECT_DOUBLE_EQ(HatchParam(32), 1.0 / 64);
}

TEST(PuzzlePrintGeometry, ParsesCoordinatesAndSegments) {
    struct Case {
        const char* text;
        double value;
    } coords[] = {{"1/2", 0.5}, {" -2 / 7 ", -2.0 / 7}, {"0.25", 0.25}, {"1", 1}, {"x", 0}, {"1/0", 0}};
    for (const auto& c : coords) EXPECT_DOUBLE_EQ(ParseCoord(QString::fromLatin1(c.text)), c.value) << c.text;

    PrintElement e;
    ASSERT_TRUE(ParseSegments(QStringLiteral("(1, 1/3)-(9/7, 1/2); (9/7, 1/2)-(1, 2/3)"), e, 700, 600));
    ASSERT_EQ(e.SegCount, 2);
    EXPECT_EQ(e.Seg[1].SegX1, 700);
    EXPECT_EQ(e.Seg[1].SegY1, 200);
    EXPECT_EQ(e.Seg[1].SegX2, 900);
    EXPECT_EQ(e.Seg[2].SegY2, 400);
    EXPECT_FALSE(ParseSegments(QStringLiteral("(1,0)(1,1)"), e, 700, 600));
    EXPECT_EQ(e.SegCount, 0);
}
