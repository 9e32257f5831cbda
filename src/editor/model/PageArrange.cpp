#include "editor/model/PageArrange.h"

#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "editor/model/InputLayout.h"
#include "platform/RunTimeError.h"

#include <cmath>

namespace {

int32_t Px(int32_t n) { return PixToTwipsY(n); }
int32_t PxX(int32_t n) { return PixToTwipsX(n); }
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }  // halves to even

struct Arranger {
    const PageInput& in;
    PageLayout& out;
    int32_t bottom = 0;  // of the layout rectangle

    // A panel placed at the rectangle; its height cut at the rectangle's bottom.
    EditPanelRect Place(int32_t left, int32_t top, int32_t width, int32_t& height) const {
        height = ClipPanelHeight(top, height, 0, bottom);
        return EditPanelRect{true, left, top, width, height};
    }
    // A line-box or information panel: placed, then its height fitted to its rows.
    EditPanelRect Rows(bool info, int16_t index, int32_t left, int32_t top, int32_t width, int32_t& height) {
        EditPanelRect r = Place(left, top, width, height);
        auto& loaded = info ? out.LoadedAdd : out.LoadedVok;
        const RowPanelLayout l =
            ArrangeRowPanel(info, loaded[size_t(index)], width, height, in.LineHeightFactor, in.LineBasePx);
        loaded[size_t(index)] = l.Rows.Existing;
        (info ? out.ShownAdd : out.ShownVok)[size_t(index)] = l.Rows.Shown;
        r.Height = l.PanelHeight;
        return r;
    }
};

}  // namespace

int32_t LineCountOf(const QString& text) {
    try {
        return ClampLong(CLng(LeadingNumber(text)), 1, 9);
    } catch (const RunTimeError&) {
        return 9;
    }
}

