// Lists of the systems of a kind (editor, lesson settings, Tutorium set-up):
// systems 1-3, a separator row, 4-6, a separator row, 7-9, a separator row,
// then systems 10 onward. Rows count from 0.
#include "core/settings/SysRec.h"

#include "core/text/LocText.h"

namespace {

bool ValidKind(int kind) { return kind == 0 || kind == 1; }

// Number of rows of the list of a kind.
int16_t RowCount(const SysTables& systems, int kind) {
    const int32_t count = systems.Count[kind];
    if (count <= 0) return 0;
    return int16_t(SysNoToList(kind, int16_t(count)) + 1 + (IsSysGroupEnd(kind, count) ? 1 : 0));
}

}  // namespace

QString SysListSepText() { return QString(80, u'-'); }

bool IsSysGroupEnd(int kind, int32_t no) { return ValidKind(kind) && (no == 3 || no == 6 || no == 9); }

bool IsSysListSep(int kind, int16_t row) { return ValidKind(kind) && (row == 3 || row == 7 || row == 11); }

int16_t SysListToNo(int kind, int16_t row) {
    if (!ValidKind(kind)) return 0;
    return int16_t(row + 1 - (row > 3) - (row > 7) - (row > 11));
}

int16_t SysNoToList(int kind, int16_t no) {
    if (!ValidKind(kind)) return 0;
    return int16_t(no - 1 + (no > 3) + (no > 6) + (no > 9));
}

QStringList SysListRows(const SysTables& systems, int kind) {
    QStringList rows;
    if (!ValidKind(kind)) return rows;
    const int32_t count = std::min<int32_t>(systems.Count[kind], int32_t(systems.Rows[kind].size()) - 1);
    for (int32_t no = 1; no <= count; ++no) {
        rows << LocBuiltinName(systems.Rows[kind][no].Name, 1);
        if (IsSysGroupEnd(kind, no)) rows << SysListSepText();
    }
    return rows;
}

int16_t SysListClickRow(const SysTables& systems, int kind, int16_t row) {
    if (!IsSysListSep(kind, row)) return row;
    // A list that ends with a separator row has no row after it: keep the last system.
    return row + 1 < RowCount(systems, kind) ? int16_t(row + 1) : int16_t(row - 1);
}

int16_t SysListStepRow(const SysTables& systems, int kind, int16_t row, int step) {
    if (!ValidKind(kind) || systems.Count[kind] <= 0) return row;
    const int32_t no = std::clamp<int32_t>(SysListToNo(kind, row) + step, 1, systems.Count[kind]);
    return SysNoToList(kind, int16_t(no));
}
