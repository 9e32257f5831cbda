#pragma once
// The month grid of the Tutorium calendar worked out apart from the window: every
// month begins on a row of its own, a week that spans two months takes two rows
// (no row is left empty: a month that begins on a Monday starts its week's row),
// column 0 names the month, columns 1 .. 7 are Monday .. Sunday.
#include <QString>
#include <cstdint>
#include <vector>

// Rows prepared for the longest plan: Int((1098 + 90) / 28) x 6.
constexpr int32_t kCalendarRows = 252;

struct TutCalendarGrid {
    int32_t StartOffset = 0;    // day of month of the start day - 1
    int32_t FirstShownDay = 0;  // the 1st of the start month
    int32_t LastShownDay = 0;
    int32_t FirstMonthIndex = 0;   // year x 12 + month of FirstShownDay
    int32_t FirstWeekday = 1;      // Monday 1 .. Sunday 7
    int32_t RowCount = 0;          // rows in use, with row 0 the weekday names
    std::vector<int32_t> CellDay;  // plan day per (row x 8 + column), 0 for none
    std::vector<QString> Text;     // per (row x 8 + column)
    std::vector<bool> GapAbove;    // per row: the row above is a month gap
    int32_t SelTop = 1, SelBottom = 1;

    int32_t DayAt(int32_t row, int32_t col) const;
    // Row and column of plan day p; false when it lies outside the shown days.
    bool CellOf(int32_t p, int32_t& row, int32_t& col) const;
};

// The grid for a plan of D days from day number S, with the days 1 .. past gone.
TutCalendarGrid BuildTutCalendarGrid(int32_t S, int32_t D, int32_t past, const std::vector<int16_t>& marks);
// The cell text of plan day p: "--" outside the plan, else the day of month (two
// blanks before a one-digit day), a blank, and "x" for a past day or one dot per
// level of intensity.
QString TutCalendarCellText(int32_t dayNumber, int32_t p, int32_t D, int32_t past, int16_t intensity);
// The text of the month column where a month begins: its short name (month 1 to
// 12), two blanks and the year.
QString TutCalendarMonthText(int month, int year);
