#pragma once
// Helpers shared by the loaders and savers of the settings files.
#include "core/files/SeqFile.h"
#include "core/settings/OptTable.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UserRec.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The path a settings file is read from.
inline QString SettingsLoadPath(bool useUserCopy, const QString& fileName) {
    return GetSettingsFolder(useUserCopy, fileName) + fileName;
}

// The one rule for every settings file a user owns (his copy in his own Def/
// folder): it is read whole into a fresh value or not at all. A user's own file
// that cannot be read whole (damaged, cut short, a folder or a pipe in its place)
// gives the program's file instead, is named once in plain German, and is kept as
// it is: no save writes over it until a load reads it whole again. The program's
// own file that cannot be read is reported under the routine's name and is not
// written over either.

// What ReadSettingsWhole handed to the caller's reader.
enum class SettingsTaken {
    File,      // the file asked for, read whole
    Defaults,  // the user's own file could not be read: the program's file, read whole
    Nothing,   // nothing could be read whole: a user gets the empty values, the
               // program's file keeps what the settings held
};

// Reads the bytes of a whole file into a fresh value of the caller, or raises
// RunTimeError when they are no whole file of its kind. It takes nothing into the
// program's settings: the caller does, after ReadSettingsWhole, for File and Defaults.
using SettingsReader = std::function<void(const QByteArray& bytes, const QString& path)>;

// Reads the settings file fileName of the user (useUserCopy, when he has a copy of
// his own) or of the program by the rule above, through read. path, when given, is
// read exactly and counts as the program's file. report: whether a failure of the
// program's file is reported (a caller that runs on the start's report says no).
SettingsTaken ReadSettingsWhole(bool useUserCopy, const QString& fileName, const char* routine,
                                const SettingsReader& read, const QString& path = QString(), bool report = true);

// Who writes a file the user owns: the program by itself (his personal style file,
// his options of a vocabulary file, the record of take-overs), or only the user, when
// he saves it under its name himself (the saved settings of the text transfer).
enum class UsersFileWriter { Program, User };

// Reads a file the user owns that lies at a path of its own (his personal style
// file Training/<file id>.sty, his options of a vocabulary file Training/<file
// id>.tro, a saved setting, ...) by the same rule, through read: true when it was
// read whole. A missing file gives false without a word; a file that cannot be read
// whole gives false, is named in plain German, and stays as it is. One the program
// writes is named once, and no save writes over it (IsKeptUnreadUsersFile) until a
// load reads it whole again; one only the user writes is named at every load he
// asks for, and stays until he saves settings under its name himself.
bool ReadUsersFileWhole(const QString& path, const SettingsReader& read,
                        UsersFileWriter writer = UsersFileWriter::Program);
// True when the user's file at path was not read whole and must not be saved over.
bool IsKeptUnreadUsersFile(const QString& path);

// True when nothing stands in the place of the file that ReadSettingsWhole would
// read (the user's copy, the program's file).
bool SettingsFileMissing(bool useUserCopy, const QString& fileName);

// True when the file at path was not read whole and must not be saved over.
bool IsKeptUnreadSettingsFile(bool useUserCopy, const QString& fileName, const QString& path);

// The settings files that hold one option group as one escaped text after their
// header (OptWin.dat, OptTrain-A.dat).
//
// Loads the file (or exactly the file at path, when one is given, reported as the
// program's default file is) into the group and hands the file's version to apply
// (the migrations). Only a whole file is read: the header, the quoted text closed and
// nothing after it, and a whole text form of the group (GroupTextIsWhole). Else
// the program's default file is reported under the routine's name and the group
// keeps what it held; a user's own file (useUserCopy) gives the user's defaults
// instead (the program's default file, or the empty group when that cannot be read
// either) with a message that names it, stays as it is and is not saved over. A
// user without a copy of his own whose default file fails gets the empty group
// too, never the values of whoever was loaded before.
void LoadGroupTextFile(OptTable& table, bool useUserCopy, const QString& fileName, int group, const char* routine,
                       const std::function<void(int32_t version)>& apply, const QString& path = QString());
// Saves the group as one escaped text after the header; a failure is reported under
// the routine's name. A user's file that could not be read is left as it is.
void SaveGroupTextFile(const OptTable& table, bool useUserCopy, const QString& fileName, int group,
                       const char* routine);
