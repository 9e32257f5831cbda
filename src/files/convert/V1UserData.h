#pragma once
// The settings of a version-1 installation taken over for the signed-in user: the
// user's record in "Users.dat" (training statistics and training and display
// options), the learning systems and the printer's page margins. The results go to
// the user's own settings files at once. Every count read from a version-1 file is
// checked before use; a broken file changes nothing and says so.
#include <QString>

struct PrinterSettings;

class SeqReader;

// Set once the current user was found in a "Users.dat" and taken over (this run).
extern bool gUserConverted;

// Takes over the current user from folder + "Users.dat". True when taken over.
// A file of this content that was taken over before is refused with a message.
bool ConvertUser(const QString& folder);
// Reads one option block; with apply the block is taken over.
void ReadUserOptions(SeqReader& in);
void SkipUserOptions(SeqReader& in);
// Takes over learning systems 1 - 10 (given) and 11 - ... (own) from the file.
bool ConvertLearn(const QString& path, bool given, bool own);
// Takes over the four page margins into printer (the user's settings, saved).
bool ConvertPrinter(const QString& path, PrinterSettings& printer);
