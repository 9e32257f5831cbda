#pragma once
// Loading and saving the current user, making a new user, the automatic choice
// of a user and the start of a user's session.
//
// A sign-in reads the user's file into a record of its own first (ReadUserRec)
// and hands it to the signed-in user only when the password has passed (TakeUserRec): a
// refused attempt changes neither the signed-in user nor the account.
#include "core/settings/UserRec.h"

#include <QString>
#include <QStringList>

struct OpenVocFile;
struct Session;
struct StyleTable;

// A user record read from its file but not yet taken into the session.
struct UserLoad {
    UserRec rec;          // ShortName empty: the short name was refused
    bool whole = false;   // the file was read to its end
    QString scoreDigest;  // the score check code stored in the file
};

// Where a signed-in user's settings files are loaded: the session's option tables,
// and the program's style table while no file is open (an open file keeps its own
// styles).
struct UserSettingsTarget {
    Session& session;
    const OpenVocFile& file;
    StyleTable& styles;
};

// Reads the user file of the short name into a record of its own: folders set,
// items read in file order. A short name that fails the short-name check gives
// an empty ShortName; a failure while reading is reported ("modMain.LoadUser",
// with the path) and the record keeps what was read, marked LoadedPartly when
// the file exists (its next save then keeps the file as a backup copy).
// Nothing is written, no setting loaded, the signed-in user untouched.
UserLoad ReadUserRec(const QString& shortName);

// Makes a loaded record the current one (rec is the signed-in user): sorts new vocabulary
// files of the user into their language folders, with settingsOf loads the user's
// settings files into that target (nullptr: none, as for a co-player), and with checkScores compares
// the score check code of a wholly read file; on a difference the totals are reset
// to 0 with a message and the record is saved at once.
void TakeUserRec(UserRec& rec, UserLoad&& load, bool checkScores, const UserSettingsTarget* settingsOf);

// ReadUserRec and TakeUserRec in one (rec is the signed-in user). An empty short name does
// nothing; "*" loads the automatically chosen user.
void LoadUser(UserRec& rec, const QString& shortName, bool checkScores, const UserSettingsTarget* settingsOf);

// Writes rec to User.dat in its Data folder, after rolling the day history to
// today. When rec is the signed-in user of the session settingsOf and his settings
// are loaded, the main window's settings go into the window options first and
// these are saved too (nullptr, or another record such as a co-player's: the
// record alone). A record of no user (no short name, a guest without folder) is
// not written. Failures are reported ("modMain.SaveUser", with the path).
void SaveUser(UserRec& rec, Session* settingsOf);

// Rolls the 400-day history to the day number: the same day keeps its slot, a
// new day takes the next slot (400 wraps to 1), and the slot takes the current
// totals. The two 16-bit day counters stop at 32,767. A slot index outside
// 1..400 (a damaged file) restarts at slot 1.
void RollDayHistory(UserRec& rec, int32_t day);

// Turns rec (the signed-in user) into a new user's record in memory: the default options,
// creation time, a random identity, the names and the password's digest. The default
// options go into the session settingsOf, whose start count goes back to 0; without
// one the option store keeps what it holds (a co-player's record must not replace
// the main player's options).
void MakeUserRec(UserRec& rec, const QString& shortName, const QString& fullName, const QString& password,
                 Session* settingsOf);

// The short name to propose or load: "" without a user folder, the only folder,
// of two folders the one that is not "anonym" when the other is, else "anonym".
// Folders whose names fail the short-name check are not users.
QString GetAutoUser();

// Starts the session of its signed-in user: the session's start count, the recent-files
// menu, the user's LoginAt and the three once-per-session flags.
void StartUserSession(Session& session);

// The folder name of an existing user folder for a typed short name: the name
// as typed when such a folder exists, else the one folder whose name differs
// from it in letter case only; "" when there is none or the name fails the
// short-name check.
QString FindUserFolder(const QString& shortName);
// The folders directly inside the users folder that are users by their names
// (short-name check, inside the users folder), in name order.
QStringList ListUserFolders();
// True when the user folder of the short name holds Data/User.dat.
bool UserFileExists(const QString& shortName);

// Stores the time of a sign-in refused after three wrong passwords in the user's
// file, changing nothing else in it; nothing when the file cannot be read whole.
void StoreFailedLogin(const QString& shortName, double when);
