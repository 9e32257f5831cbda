#include "render/styleedit/StyleModes.h"

#include "core/files/PathHelpers.h"
#include "core/settings/UserRec.h"
#include "platform/FsPath.h"
#include "render/styleedit/StyleShortcut.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "platform/WorkFileName.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kInUse = QStringLiteral("Styles");
const QString kPublic = QStringLiteral("Styles-Public");
const QString kPrivate = QStringLiteral("Styles-Private");

QString VocFilePath(const OpenVocFile& file) { return JoinPath(file.File.Folder, file.File.Name + kVocExt); }

// The Temp folder holds fixed names; only its owner may list or read it, so that
// nobody else can read the copies or place a file under one of the names.
void KeepTempPrivate(const QString& tempPath) {
    if (tempPath.isEmpty()) return;
    if (!DirExists(tempPath)) CreateFolderPath(tempPath, false);
    const QByteArray native = QFile::encodeName(ToFsPath(tempPath));
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
        ::chmod(native.constData(), 0700);
}
}  // namespace

QString StyleWorkPath(const UserRec& user, const QString& name) {
    KeepTempPrivate(user.TempPath);
    return TempWorkFileName(user.TempPath, name);
}

QString PersonalStylePath(const UserRec& user, const OptTable& fileOpts) {
    const QString id = fileOpts.Str(Opt_FileId);
    if (!IsValidFileId(id) || user.TrainingPath.isEmpty()) return QString();
    return user.TrainingPath + id + QStringLiteral(".sty");
}

void PrepareStyleWorkFiles(const UserRec& user, OpenVocFile& file, StyleTable& table) {
    SaveStyles(StyleWorkPath(user, kInUse), table);
    const QString personal = PersonalStylePath(user, file.Opts());
    if (!personal.isEmpty() && FileExists(personal)) SaveStyles(StyleWorkPath(user, kPrivate), table);
    else KillFile(StyleWorkPath(user, kPrivate));
    if (file.Db.IsOpen()) LoadStylesFromDB(file.Db, VocFilePath(file), table);
    SaveStyles(StyleWorkPath(user, kPublic), table);
}

bool HasPrivateWorkCopy(const UserRec& user) { return FileExists(StyleWorkPath(user, kPrivate)); }

void LoadModeStyles(const UserRec& user, StyleTable& table, int mode) {
    LoadStyles(StyleWorkPath(user, kPublic), false, table);
    if (mode == 1 && HasPrivateWorkCopy(user)) LoadStyles(StyleWorkPath(user, kPrivate), true, table);
}

void SaveModeTemp(const UserRec& user, StyleTable& table, int mode, const StyleChangeMarks& changed) {
    if (mode == 1 && !changed[1]) return;
    SaveStyles(StyleWorkPath(user, mode == 1 ? kPrivate : kPublic), table);
}

void StyleEditCommit(const UserRec& user, OpenVocFile& file, Selection& selection, StyleTable& table, int mode,
                     const StyleChangeMarks& changed) {
    SaveModeTemp(user, table, mode, changed);
    LoadStyles(StyleWorkPath(user, kPublic), false, table);
    if (changed[0] && !file.File.Name.isEmpty()) {
        const QString path = VocFilePath(file);
        CloseVocDB(true, file);
        const int16_t r = OpenVocDB(file, path, true, selection);
        if (r == kOpenOk) SaveStylesToDB(file.Db, path, table);
        if (r != kOpenNoWorkspace) CloseVocDB(true, file);
        file.Result = OpenVocDB(file, path, false, selection);
    }
    if (HasPrivateWorkCopy(user)) {
        LoadStyles(StyleWorkPath(user, kPrivate), true, table);
        const QString personal = PersonalStylePath(user, file.Opts());
        if (!personal.isEmpty()) SavePersonalStyles(personal, table);
    }
    CheckBackStyles(table);
}

void StyleEditRestore(const UserRec& user, StyleTable& table) {
    LoadStyles(StyleWorkPath(user, kInUse), false, table);
    CheckBackStyles(table);
}

namespace {
// Gives the style of that name and old shortcut the new one in a work copy, so
// that the copy agrees with the file after a replacement.
void RenameShortcutInCopy(const UserRec& user, const QString& name, const QString& styleName, const QString& oldCut,
                          const QString& newCut) {
    const QString path = StyleWorkPath(user, name);
    if (!FileExists(path)) return;
    // The copy is read into a table of its own: the styles in use stay as they are.
    StyleTable copy;
    LoadStyles(path, false, copy);
    for (int32_t s = 1; s < copy.Add1 && s <= copy.Count; ++s) {
        if (copy.Styles[size_t(s)].Shortcut == oldCut && copy.Styles[size_t(s)].StyleName == styleName) {
            copy.Styles[size_t(s)].Shortcut = newCut;
            SaveStyles(path, copy);
            break;
        }
    }
}
}  // namespace

int16_t ReplaceShortcutInFile(const UserRec& user, OpenVocFile& file, Selection& selection, StyleTable& table,
                              StyleChangeMarks& changed, int32_t style, const QString& oldCut, const QString& newCut) {
    if (file.File.Name.isEmpty() || style < 1 || style > table.Count) return kOpenFailed;
    const QString path = VocFilePath(file);
    CloseVocDB(true, file);
    const int16_t r = OpenVocDB(file, path, true, selection);
    file.Result = r;
    if (r == kOpenWriteRefused) return r;
    if (r != kOpenOk) return r;
    StyleRec& rec = table.Styles[size_t(style)];
    const QString oldOfStyle = rec.Shortcut;
    rec.Shortcut = newCut;
    table.Shortcuts = GetStyShortcuts(table);
    if (!ChangeShortcut(file.Db, table, path, file.Opts().Str(Opt_LangName1), file.Opts().Str(Opt_LangName2), oldCut,
                        newCut)) {
        // Nothing was stored: the style keeps its shortcut, as file and entries do.
        rec.Shortcut = oldOfStyle;
        table.Shortcuts = GetStyShortcuts(table);
    } else {
        SaveStyles(StyleWorkPath(user, kPublic), table);
        const QString styleName = rec.StyleName;  // a copy: the table is reloaded below
        RenameShortcutInCopy(user, kInUse, styleName, oldCut, newCut);
        RenameShortcutInCopy(user, kPrivate, styleName, oldCut, newCut);
        changed[0] = false;
    }
    CloseVocDB(true, file);
    file.Result = OpenVocDB(file, path, false, selection);
    return file.Result == kOpenFailed || file.Result == kOpenNoWorkspace ? file.Result : kOpenOk;
}

bool EntriesUseShortcutInOpenFile(OpenVocFile& file, const QString& shortcut) {
    return EntriesUseShortcut(file.Db, file.Opts().Str(Opt_LangName1), file.Opts().Str(Opt_LangName2), shortcut);
}
