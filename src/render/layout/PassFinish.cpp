// Finishing a pass: right-to-left groups into drawn order, the rectangles of gaps
// and choice items, a common base line for the fragments of a band, and the
// alignment of the text in its box. The order of the steps is part of the result
// (gap boxes are taken before the base lines move fragments, so a box spans its
// band's full height).
#include "core/text/NumberRules.h"
#include "core/window/InputKeys.h"
#include "render/EntryWork.h"
#include "render/layout/LayoutPass.h"
#include "render/layout/LayoutRunFields.h"
#include "render/styles/Styles.h"

#include <algorithm>

namespace {

constexpr double kBaseLine = 0.81;  // share of a band's height above the base line
constexpr double kBelowBaseLine = 1 - kBaseLine;
constexpr int16_t kNoTextFragment = 1000;  // size difference of a gap without text

QString Reversed(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (auto i = s.size(); i > 0; --i) r.append(s[i - 1]);
    return r;
}

// A fragment that ends a right-to-left group: a symbol, or a blank separator of
// the template between two elements.
bool GroupEnd(const FragmentRec& f) {
    if (f.Kind == 4 || f.Kind == 5) return true;
    return f.Kind == 2 && f.Text == " " && (f.Origin == 0 || f.Origin == 1) && f.ItemNo == -1;
}

void ReverseBackwardsGroups(OneBasedList<FragmentRec>& frags) {
    for (int32_t p = 1; p <= frags.Count();) {
        if (!frags[p].Font.Backwards) {
            ++p;
            continue;
        }
        // A group end that is itself right-to-left stands alone, so the blank
        // between two elements stays between them.
        int32_t q = p;
        while (!GroupEnd(frags[p]) && q + 1 <= frags.Count() && frags[q + 1].Font.Backwards &&
               frags[q + 1].Band == frags[p].Band && !GroupEnd(frags[q + 1]))
            ++q;
        for (int32_t i = p; i <= q; ++i) {
            frags[i].Text = Reversed(frags[i].Text);
            frags[i].Marks = Reversed(frags[i].Marks);
        }
        if (q > p) {
            // The group keeps its place and total width; its last fragment comes first.
            int32_t x0 = frags[p].X;
            std::reverse(frags.begin() + (p - 1), frags.begin() + q);
            for (int32_t i = p; i <= q; ++i) {
                const int32_t w = frags[i].Right - frags[i].X;
                frags[i].X = x0;
                frags[i].Right = x0 + w;
                x0 += w;
            }
        }
        p = q + 1;
    }
}

int16_t SizeIndex(float size) { return GetFontSizeIndex(size); }

void MakeGapBoxes(LayoutPass& pass) {
    auto& frags = pass.work.Fragments;
    const int32_t inset = pass.surface.Inset();
    for (int32_t i = 1; i <= frags.Count();) {
        const FragmentRec& fi = frags[i];
        const int32_t g = fi.GapNo;
        if (g <= 0) {
            ++i;
            continue;
        }
        int32_t j = i;
        int32_t d = kNoTextFragment;
        for (;; ++j) {
            const FragmentRec& f = frags[j];
            if (d == kNoTextFragment && (f.Kind == 1 || f.Kind == 2))
                d = SizeIndex(f.Font.Size) - SizeIndex(GetStyleFontSize(pass.styles, f.Style, 0, false));
            if (j + 1 > frags.Count() || frags[j + 1].GapNo != g || frags[j + 1].Band != fi.Band) break;
        }
        const FragmentRec& fj = frags[j];
        const BandRec& band = pass.work.Bands[fi.Band];
        GapBoxRec box{fi.X, fj.Right, band.Top, band.Bottom, int16_t(i), g};
        if (fi.Column > 0) {
            // In a cell a gap that begins the cell reaches its left edge, and one that
            // ends it its right edge.
            const ColumnRec& c = pass.Column(fi.Table, fi.Column);
            if (c.X + inset >= fi.X) box.Left = c.X;
            if (fj.Right >= c.X + c.Width - inset || j == frags.Count() || frags[j + 1].Column != fj.Column ||
                frags[j + 1].Line != fj.Line)
                box.Right = c.X + c.Width;
        }
        pass.work.GapBoxes.Append(box);
        const int16_t boxNo = int16_t(pass.work.GapBoxes.Count());
        if (pass.call.withGaps) {
            if (GapRec* gap = LayoutGap(pass.call, g)) {
                if (gap->FirstGapBox == 0) gap->FirstGapBox = boxNo;
                gap->LastGapBox = boxNo;
                gap->GapLine = fi.Line;
                gap->GapColumn = fi.Column;
                if (d != kNoTextFragment) gap->GapSizeDiff = int16_t(d);
            }
        }
        i = j + 1;
    }
}

void MakeChoiceItemBoxes(LayoutPass& pass) {
    auto& frags = pass.work.Fragments;
    for (int32_t i = 1; i <= frags.Count();) {
        const FragmentRec& fi = frags[i];
        if (fi.Kind != 1) {
            ++i;
            continue;
        }
        int32_t j = i;
        while (j + 1 <= frags.Count() && frags[j + 1].Kind == 1 && frags[j + 1].ItemNo == fi.ItemNo &&
               frags[j + 1].Band == fi.Band)
            ++j;
        const BandRec& band = pass.work.Bands[fi.Band];
        pass.work.GapBoxes.Append(GapBoxRec{fi.X, frags[j].Right, band.Top, band.Bottom, int16_t(i), fi.ItemNo});
        i = j + 1;
    }
}

void AlignBaseLines(OneBasedList<FragmentRec>& frags) {
    for (int32_t p = 1; p <= frags.Count();) {
        int32_t q = p;
        while (q + 1 <= frags.Count() && frags[q + 1].Band == frags[p].Band) ++q;
        if (q > p) {
            int32_t b = frags[p].Bottom, t = frags[p].Y;
            for (int32_t i = p; i <= q; ++i) {
                b = std::max(b, frags[i].Bottom);
                t = std::min(t, frags[i].Y);
            }
            const double hBand = b - t;
            for (int32_t i = p; i <= q; ++i) {
                FragmentRec& f = frags[i];
                if (f.Bottom >= b) continue;
                const double h = f.Bottom - f.Y;
                int32_t o;
                if (f.Kind == 3 || f.Kind == 4 || f.Kind == 5) {
                    // A symbol's bottom sits on the base line.
                    o = kBaseLine * hBand > h ? CLng(kBaseLine * hBand - h) : 0;
                } else {
                    double shift;
                    if (f.Font.Subscript) shift = 1.5 * h * kBelowBaseLine + hBand - h;
                    else if (f.Font.Superscript) shift = kBaseLine * hBand - 1.5 * h * kBaseLine;
                    else shift = kBaseLine * hBand - kBaseLine * h;
                    o = std::clamp(CLng(shift), t - f.Y, b - f.Bottom);
                }
                f.Y += o;
                f.Bottom += o;
            }
        }
        p = q + 1;
    }
}

void ShiftGroup(LayoutPass& pass, int32_t first, int32_t last, int32_t shift, int16_t table) {
    auto& frags = pass.work.Fragments;
    for (int32_t i = first; i <= last; ++i) {
        frags[i].X += shift;
        frags[i].Right += shift;
    }
    if (table > 0) {
        const TableRec& t = pass.Table(table);
        for (int16_t k = 1; k <= t.Columns; ++k) pass.work.Columns[t.ColumnBase + k].X += shift;
    }
    for (GapBoxRec& box : pass.work.GapBoxes)
        if (box.FirstFragment >= first && box.FirstFragment <= last) {
            box.Left += shift;
            box.Right += shift;
        }
}

int32_t AlignShift(int16_t hAlign, int32_t room) { return hAlign == 1 ? room : CLng(room / 2.0); }

void AlignHorizontally(LayoutPass& pass) {
    const int16_t hAlign = pass.call.hAlign;
    if (hAlign != 1 && hAlign != 2) return;
    auto& frags = pass.work.Fragments;
    const int32_t width = pass.call.width;
    if (pass.call.alignSent || pass.work.Lines.Count() < 2) {
        // Each band (or each table) by itself.
        for (int32_t p = 1; p <= frags.Count();) {
            const int16_t table = frags[p].Table;
            int32_t q = p;
            if (table > 0) {
                while (q + 1 <= frags.Count() && frags[q + 1].Table == table) ++q;
                const TableRec& t = pass.Table(table);
                const ColumnRec& lastColumn = pass.work.Columns[t.ColumnBase + t.Columns];
                ShiftGroup(pass, p, q, AlignShift(hAlign, width - (lastColumn.X + lastColumn.Width)), table);
            } else {
                while (q + 1 <= frags.Count() && frags[q + 1].Band == frags[p].Band) ++q;
                ShiftGroup(pass, p, q, AlignShift(hAlign, width - frags[q].Right), 0);
            }
            p = q + 1;
        }
        return;
    }
    // The whole text as one block.
    int32_t widest = 0;
    for (const FragmentRec& f : frags) widest = std::max(widest, f.Right);
    const int32_t shift = AlignShift(hAlign, width - widest);
    for (FragmentRec& f : frags) {
        f.X += shift;
        f.Right += shift;
    }
    for (ColumnRec& c : pass.work.Columns) c.X += shift;
    for (GapBoxRec& box : pass.work.GapBoxes) {
        box.Left += shift;
        box.Right += shift;
    }
}

}  // namespace

