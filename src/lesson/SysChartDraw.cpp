// Drawing of the box chart: boxes, card stacks, counts and the highlight, into a
// picture box through the shared drawing surface. Boxes and cards are drawn line
// by line as slanted parallelograms so that erasing a card (drawing it in the
// background colour) removes exactly what it drew.
#include "lesson/SysChart.h"
#include "lesson/SysChartDetail.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/SysColors.h"
#include "lesson/SysSim.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/draw/DrawTarget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kNoRedrawCards = 500;  // stacks this large are not redrawn on a change

int32_t RoleOf(int32_t role) { return std::clamp(role, 0, 2); }

void ChartLine(DrawTarget& t, double x1, double y1, double x2, double y2, int32_t colour) {
    t.Line(x1, y1, x2, y2, colour);
}

constexpr double kSmallestCountSize = 5;  // points; a count is never drawn smaller

// Prints the count of a box centred over its stack on the count row. A count wider
// than a box spacing (five digits in a narrow chart) is drawn smaller until it fits,
// so that it neither runs into its neighbours nor past the picture's edge, and stays
// inside the cell that a changed count clears.
void PrintCount(ChartPainter& cp, int box, int32_t count, int32_t colour) {
    const SysChartLayout& l = cp.layout;
    const QString text = LongToText(count);
    FontSpec font = ChartFont(cp.picture, false);
    double width = ChartTextWidth(cp.picture, font, text);
    while (width > l.Spacing && font.Size > kSmallestCountSize) {
        font.Size = std::max(font.Size - 0.5, kSmallestCountSize);
        width = ChartTextWidth(cp.picture, font, text);
    }
    double x = l.StackX(box) + l.CardWidth / 2.0 - width / 2.0;
    // The outer boxes' cells reach past the picture's edges: the count moves inside,
    // a pixel off the edge.
    const double margin = cp.picture->FromPixels(1);
    x = std::max(std::min(x, cp.picture->ScaleWidth() - width - margin), margin);
    cp.target.Text(font, text, x, l.CountRow, colour);
}

// The cards that a stack of count cards shows: all up to the most cards, and when
// the stack is cut (count above the most cards, at least 7 of them) a gap of two.
bool CardShown(int32_t k, int32_t count, int32_t most) {
    if (k > count || k > most) return false;
    if (count > most && most >= 7 && (k == most - 4 || k == most - 3)) return false;
    return true;
}

// Draws the cards from..count of a box with the limit and the gap.
void DrawCards(ChartPainter& cp, int box, int32_t from, int32_t count) {
    const SysChartLayout& l = cp.layout;
    for (int32_t k = std::max(from, int32_t(1)); k <= count && k <= l.MostCards; ++k)
        if (CardShown(k, count, l.MostCards)) CardOn(l, cp.target, l.StackX(box), l.CardY(k), 1);
}

bool ValidBox(const SysChartLayout& l, int box) { return box >= 0 && box <= l.BoxCount + 1; }

int32_t BackColour(PictureBox* picture) { return picture->BackColor(); }

}  // namespace

// --- Shared with the animation ---

FontSpec ChartFont(PictureBox* picture, bool bold) {
    FontSpec font = ShownFont(picture);
    if (font.Name.isEmpty()) {
        font.Name = QStringLiteral("Arial");
        font.Size = 8;
    }
    font.Bold = bold;
    return font;
}

double ChartTextWidth(PictureBox* picture, const FontSpec& font, const QString& text) {
    return picture->FromPixels(TextWidth(font, text, TextDevice{&picture->Image(), 0}));
}

double ChartTextHeight(PictureBox* picture, const FontSpec& font) {
    return picture->FromPixels(TextHeight(font, TextDevice{&picture->Image(), 0}));
}

void BoxOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t role, int mode) {
    role = RoleOf(role);
    const int32_t a = x + l.Ox, b = y + l.Oy;
    if (mode == 0 || mode == 2) {
        const int32_t top = SchemeColors()[BoxFaceSlot(kFaceTop, role)];
        for (int32_t i = 0; i <= l.BoxWidth - 1; ++i) ChartLine(t, a + i + 1, b, a + i + l.Dx, b + l.Dy - 1, top);
        ChartLine(t, a + l.Dx, b + l.Dy - 1, a + l.Dx + l.BoxWidth, b + l.Dy - 1, top);
        const int32_t left = SchemeColors()[BoxFaceSlot(kFaceLeft, role)];
        for (int32_t i = 0; i <= l.FrontHeight; ++i) ChartLine(t, a, b + i, a + l.Dx - 1, b + i + l.Dy - 1, left);
        ChartLine(t, a + l.Dx - 1, b + l.Dy - 1, a + l.Dx - 1, b + l.Dy + l.FrontHeight, left);
    }
    const bool lit = (mode == 1 || mode == 2) && role == 1;
    const int32_t front = lit ? SchemeColors()[clrSysBoxHighlight] : SchemeColors()[BoxFaceSlot(kFaceFront, role)];
    for (int32_t i = 0; i <= l.FrontHeight - 1; ++i)
        ChartLine(t, a + l.Dx, b + l.Dy + i, a + l.Dx + l.BoxWidth, b + l.Dy + i, front);
}

void CardShapeOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t top, int32_t left,
                 int32_t front) {
    for (int32_t i = 0; i <= l.CardWidth - 1; ++i) ChartLine(t, x + i + 1, y, x + i + l.Cdx, y + l.Cdy - 1, top);
    ChartLine(t, x + l.Cdx, y + l.Cdy - 1, x + l.Cdx + l.CardWidth, y + l.Cdy - 1, top);
    ChartLine(t, x + l.Cdx - 1, y + l.Cdy - 1, x + l.Cdx - 1, y + l.Cdy + l.CardThick - 1, left);
    for (int32_t i = 0; i <= l.CardThick - 1; ++i) ChartLine(t, x, y + i, x + l.Cdx - 1, y + i + l.Cdy - 1, left);
    for (int32_t i = 0; i <= l.CardThick - 1; ++i)
        ChartLine(t, x + l.Cdx, y + l.Cdy + i, x + l.Cdx + l.CardWidth, y + l.Cdy + i, front);
}

void CardOn(const SysChartLayout& l, DrawTarget& t, int32_t x, int32_t y, int32_t role) {
    const int v = RoleOf(role);
    CardShapeOn(l, t, x, y, SchemeColors()[CardFaceSlot(kFaceTop, v)], SchemeColors()[CardFaceSlot(kFaceLeft, v)],
                SchemeColors()[CardFaceSlot(kFaceFront, v)]);
}

void ReprintCounts(ChartPainter& cp, const OptTable& userOpts, const std::array<int32_t, kSysChartBoxes>& counts,
                   int fromBox, int toBox, double x) {
    if (!userOpts.Bool(Opt_BoxShowNums)) return;
    const SysChartLayout& l = cp.layout;
    const int32_t cw = l.Cdx + l.CardWidth;
    for (int box = std::min(fromBox, toBox); box <= std::max(fromBox, toBox); ++box) {
        if (std::abs(l.StackX(box) - x) >= cw) continue;
        const int32_t count = counts[size_t(box)];
        if (count > 0) PrintCount(cp, box, count, cp.picture->ForeColor());
    }
}

// --- Public operations ---

void DrawSysBox(const SysChartLayout& layout, PictureBox* picture, int32_t x, int32_t y, int32_t role, int mode) {
    if (!picture) return;
    DrawTarget t(*picture);
    BoxOn(layout, t, x, y, role, mode);
}

void DrawSysCard(const SysChartLayout& layout, PictureBox* picture, int32_t x, int32_t y, int32_t role) {
    if (!picture) return;
    DrawTarget t(*picture);
    CardOn(layout, t, x, y, role);
}

void DrawSysChart(SysChartState& chart, const SysRec& sys, int kind, PictureBox* picture, bool startRange) {
    if (!picture || (kind != 0 && kind != 1)) return;
    picture->Cls();
    if (kind == 0 && startRange) {
        const SysSimResult sim = SimulateSys(sys, 0, 25, 24);
        const int32_t n = std::clamp<int32_t>(sys.BoxCount, 0, kSysMaxBoxes);
        for (int32_t b = 1; b <= n; ++b) chart.SimMin[size_t(b)] = chart.SimMax[size_t(b)] = sim.boxAvg[size_t(b)];
    }
    const FontSpec plain = ChartFont(picture, false);
    CalcSysChartLayout(chart, sys, kind, picture->ScaleWidth(), picture->ScaleHeight(), ChartTextHeight(picture, plain));
    const SysChartLayout& l = chart.Layout;
    const FontSpec bold = ChartFont(picture, true);
    const int32_t labelColour = SchemeColors()[clrSysTextNormal];
    DrawTarget t(*picture);
    for (int i = 0; i <= l.BoxCount + 1; ++i) {
        BoxOn(l, t, l.StackX(i), l.StackY, l.Role(i), 0);
        QString label = LongToText(i);
        if (i == 0 || i == l.BoxCount + 1) {
            const bool stock = i == 0;
            label = LocText(stock ? QStringLiteral("Vorrat") : QStringLiteral("Gelernt"));
            if (ChartTextWidth(picture, bold, label) > l.Spacing)
                label = LocText(stock ? QStringLiteral("V") : QStringLiteral("G"));
        }
        const double x = 3 + i * l.Spacing + l.Dx + l.BoxWidth / 2.0 - ChartTextWidth(picture, bold, label) / 2.0;
        t.Text(bold, label, x, l.LabelRow, labelColour);
    }
    picture->SetForeColor(labelColour);
    t.Refresh();
}

