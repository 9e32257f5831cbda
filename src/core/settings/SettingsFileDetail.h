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

// Reads a settings file that holds one escaped text after its header. A failure
// is reported under the routine's name and gives false; gFileVersion then tells
// the version of the file that was read.
inline bool ReadSettingsText(const QString& file, const char* routine, QString& text) {
    try {
        SeqReader in;
        in.Open(ToFsPath(file));
        in.Header();
        text = DecodeDatText(in.Str());
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), routine, file);
        return false;
    }
}

// Saves one escaped text after the header; a failure is reported under the
// routine's name.
inline void SaveSettingsText(bool useUserCopy, const QString& fileName, const char* routine,
                             const QString& text) {
    QString file = SettingsSavePathForReport(useUserCopy, fileName);
    try {
        file = GetSettingsSaveFolder(useUserCopy) + fileName;
        SeqWriter out;
        out.Open(ToFsPath(file));
        out.Header();
        out.Str(EncodeDatText(text));
        out.EndRecord();
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), routine, file);
    }
}