PageLayout ArrangePage(const PageInput& in) {
    PageLayout out;
    out.Switches = in.Switches;
    out.LoadedVok = in.LoadedVok;
    out.LoadedAdd = in.LoadedAdd;
    out.LoadedCat = in.LoadedCat;
    PageSwitches& sw = out.Switches;
    Arranger a{in, out};
    const int32_t h2 = Px(2), h6 = Px(6), onePixel = Px(1);

    // 1. Heights kept for the search and category rows.
    const int32_t catPitch = CatPitch(in.CatComboHeight);
    const int32_t c = sw.Tab ? Round(double(catPitch) * ClampLong(in.TabLines, 1, 9) + in.CatComboTop + Px(4)) : 0;
    // 3. The rectangle from the page's top to its bottom.
    const int32_t pageBottom = in.RectTop + in.RectHeight;
    const int32_t l = in.RectLeft, w = in.RectWidth - PxX(1);
    // The search panel stands at the bottom with its own height and comes before
    // every stacked row: they share what is left above it. Only where not even the
    // edit bar and the search panel fit one above the other has it no room.
    const int32_t searchRoom = in.SearchHeight + onePixel;
    if (sw.Search && in.EditBarHeight + searchRoom > pageBottom) sw.Search = false;
    a.bottom = sw.Search ? pageBottom - searchRoom : pageBottom;
    int32_t t = 0, r = a.bottom;
    // 4. The edit bar.
    out.EditBar = EditPanelRect{true, l, 0, in.RightLimit - l + PxX(1), in.EditBarHeight};
    t += in.EditBarHeight;
    r -= in.EditBarHeight;
    // 5. The row height as the layout engine makes it.
    const int32_t e = LineBoxHeight(in.LineHeightFactor, in.LineBasePx);
    // 6. Entry lines.
    int32_t v = Round(kRow1Top + double(onePixel + e) * ClampLong(in.VokLines, 1, 9) + Px(4));
    if (v > r - h6) v = r - h6;
    if (!sw.Vok1 && !sw.Vok2) {
        v = h6;
    } else if (sw.Vok1 && sw.Vok2) {
        bool below = in.LayoutVok == 2 || (in.LayoutVok == 1 && !(sw.Add1 && sw.Add2 && sw.Med1 && sw.Med2));
        const int32_t stacked = 2 * v > r - h6 ? Round((r - h6) / 2.0) : v;
        // "As far as possible one below the other": not where the two panels would
        // leave the information row less than the lines it asks for (a small window).
        if (below && in.LayoutVok == 1 && (sw.Add1 || sw.Add2)) {
            const int32_t wanted = Round(kRow1Top + double(onePixel + e) * ClampLong(in.AddLines, 1, 9) + Px(25));
            below = r - (2 * stacked - Px(4)) - Px(8) >= wanted;
        }
        if (below) {
            v = stacked;
            out.Vok[1] = a.Rows(false, 1, l, t, w, v);
            out.Vok[2] = a.Rows(false, 2, l, t + out.Vok[1].Height - h2, w, v);
            v = out.Vok[2].Height + out.Vok[1].Height - Px(4);
        } else {
            const int32_t m = Round(w / 2.0 + h2 / 2.0);
            out.Vok[1] = a.Rows(false, 1, l, t, m, v);
            out.Vok[2] = a.Rows(false, 2, l + m - h2, t, m, v);
            v = out.Vok[2].Height - Px(2);
        }
    } else {
        out.Vok[1] = a.Rows(false, 1, l, t, w, v);
        v = out.Vok[1].Height - Px(2);
    }
    t += v;
    r -= v;
    const int32_t m = Round(w / 2.0 + h2 / 2.0);
    auto fromRect = [&] { r = a.bottom - t; };
    // 7. Additional information.
    int32_t add = Round(kRow1Top + double(onePixel + e) * ClampLong(in.AddLines, 1, 9) + Px(25));
    if (add > r - Px(8)) add = r - Px(8);
    if (sw.Add1 || sw.Add2) {
        if (sw.Add1 && sw.Add2) {
            int32_t add2 = add;
            out.Add[1] = a.Rows(true, 1, l, t, m, add);
            out.Add[2] = a.Rows(true, 2, l + m - h2, t, m, add2);
        } else {
            out.Add[1] = a.Rows(true, 1, l, t, w, add);
        }
        t = out.Add[1].Top + out.Add[1].Height - h2;
        fromRect();
    }
    // 8. Media.
    if (in.MedHeight > r) sw.Med1 = sw.Med2 = false;
    if (sw.Med1 || sw.Med2) {
        int32_t mh = in.MedHeight;
        out.Med[1] = a.Place(l, t, sw.Med1 && sw.Med2 ? m : w, mh);
        out.Med[1].Height = in.MedHeight;
        if (sw.Med1 && sw.Med2) {
            int32_t mh2 = in.MedHeight;
            out.Med[2] = a.Place(l + m - h2, t, m, mh2);
            out.Med[2].Height = in.MedHeight;
        }
        t = out.Med[1].Top + out.Med[1].Height - h6;
        fromRect();
    }
    // 9. Previews: what is left over.
    int32_t p = r - c;
    if (p < 2 * Px(14) + Px(16)) sw.View1 = sw.View2 = false;
    if (sw.View1 || sw.View2) {
        int32_t p2 = p;
        out.View[1] = a.Place(l, t, sw.View1 && sw.View2 ? m : w, p);
        if (sw.View1 && sw.View2) out.View[2] = a.Place(l + m - h2, t, m, p2);
        t = out.View[1].Top + out.View[1].Height - h2;
        fromRect();
    }
    // 10. Categories.
    if (in.CatComboTop + catPitch + Px(4) > r) sw.Tab = false;
    if (sw.Tab) {
        int32_t ch = c;
        out.Tab = a.Place(l, t, w, ch);
        const RowFit fit = FitRows(in.LoadedCat, in.CatComboTop, in.CatComboHeight, catPitch, Px(4), kMaxCatRows, ch);
        out.LoadedCat = fit.Existing;
        out.ShownCat = fit.Shown;
        t = out.Tab.Top + out.Tab.Height - h2;
        fromRect();
    }
    // 11. The search panel, anchored to the bottom.
    if (sw.Search) out.Search = EditPanelRect{true, l, pageBottom - searchRoom, in.RightLimit - l, in.SearchHeight};
    // 12, 13. Visibility follows the rows that got room.
    out.Vok[1].Shown = sw.Vok1 || sw.Vok2;
    out.Vok[2].Shown = sw.Vok1 && sw.Vok2;
    out.Add[1].Shown = sw.Add1 || sw.Add2;
    out.Add[2].Shown = sw.Add1 && sw.Add2;
    out.Med[1].Shown = sw.Med1 || sw.Med2;
    out.Med[2].Shown = sw.Med1 && sw.Med2;
    out.View[1].Shown = sw.View1 || sw.View2;
    out.View[2].Shown = sw.View1 && sw.View2;
    out.Tab.Shown = sw.Tab;
    out.Search.Shown = sw.Search;
    out.VokPanelCount = int16_t(sw.Vok1) + int16_t(sw.Vok2);
    out.AddPanelCount = int16_t(sw.Add1) + int16_t(sw.Add2);
    out.MedPanelCount = int16_t(sw.Med1) + int16_t(sw.Med2);
    out.ViewPanelCount = int16_t(sw.View1) + int16_t(sw.View2);
    return out;
}

bool StepFactor(float& factor, bool up, float lo, float hi) {
    const double next = up ? double(factor) * 1.2 : double(factor) / 1.2;
    const bool beyond = up ? next > hi : next < lo;
    factor = ClampSng(float(next), lo, hi);
    return beyond;
}

QStringList RowsWithoutRoom(const PageSwitches& asked, const PageSwitches& placed) {
    QStringList rows;
    const struct {
        bool asked, placed;
        const char* label;
    } kRows[] = {{asked.Med1 || asked.Med2, placed.Med1 || placed.Med2, "Media"},
                 {asked.View1 || asked.View2, placed.View1 || placed.View2, "Vorschau"},
                 {asked.Tab, placed.Tab, "Kategorie"},
                 {asked.Search, placed.Search, "Suchen"}};
    for (const auto& row : kRows)
        if (row.asked && !row.placed) rows << QString::fromUtf8(row.label);
    return rows;
}

void TogglePair(bool& one, bool& two) {
    const bool on = !(one && two);
    one = two = on;
}
