#pragma once
// The settings of a version-1 installation taken over for the signed-in user: the
// user's record in "Users.dat" (training statistics and training and display
// options), the learning systems and the printer's page margins. The results go to
// the user's own settings files at once. Every count read from a version-1 file is
// checked before use; a broken file changes nothing and says so.
#include <QString>

struct OptTable;
struct PrinterSettings;

class SeqReader;
struct Session;
struct SysTables;
struct UserRec;

// Takes over the session's signed-in user from folder + "Users.dat" into its record
// and saves it, with the training options, which the session's option store then
// holds. True when taken over. A file of this content that was taken over before is
// refused with a message. The statistics are added only while the session's
// V1UserTakenOver is false; a take-over sets it, so that a second one in the same
// run takes the options and leaves the statistics alone.
bool ConvertUser(Session& session, const QString& folder);
// Reads one option block and takes it over into user: the options into the user's
// settings userOpts, and the statistics when addStatistics is set.
void ReadUserOptions(SeqReader& in, UserRec& user, OptTable& userOpts, bool addStatistics);
// Reads one option block and takes nothing over.
void SkipUserOptions(SeqReader& in);
// Takes over the learning systems 1 - 10 (given) and 11 - ... (own) from the file
// into the user's systems and saves them.
bool ConvertLearn(SysTables& systems, const QString& path, bool given, bool own);
// Takes over the four page margins into printer (the user's settings, saved).
bool ConvertPrinter(const QString& path, PrinterSettings& printer);
