#include "print/ListLimits.h"

#include "core/text/Units.h"

#include <algorithm>
#include <cmath>

namespace {
double PageCm(int32_t twips) { return TwipsToCm(twips); }

// Limits the box text to the range; true when it changed the value.
// A value the box would keep (limited and rounded to tenths as when it is left)
// stays as it is written.
bool Keep(QString& box, CmRange r) {
    r.Hi = std::max(r.Hi, r.Lo);
    const double v = BoxCm(box);
    const QString limited = FormatCmBox(box, r.Lo, r.Hi);
    if (std::isfinite(v) && std::fabs(BoxCm(limited) - v) < 1e-6) return false;
    box = limited;
    return true;
}
}  // namespace

int ColumnDistanceTenths(const ListPrintSettings& s, const PageMetrics& page) {
    const double p = 10 * (PageCm(page.Width) - BoxCm(s.BrdLeft) - BoxCm(s.BrdRight));
    // With one column there is no distance to limit: the box's own range holds.
    if (s.Cols <= 1) return 100;
    return std::max(1, int((p - 5 * s.Cols) / (s.Cols - 1)));
}

int ElementDistanceTenths(const ListPrintSettings& s, const PageMetrics& page) {
    const int cols = std::max<int>(1, s.Cols);
    const double p = 10 * (PageCm(page.Width) - BoxCm(s.BrdLeft) - BoxCm(s.BrdRight));
    const double c = std::max(1.0, std::floor((p - 10 * (cols - 1) * BoxCm(s.Distance)) / cols));
    return std::max(1, int(c - 5 * cols));
}

ListLimits ListBoxLimits(const ListPrintSettings& s, const PageMetrics& page) {
    const double w = PageCm(page.Width), h = PageCm(page.Height);
    ListLimits l;
    const PrinterMargins& m = page.Margins;
    l.BrdLeft = {m.Left, w - 2 - m.Right};
    l.BrdRight = {m.Right, w - 2 - m.Left};
    l.BrdUp = {m.Top, h - 2 - m.Bottom};
    l.BrdDown = {m.Bottom, h - 2 - m.Top};
    l.Distance = {0, ColumnDistanceTenths(s, page) / 10.0};
    l.Between = {0, ElementDistanceTenths(s, page) / 10.0};
    return l;
}

CmRange OppositeBorder(const CmRange& own, const QString& border, int32_t pageTwips) {
    return {own.Lo, std::max(own.Lo, PageCm(pageTwips) - 2 - BoxCm(border))};
}

bool KeepListInLimits(ListPrintSettings& s, const PageMetrics& page) {
    const ListLimits l = ListBoxLimits(s, page);
    bool changed = Keep(s.BrdLeft, l.BrdLeft);
    changed = Keep(s.BrdRight, OppositeBorder(l.BrdRight, s.BrdLeft, page.Width)) || changed;
    changed = Keep(s.BrdUp, l.BrdUp) || changed;
    changed = Keep(s.BrdDown, OppositeBorder(l.BrdDown, s.BrdUp, page.Height)) || changed;
    changed = Keep(s.Distance, ListBoxLimits(s, page).Distance) || changed;
    changed = Keep(s.Between, ListBoxLimits(s, page).Between) || changed;
    changed = Keep(s.RowDist, ListBoxLimits(s, page).RowDist) || changed;
    return changed;
}
