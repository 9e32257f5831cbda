// The rule for reading a settings file: whole into a fresh value or not at all,
// the user's damaged copy replaced by the program's file, named once and never
// written over until it reads whole again.
#include "core/settings/SettingsFileDetail.h"

#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"

#include <QHash>

#include <new>

namespace {

// The files that could not be read whole, by the user's or the program's file
// name: their paths and what they held. Such a file stays as it is until a load
// reads it whole again.
struct KeptFile {
    QString path;
    QByteArray bytes;
};
QHash<QString, KeptFile>& KeptUnread() {
    static QHash<QString, KeptFile> kept;
    return kept;
}

QString KeptKey(bool usersFile, const QString& fileName) {
    return (usersFile ? QStringLiteral("user/") : QStringLiteral("program/")) + fileName;
}

// The key of a user's file read by its path.
QString KeptPathKey(const QString& path) { return QStringLiteral("path/") + path; }

// Keeps the file and says whether this damage is new, so that loading the same
// damage again (a dialog cancelled, the next sign-in of the same user) names it
// only once.
bool Keep(const QString& key, const QString& path, const QByteArray& bytes) {
    const KeptFile before = KeptUnread().value(key);
    KeptUnread().insert(key, {path, bytes});
    return before.path != path || before.bytes != bytes;
}

// Tells the user that his settings in the file are damaged, that the defaults hold
// and that the file stays as it is.
void ReportUnreadableUserFile(const QString& file) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Ihre Einstellungen in \"~1\" sind beschädigt oder können nicht gelesen "
                                            "werden. Es gelten die Vorgaben. Die Datei bleibt unverändert und wird "
                                            "nicht überschrieben: Einstellungen, die Sie jetzt ändern, werden nicht "
                                            "gespeichert.")),
                     {file}),
           vbExclamation + vbOKOnly, LocText(QStringLiteral("Fehler§xm1020§")));
}

// Tells the user that the settings he saved in the file are damaged, that nothing
// of them was loaded and that the file stays as it is until he saves over it.
void ReportUnreadableSavedSettings(const QString& file) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Die Einstellungen in \"~1\" sind beschädigt oder können nicht gelesen "
                                            "werden und wurden nicht geladen. Die Datei bleibt unverändert, bis Sie "
                                            "Einstellungen unter ihrem Namen speichern.")),
                     {file}),
           vbExclamation + vbOKOnly, LocText(QStringLiteral("Fehler§xm1020§")));
}

// Reads the file at path whole through read; the failure's number, or 0. bytes:
// what the file held, as far as it could be read.
int32_t ReadWhole(const QString& path, const SettingsReader& read, QByteArray& bytes) {
    try {
        const QString fsPath = ToFsPath(path);
        FileRefusal why = FileRefusal::None;
        if (!ReadPlainFile(fsPath, kMaxSettingsFileSize, bytes, &why))
            RaiseError(why == FileRefusal::Missing ? errFileNotFound : errPathFileAccess, path);
        read(bytes, path);
        return 0;
    } catch (const RunTimeError& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return errOutOfMemory;
    }
}

// True when anything stands at the path: a file, a folder, a pipe, a link.
bool SomethingAt(const QString& path) {
    try {
        return PathEntryExists(ToFsPath(path));
    } catch (const RunTimeError&) {
        return false;  // a path that cannot be named in the file system holds nothing
    }
}

// The file ReadSettingsWhole reads for fileName, and whether it is the user's own.
QString FileToRead(bool useUserCopy, const QString& fileName, const QString& path, bool* usersOwn) {
    const bool forUser = useUserCopy && path.isEmpty();
    const QString usersFolder = SignedInSettingsFolder();
    const bool signedIn = !usersFolder.isEmpty();
    QString file = path.isEmpty() ? SettingsLoadPath(useUserCopy, fileName) : path;
    // Whatever stands in the place of the user's copy is his: a folder or a pipe
    // there is named as a damaged file is, not passed over for the program's file.
    const QString usersPath = signedIn ? usersFolder + fileName : QString();
    if (forUser && signedIn && file != usersPath && SomethingAt(usersPath)) file = usersPath;
    *usersOwn = forUser && signedIn && file == usersPath;
    return file;
}

}  // namespace

bool SettingsFileMissing(bool useUserCopy, const QString& fileName) {
    bool usersOwn = false;
    return !SomethingAt(FileToRead(useUserCopy, fileName, QString(), &usersOwn));
}

SettingsTaken ReadSettingsWhole(bool useUserCopy, const QString& fileName, const char* routine,
                                const SettingsReader& read, const QString& path, bool report) {
    const bool forUser = useUserCopy && path.isEmpty();
    bool usersOwn = false;
    const QString file = FileToRead(useUserCopy, fileName, path, &usersOwn);
    const QString key = KeptKey(usersOwn, fileName);

    QByteArray bytes;
    const int32_t failure = ReadWhole(file, read, bytes);
    if (failure == 0) {
        KeptUnread().remove(key);
        // A user whose copy read whole, or who has none, has no damaged copy kept.
        if (forUser) KeptUnread().remove(KeptKey(true, fileName));
        return SettingsTaken::File;
    }
    if (!usersOwn) {
        if (forUser) KeptUnread().remove(KeptKey(true, fileName));
        // A missing program's file is no damaged one: a save may make it. A file
        // read by its path alone is no settings file of the program's folder.
        if (path.isEmpty() && SomethingAt(file)) Keep(key, file, bytes);
        if (report) ReportError(0, failure, routine, file);
        return SettingsTaken::Nothing;
    }
    if (Keep(key, file, bytes)) ReportUnreadableUserFile(file);
    // The user's defaults are the program's; an unreadable program's file was
    // reported at the start.
    QByteArray defaults;
    return ReadWhole(SettingsLoadPath(false, fileName), read, defaults) == 0 ? SettingsTaken::Defaults
                                                                             : SettingsTaken::Nothing;
}

bool IsKeptUnreadSettingsFile(bool useUserCopy, const QString& fileName, const QString& path) {
    const auto kept = KeptUnread().constFind(KeptKey(useUserCopy, fileName));
    return kept != KeptUnread().constEnd() && kept->path == path;
}

bool ReadUsersFileWhole(const QString& path, const SettingsReader& read, UsersFileWriter writer) {
    const QString key = KeptPathKey(path);
    if (!SomethingAt(path)) {
        KeptUnread().remove(key);
        return false;
    }
    QByteArray bytes;
    if (ReadWhole(path, read, bytes) == 0) {
        KeptUnread().remove(key);
        return true;
    }
    if (writer == UsersFileWriter::User) {
        // Only the user's own save writes it: nothing is to be held off, and a load he
        // asked for is answered every time.
        ReportUnreadableSavedSettings(path);
        return false;
    }
    if (Keep(key, path, bytes)) ReportUnreadableUserFile(path);
    return false;
}

bool IsKeptUnreadUsersFile(const QString& path) { return KeptUnread().contains(KeptPathKey(path)); }
