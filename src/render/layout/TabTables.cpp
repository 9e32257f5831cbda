// Tab tables: the runs between tabs form cells; each table's columns get widths
// that fill the available width in proportion to their contents, without
// squeezing short columns or giving long ones more than they need.
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "render/layout/LayoutPass.h"
#include "render/layout/LayoutRunFields.h"

#include <algorithm>

TableRec& LayoutPass::Table(int16_t tableNo) {
    const auto it = tableOf.constFind(tableNo);
    if (it == tableOf.constEnd()) RaiseError(9, "table " + QString::number(tableNo));
    return work.Tables[it.value()];
}

ColumnRec& LayoutPass::Column(int16_t tableNo, int16_t col) {
    const TableRec& t = Table(tableNo);
    if (col < 1 || col > t.Columns) RaiseError(9, "column " + QString::number(col));
    return work.Columns[t.ColumnBase + col];
}

void MeasureTable(LayoutPass& p, int32_t firstRun) {
    const int16_t tableNo = p.Run(firstRun).tabGroup;
    TableRec table;
    table.ColumnBase = int16_t(p.columnCount);
    p.work.Tables.Append(table);
    p.tableOf.insert(tableNo, int16_t(p.work.Tables.Count()));
    TableRec& t = p.work.Tables.Last();

    int32_t lastRun = firstRun;
    while (lastRun < p.runCount && p.Run(lastRun + 1).tabGroup == tableNo) ++lastRun;
    for (int32_t r = firstRun; r <= lastRun; ++r) {
        if (RunWidth(p.Run(r)) >= 0) continue;
        UpdateRunFont(p, r);
        SetLayoutFont(p, r);
    }

    // Statistics per column: the widest cell, the sum and the count of cells. A
    // cell of several runs counts the inset and 1 for each run.
    const int32_t inset = p.surface.Inset();
    std::vector<int32_t> cellWidth(1), lastRow(1);  // work values per column, from 1
    for (int32_t r = firstRun; r <= lastRun; ++r) {
        RunRec& run = p.Run(r);
        const int32_t w = RunWidth(run) + 2 * inset + 1;
        const int16_t col = run.tabCol;
        if (col < 1) RaiseError(9, "column " + QString::number(col));
        while (t.Columns < col) {
            if (p.columnCount + 1 > 32767) RaiseError(6);
            p.work.Columns.Append(ColumnRec{});
            ++p.columnCount;
            ++t.Columns;
            cellWidth.push_back(0);
            lastRow.push_back(-1);
        }
        ColumnRec& c = p.work.Columns[t.ColumnBase + col];
        c.SumWidth += w;
        if (lastRow[size_t(col)] < run.paraNo) {  // the first run of this row's cell
            c.MaxWidth = std::max(c.MaxWidth, cellWidth[size_t(col)]);
            lastRow[size_t(col)] = run.paraNo;
            ++c.Cells;
            cellWidth[size_t(col)] = 0;
        }
        cellWidth[size_t(col)] += w;
        if (run.gapIndex > 0) c.NoGap = false;
    }
    for (int16_t k = 1; k <= t.Columns; ++k) {
        ColumnRec& c = p.work.Columns[t.ColumnBase + k];
        c.MaxWidth = std::max(c.MaxWidth, cellWidth[size_t(k)]);
        c.Mean = c.Cells < 1 ? 0 : CLng(double(c.SumWidth) / c.Cells);
        c.Width = 0;
    }

    double avail = double(p.call.width) - double(t.Columns - 1) * p.surface.ColumnGap();
    std::vector<bool> fixed(size_t(t.Columns) + 1, false);
    auto column = [&](int16_t k) -> ColumnRec& { return p.work.Columns[t.ColumnBase + k]; };
    double sum = 0;
    auto sumUnfixed = [&](int& count) {
        double s = 0;
        count = 0;
        for (int16_t k = 1; k <= t.Columns; ++k)
            if (!fixed[size_t(k)]) {
                s += column(k).Mean;
                ++count;
            }
        return s;
    };

    // Columns whose share would exceed their widest cell get exactly that.
    for (bool again = true; again;) {
        again = false;
        int n = 0;
        sum = sumUnfixed(n);
        if (sum == 0) break;
        const double a = avail;
        for (int16_t k = 1; k <= t.Columns; ++k) {
            ColumnRec& c = column(k);
            if (fixed[size_t(k)] || !(c.Mean / sum * a > c.MaxWidth)) continue;
            c.Width = c.MaxWidth;
            avail -= c.MaxWidth;
            fixed[size_t(k)] = again = true;
        }
    }
    // Columns whose share would fall below a minimum get the minimum.
    double minimum = 0;
    for (bool again = true, first = true; again; first = false) {
        again = false;
        int n = 0;
        sum = sumUnfixed(n);
        if (n == 0 || sum == 0) break;
        if (first) minimum = CLng(avail / (n + 8));
        const double a = avail;
        for (int16_t k = 1; k <= t.Columns; ++k) {
            ColumnRec& c = column(k);
            if (fixed[size_t(k)] || c.Mean / sum * a > minimum) continue;
            c.Width = int32_t(minimum);
            avail -= minimum;
            fixed[size_t(k)] = again = true;
        }
    }
    // The rest is shared in proportion to the mean cell widths.
    for (int16_t k = 1; k <= t.Columns; ++k) {
        ColumnRec& c = column(k);
        if (!fixed[size_t(k)] && sum > 0) c.Width = CLng(c.Mean / sum * avail);
        c.X = k == 1 ? 0 : column(k - 1).X + column(k - 1).Width + p.surface.ColumnGap();
    }
}
