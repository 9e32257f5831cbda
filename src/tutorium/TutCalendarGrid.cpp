#include "tutorium/TutCalendarGrid.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"

#include <QDate>
#include <algorithm>

namespace {
// One mark per level of intensity.
const QChar kIntensityMark(0x2022);

struct Place {
    int32_t row = 0, col = 0;
};

// A new row begins with every week and with every month; a month that begins on
// a Monday begins with its week, so it adds no row of its own (else an empty row
// would stand before it).
Place PlaceOf(const TutCalendarGrid& g, int32_t k) {
    const QDate d = DayNumberToDate(g.FirstShownDay + k);
    const int32_t week = (k + g.FirstWeekday - 1) / 7 + 1;
    Place p;
    p.col = k + g.FirstWeekday - 7 * week + 7;
    const int32_t monthIndex = d.year() * 12 + d.month();
    int32_t mondayStarts = 0;
    for (int32_t m = g.FirstMonthIndex + 1; m <= monthIndex; ++m)
        if (QDate((m - 1) / 12, (m - 1) % 12 + 1, 1).dayOfWeek() == 1) ++mondayStarts;
    p.row = week + monthIndex - g.FirstMonthIndex - mondayStarts;
    return p;
}
}  // namespace

int32_t TutCalendarGrid::DayAt(int32_t row, int32_t col) const {
    const size_t i = size_t(row) * 8 + size_t(col);
    return row >= 0 && col >= 0 && col < 8 && i < CellDay.size() ? CellDay[i] : 0;
}

bool TutCalendarGrid::CellOf(int32_t p, int32_t& row, int32_t& col) const {
    const int32_t k = p + StartOffset - 1;
    if (k < 0 || FirstShownDay + k > LastShownDay) return false;
    const Place pl = PlaceOf(*this, k);
    row = pl.row;
    col = pl.col;
    return true;
}

QString TutCalendarCellText(int32_t dayNumber, int32_t p, int32_t D, int32_t past, int16_t intensity) {
    if (p < 1 || p > D) return QStringLiteral("--");
    const int day = DayNumberToDate(dayNumber).day();
    QString s = (day < 10 ? QStringLiteral("  ") : QString()) + QString::number(day) + QLatin1Char(' ');
    if (p <= past) return s + QLatin1Char('x');
    return s + QString(std::clamp<int>(intensity, 0, 5), kIntensityMark);
}

QString TutCalendarMonthText(int month, int year) {
    const QString names = LocText(QStringLiteral("Jan Feb Mrz Apr Mai Jun Jul Aug Sep Okt Nov Dez"));
    return names.mid(4 * month - 4, 3) + QStringLiteral("  ") + QString::number(year);
}

TutCalendarGrid BuildTutCalendarGrid(int32_t S, int32_t D, int32_t past, const std::vector<int16_t>& marks) {
    TutCalendarGrid g;
    g.CellDay.assign(size_t(kCalendarRows + 1) * 8, 0);
    g.Text.assign(size_t(kCalendarRows + 1) * 8, QString());
    g.GapAbove.assign(size_t(kCalendarRows + 1), false);
    const QDate start = DayNumberToDate(S);
    g.StartOffset = start.day() - 1;
    g.FirstShownDay = S - g.StartOffset;
    const int32_t L = S + D + 45;
    g.LastShownDay = std::min(L - DayNumberToDate(L).day(), S + 1098);
    const QDate first = DayNumberToDate(g.FirstShownDay);
    g.FirstMonthIndex = first.year() * 12 + first.month();
    g.FirstWeekday = first.dayOfWeek();
    static const char* const kDays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int c = 1; c <= 7; ++c) g.Text[size_t(c)] = LocText(QString::fromLatin1(kDays[c - 1]));
    int32_t lastRow = 0;
    for (int32_t k = 0; k <= g.LastShownDay - g.FirstShownDay; ++k) {
        const Place pl = PlaceOf(g, k);
        if (pl.row > kCalendarRows) break;
        const int32_t p = k - g.StartOffset + 1;
        const size_t cell = size_t(pl.row) * 8 + size_t(pl.col);
        g.CellDay[cell] = std::clamp<int32_t>(p, 0, 1098);
        const QDate d = DayNumberToDate(g.FirstShownDay + k);
        if (d.day() == 1) {
            if (pl.row > 1) g.GapAbove[size_t(pl.row)] = true;
            g.Text[size_t(pl.row) * 8] = TutCalendarMonthText(d.month(), d.year());
        }
        const int16_t intensity = p >= 1 && size_t(p) < marks.size() ? marks[size_t(p)] : 0;
        g.Text[cell] = TutCalendarCellText(g.FirstShownDay + k, p, D, past, intensity);
        lastRow = std::max(lastRow, pl.row);
    }
    g.RowCount = lastRow + 1;
    int32_t r = 0, c = 0;
    if (g.CellOf(1, r, c)) g.SelTop = r;
    if (g.CellOf(std::max(D, 1), r, c)) g.SelBottom = std::min(r, lastRow);
    else g.SelBottom = lastRow;
    return g;
}