void FinishPass(LayoutPass& pass) {
    auto& work = pass.work;
    ReverseBackwardsGroups(work.Fragments);

    if (pass.call.withGaps) {
        for (int32_t g = pass.call.gaps->Base + 1; g <= pass.call.gaps->Base + pass.call.gaps->Count; ++g)
            if (GapRec* gap = LayoutGap(pass.call, g)) {
                gap->FirstGapBox = 0;
                gap->GapSizeDiff = 0;
            }
    }
    MakeGapBoxes(pass);
    if (pass.call.slot == kChoiceSlot) MakeChoiceItemBoxes(pass);
    AlignBaseLines(work.Fragments);
    AlignHorizontally(pass);

    // Vertical alignment.
    const int32_t bottom = work.Lines.Empty() ? 0 : work.Lines.Last().Bottom;
    const int32_t height = pass.call.height;
    if ((pass.call.vAlign == 1 || pass.call.vAlign == 2) && bottom < height) {
        const int32_t shift = pass.call.vAlign == 1 ? height - bottom : CLng((height - bottom) / 2.0);
        for (FragmentRec& f : work.Fragments) {
            f.Y += shift;
            f.Bottom += shift;
        }
        for (LineRec& l : work.Lines) {
            l.Top += shift;
            l.Bottom += shift;
        }
        for (GapBoxRec& b : work.GapBoxes) {
            b.Top += shift;
            b.Bottom += shift;
        }
        for (BandRec& b : work.Bands) {
            b.Top += shift;
            b.Bottom += shift;
        }
        pass.usedHeight = shift + bottom;
    } else {
        pass.usedHeight = bottom;
    }
    pass.overflow = bottom > height;
    pass.call.work->LayoutHeight = bottom;
}
