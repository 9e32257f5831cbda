#include "core/settings/SettingsFiles.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

namespace {

const QChar kEscape = QChar(0xFF);  // character 255 of Windows-1252

// The escaped characters in the order of their digits "0" to "3".
const QChar kEscaped[4] = {QChar(0), QChar(0xFF), QChar(26), QChar(34)};

}  // namespace

QString EncodeDatText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        int digit = -1;
        for (int i = 0; i < 4; ++i)
            if (c == kEscaped[i]) digit = i;
        if (digit < 0) {
            out += c;
        } else {
            out += kEscape;
            out += QChar('0' + digit);
        }
    }
    return out;
}

QString DecodeDatText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kEscape) {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) break;  // an escape at the very end is dropped
        const char16_t d = text[i].unicode();
        if (d >= '0' && d <= '3') out += kEscaped[d - '0'];
    }
    return out;
}

namespace {

// The signed-in user, whose Def folder holds his own copies of the settings files.
// The rule of the settings files asks the session here and nowhere else: the
// loaders and savers of every settings file (options, systems, styles, printer,
// templates, music) reach it through the rule.
const UserRec& SignedInUser() { return CurrentSession().User; }

}  // namespace

QString SignedInSettingsFolder() {
    const UserRec& user = SignedInUser();
    return user.ShortName.isEmpty() || user.DefPath.isEmpty() ? QString() : user.DefPath;
}

QString GetSettingsFolder(bool useUserCopy, const QString& fileName) {
    const QString usersFolder = SignedInSettingsFolder();
    if (!useUserCopy || usersFolder.isEmpty()) return Program().Paths.Def;
    // Looked up as every settings file is opened: without regard to case.
    return FileExists(usersFolder + fileName) ? usersFolder : Program().Paths.Def;
}

QString GetSettingsSaveFolder(bool useUserCopy) {
    if (!useUserCopy) return Program().Paths.Def;
    const QString usersFolder = SignedInSettingsFolder();
    if (usersFolder.isEmpty()) RaiseError(errPathNotFound, "no user is signed in");
    // A folder that cannot be made shows up as error 76 when the file is opened.
    CreateFolderPath(usersFolder, false);
    return usersFolder;
}

QString SettingsSavePathForReport(bool useUserCopy, const QString& fileName) {
    return (useUserCopy ? SignedInUser().DefPath : Program().Paths.Def) + fileName;
}
