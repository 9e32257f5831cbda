#pragma once
// The settings files that a user may change outside a vocabulary file: the
// training options (option group 7, "OptTrain-A.dat"), the window and program
// options (option group 8, "OptWin.dat") and the printer margins
// ("Printer.dat"). Each exists as the program's default in the default settings
// folder and, once the user saves it, as the user's personal copy. Older files
// are brought up to date while they are read.
#include <QString>

#include <cstdint>

struct OptTable;
struct PrinterSettings;
struct SysChangeFactors;
struct UserRec;

// Reads "OptTrain-A.dat" (or exactly the file at path, when one is given) into
// option group 7 of opts, recomputes the adaptation factors of the learning system
// (the session's SysTables::Change) from Opt_SysChangeGoal and gives options that
// the file's version lacks their defaults. A failure is reported as
// "modMain.LoadOptTrain"; the group then keeps what it held.
void LoadOptTrain(OptTable& opts, SysChangeFactors& change, bool useUserCopy, const QString& path = QString());
// Writes option group 7 of opts (the session's options) to "OptTrain-A.dat".
void SaveOptTrain(const OptTable& opts, bool useUserCopy);

// Reads "OptWin.dat" into option group 8 of opts and gives options that the file's
// version lacks their defaults. A failure is reported as "modMain.LoadOptWin".
void LoadOptWin(OptTable& opts, bool useUserCopy);
// Applies the one-time conversions of the evaluation shares (each guarded by an
// option that records it was done) on opts (the session's options), then writes
// option group 8 of opts to "OptWin.dat".
void SaveOptWin(OptTable& opts, bool useUserCopy);

// Reads "Printer.dat" into printer, only a whole file. A failure of the program's
// own file is silent and keeps the settings as they were; a user's damaged file
// gives the program's values with a message and is not saved over.
void LoadPrinter(PrinterSettings& printer, bool useUserCopy);
// Writes the printer settings to "Printer.dat".
void SavePrinter(const PrinterSettings& printer, bool useUserCopy);

// Prepares the record of a new user: the empty record with a creation date, the
// main window centred at its default size, and the training and window options
// of the program's default files, loaded into opts (the session's option store, whose
// adaptation factors of the learning system are change). sessionStartCount (the
// session's count of sessions at its start) goes back to 0 with the record's count.
void ResetUserDefaults(UserRec& user, int32_t& sessionStartCount, OptTable& opts, SysChangeFactors& change);
