#pragma once
// The settings of a version-1 installation taken over for the signed-in user: the
// user's record in "Users.dat" (training statistics and training and display
// options), the learning systems and the printer's page margins. The results go to
// the user's own settings files at once. Every count read from a version-1 file is
// checked before use; a broken file changes nothing and says so.
#include <QString>

struct PrinterSettings;

class SeqReader;
struct SysTables;
struct UserRec;

// Set once the current user was found in a "Users.dat" and taken over (this run).
extern bool gUserConverted;

// Takes over the signed-in user from folder + "Users.dat" into user and saves it.
// True when taken over. A file of this content that was taken over before is
// refused with a message.
bool ConvertUser(UserRec& user, const QString& folder);
// Reads one option block and takes it over into user (statistics and options).
void ReadUserOptions(SeqReader& in, UserRec& user);
// Reads one option block and takes nothing over.
void SkipUserOptions(SeqReader& in);
// Takes over the learning systems 1 - 10 (given) and 11 - ... (own) from the file
// into the user's systems and saves them.
bool ConvertLearn(SysTables& systems, const QString& path, bool given, bool own);
// Takes over the four page margins into printer (the user's settings, saved).
bool ConvertPrinter(const QString& path, PrinterSettings& printer);
