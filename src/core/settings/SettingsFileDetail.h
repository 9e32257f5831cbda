#pragma once
// Helpers shared by the loaders and savers of the settings files.
#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UserRec.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QString>

// The path a settings file is read from.
inline QString SettingsLoadPath(bool useUserCopy, const QString& fileName) {
    return GetSettingsFolder(useUserCopy, fileName) + fileName;
}

// The path a settings file is saved to, for a failure report even when the
// folder could not be chosen (no user signed in).
inline QString SettingsSavePathForReport(bool useUserCopy, const QString& fileName) {
    return (useUserCopy ? gUser.DefPath : gDefPath) + fileName;
}

// A user's own settings file that could not be read whole is kept as it is until a
// load reads it whole again: no save writes over it. Keeps the file (its name, the
// path it was read from and what it held) and says whether this damage is new, so
// that loading the same damage again (a dialog cancelled) names it only once.
bool KeepUnreadUserFile(const QString& fileName, const QString& path, const QByteArray& bytes);
// Forgets the kept file of that name: it was read whole.
void ForgetUnreadUserFile(const QString& fileName);
// True when the file at path is a kept one and must not be saved over.
bool IsKeptUnreadUserFile(const QString& fileName, const QString& path);
// Tells the user that his settings in the file are damaged, that the defaults hold
// and that the file stays as it is.
void ReportUnreadableUserFile(const QString& file);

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
void LoadGroupTextFile(bool useUserCopy, const QString& fileName, int group, const char* routine,
                       void (*apply)(int32_t version), const QString& path = QString());
// Saves the group as one escaped text after the header; a failure is reported under
// the routine's name. A user's file that could not be read is left as it is.
void SaveGroupTextFile(bool useUserCopy, const QString& fileName, int group, const char* routine);
