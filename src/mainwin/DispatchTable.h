#pragma once
// The command dispatch of the command bar: a click on command image k turns into
// the key "<window name without frm> <command word>" and runs the member of the
// active window that the table names for the key. Rows with a condition act only
// while the named control of that window is visible.
#include <QString>
#include <vector>

struct DispatchRow {
    QString key;     // "Abfrage Back"
    QString form;    // "frmAbfrage"; "" for the main window's own rows
    QString member;  // the member to call ("" when only the then/else branches act)
    // Optional condition: act only when this control is visible (else the else-member).
    QString ifVisible{};
    QString elseMember{};
    // Optional argument for members such as SolveChar.
    int boolArg = -1;  // -1 none, 0 False, 1 True
};

// The table in its order; the first row of a key acts.
const std::vector<DispatchRow>& DispatchRows();
// The row of a key, or nullptr for a key that names no row.
const DispatchRow* FindDispatchRow(const QString& key);
// The key for the active window's name ("" when none) and command image k.
QString DispatchKey(const QString& activeFormName, int k);