void DrawSysBoxCards(SysChartState& chart, const OptTable& userOpts, int kind, PictureBox* picture, int box,
                     int32_t count) {
    if (!picture || (kind != 0 && kind != 1) || !ValidBox(chart.Layout, box)) return;
    DrawTarget t(*picture);
    ChartPainter cp{picture, t, chart.Layout};
    if (userOpts.Bool(Opt_BoxShowNums) && count > 0) PrintCount(cp, box, count, picture->ForeColor());
    DrawCards(cp, box, 1, count);
    chart.BoxDrawn[size_t(kind)][size_t(box)] = count;
    t.Refresh();
}

void UpdateSysBoxCards(SysChartState& chart, const OptTable& userOpts, const SysRec& sys, int kind, PictureBox* picture,
                       int box, int32_t count, bool labelOnly) {
    if (!picture || (kind != 0 && kind != 1) || !ValidBox(chart.Layout, box)) return;
    const SysChartLayout& l = chart.Layout;
    const int32_t back = BackColour(picture);
    const int32_t x = l.StackX(box);
    {
        DrawTarget t(*picture);
        ChartPainter cp{picture, t, l};
        // The count: cleared over the width of a box spacing, then printed anew.
        const double cx = x + (l.CardWidth - l.Spacing) / 2.0;
        t.FillBox(cx, 1, cx + l.Spacing, 1 + l.TextHeight, back);
        if (userOpts.Bool(Opt_BoxShowNums) && count > 0) PrintCount(cp, box, count, MapSysColor(kSysButtonText, false));
        if (labelOnly) {
            t.Refresh();
            return;
        }
        const int32_t drawn = chart.BoxDrawn[size_t(kind)][size_t(box)];
        if (count > drawn) {
            if (drawn < kNoRedrawCards) DrawCards(cp, box, drawn + 1, count);
        } else if (count < kNoRedrawCards) {
            const int32_t top = l.CardY(count);
            if (top - 1 < l.Y0) {
                // The drawn stack still reaches the top of the card area.
            } else if (top + l.Cdy < l.StackY + l.Oy) {
                t.FillBox(x, top - 1, x + l.Cdx + l.CardWidth - 1, l.Y0, back);
                for (int32_t i = l.CardWidth; i <= l.Cdx + l.CardWidth - 1; ++i)
                    ChartLine(t, x + i + 1, top, x + l.Cdx + l.CardWidth, top + l.Cdy - 1, back);
                if (count > 0) CardOn(l, t, x, top, 1);
                else BoxOn(l, t, x, l.StackY, l.Role(box), 0);
            } else {
                t.FillBox(x, l.StackY, x + l.CardWidth - 1, l.Y0, back);
                t.FillBox(x + l.CardWidth, l.StackY + l.Cdy + l.CardThick - 1, x + l.Cdx + l.CardWidth - 1, l.Y0, back);
                BoxOn(l, t, x, l.StackY, l.Role(box), 0);
                for (int32_t k = 1; k <= count && l.CardY(k) >= l.Y0; ++k) CardOn(l, t, x, l.CardY(k), 1);
            }
        }
        chart.BoxDrawn[size_t(kind)][size_t(box)] = count;
        t.Refresh();
    }
    // The expected count of the simulation beside the stack, with the range seen so far.
    if (userOpts.Bool(Opt_SysChangeShow) && kind == 0 && box >= 1 && box <= l.BoxCount) {
        const SysChartLayout saved = chart.Layout;
        const float s = SimulateSys(sys, 0, 25, 24).boxAvg[size_t(box)];
        DrawTarget t(*picture);
        const double m = x + 0.75 * saved.Ox;
        auto yOf = [&](float c) { return saved.StackY - (double(c) - 1) * saved.CardStep; };
        if (chart.SimMin[size_t(box)] > 0)
            t.FillBox(m, yOf(chart.SimMin[size_t(box)]), m - saved.Ox / 2.0, yOf(chart.SimMax[size_t(box)]),
                      SchemeColors()[CardFaceSlot(kFaceLeft, 1)]);
        t.FillBox(m, yOf(s), m - saved.Ox / 2.0, yOf(s), SchemeColors()[BoxFaceSlot(kFaceFront, 1)]);
        chart.SimMin[size_t(box)] = std::min(chart.SimMin[size_t(box)], s);
        chart.SimMax[size_t(box)] = std::max(chart.SimMax[size_t(box)], s);
        t.Refresh();
    }
}

void MarkSysBox(const SysChartLayout& l, int& box, bool highlight, PictureBox* picture) {
    if (box <= 0) box = 1;
    if (!picture) return;
    if (box > l.BoxCount + 1) return;
    const FontSpec bold = ChartFont(picture, true);
    const QString label = LongToText(box);
    const double x = 3 + box * l.Spacing + l.Dx + l.BoxWidth / 2.0 - ChartTextWidth(picture, bold, label) / 2.0;
    const int32_t keep = picture->ForeColor();
    DrawTarget t(*picture);
    t.Text(bold, label, x, l.LabelRow, highlight ? SchemeColors()[clrSysTextHighlight] : SchemeColors()[clrSysTextNormal]);
    BoxOn(l, t, l.StackX(box), l.StackY, l.Role(box), highlight ? 1 : 3);
    picture->SetForeColor(keep);
    t.Refresh();
}
