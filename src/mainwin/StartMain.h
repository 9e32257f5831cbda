#pragma once
// The start procedure: the folder set under the program folder (moved by
// UserPath.dat), the missing folders, the option store, the constant tables, the
// settings of the program in their fixed order, and the first window: the sign-in
// over the title window when a user folder exists, else the new-user window.
#include <QString>

class QApplication;
struct ProgramState;

// The program's start as main() runs it: Qt's dialogs in German, the random
// numbers, the store of checked vocabulary files, the title of messages, then Main.
// The program's own fonts are noted and loaded when first needed, at the latest
// once the event loop runs after the first window (which draws in the desktop's font).
// The system's temporary folder is cleared of killed jobs' work files then too.
void StartProgram(QApplication& app, const QString& prgPath);

// Runs the start for the program folder; returns when the first window is shown
// (a modal sign-in returns when it closes).
void Main(const QString& prgPath);

// The parts of the start, in their order (Main runs them one after the other).
// The tables set the signed-in user of the program's session to the template and
// let the help read the main window's step; the settings are loaded into the
// program's objects.
void StartPrepareFolders(const QString& prgPath);
void StartSetTables(const ProgramState& program);
void StartLoadSettings(const ProgramState& program);
void StartOpenFirstWindow(const ProgramState& program);

// Removes the work files that killed jobs left in the system's temporary folder. That
// folder holds every program's files and nothing of the program lists it, so this
// runs after the first window is shown instead of before it.
void StartClearSystemTemp();

// Lets the help read the training type of the program's lesson and keep the short
// information's switch and counters in the session's options (StartSetTables
// calls it; the tests' main too, as their windows show short information).
void SetHelpOptionReaders(const ProgramState& program);
