// The settings files of one option group as one escaped text (OptWin.dat,
// OptTrain-A.dat): only a whole file is read, and a user's file that could not be
// read is never written over.
#include "core/settings/SettingsFileDetail.h"

#include "core/settings/OptStore.h"
#include "core/settings/OptStoreDetail.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <QHash>

namespace {

// The user's files that could not be read, by file name: their paths and what they
// held. Such a file stays as it is until a load reads it whole again.
struct KeptFile {
    QString path;
    QByteArray bytes;
};
QHash<QString, KeptFile>& KeptUnread() {
    static QHash<QString, KeptFile> kept;
    return kept;
}

// Reads a whole file: "format,version", a line end, the escaped text in quotes and
// at most a line end after it (what follows character 26 is no data). Raises error
// 62 for a file cut short (empty, without its closing quote) and 13 for one whose
// bytes are not of this form or whose text is no whole group.
QString ReadWholeGroupText(const QString& fsPath, int group, int32_t& version, QByteArray& bytes) {
    FileRefusal why = FileRefusal::None;
    if (!ReadPlainFile(fsPath, kMaxSettingsFileSize, bytes, &why))
        RaiseError(why == FileRefusal::Missing ? errFileNotFound : errPathFileAccess, fsPath);
    if (const qsizetype end = bytes.indexOf(char(26)); end >= 0) bytes.truncate(end);
    const qsizetype comma = bytes.indexOf(','), quote = bytes.indexOf('"');
    if (quote < 0 || comma < 0 || comma > quote) RaiseError(errInputPastEnd, fsPath);
    const QByteArray head = bytes.left(quote);
    if (!head.endsWith('\n')) RaiseError(errTypeMismatch, fsPath);
    bool formatOk = false, versionOk = false;
    const int32_t format = head.left(comma).toInt(&formatOk);
    version = head.mid(comma + 1).trimmed().toInt(&versionOk);
    if (!formatOk || !versionOk || format != kFileFormat || version < kFileFormat || version > kFileVersion)
        RaiseError(errTypeMismatch, fsPath);
    const qsizetype close = bytes.indexOf('"', quote + 1);
    if (close < 0) RaiseError(errInputPastEnd, fsPath);
    const QByteArray tail = bytes.mid(close + 1);
    if (!tail.isEmpty() && tail != "\r\n" && tail != "\n") RaiseError(errTypeMismatch, fsPath);
    const QString text = DecodeDatText(DecodeCp1252(bytes.constData() + quote + 1, close - quote - 1));
    if (!GroupTextIsWhole(group, text)) RaiseError(errTypeMismatch, fsPath);
    gFileFormat = format;
    gFileVersion = version;
    return text;
}

// Reads the file into the group; the failure's number, or 0. bytes: what the file
// held, as far as it could be read.
int32_t LoadWhole(const QString& file, int group, void (*apply)(int32_t), QByteArray& bytes) {
    try {
        int32_t version = 0;
        const QString text = ReadWholeGroupText(ToFsPath(file), group, version, bytes);
        StrToGroup(group, text);
        apply(version);
        return 0;
    } catch (const RunTimeError& e) {
        return e.number();
    }
}

}  // namespace

bool KeepUnreadUserFile(const QString& fileName, const QString& path, const QByteArray& bytes) {
    const KeptFile before = KeptUnread().value(fileName);
    KeptUnread().insert(fileName, {path, bytes});
    return before.path != path || before.bytes != bytes;
}

void ForgetUnreadUserFile(const QString& fileName) { KeptUnread().remove(fileName); }

bool IsKeptUnreadUserFile(const QString& fileName, const QString& path) {
    return KeptUnread().value(fileName).path == path;
}

void ReportUnreadableUserFile(const QString& file) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Ihre Einstellungen in \"~1\" sind beschädigt oder können nicht gelesen "
                                            "werden. Es gelten die Vorgaben. Die Datei bleibt unverändert und wird "
                                            "nicht überschrieben: Einstellungen, die Sie jetzt ändern, werden nicht "
                                            "gespeichert.")),
                     {file}),
           vbExclamation + vbOKOnly, LocText(QStringLiteral("Fehler§xm1020§")));
}

void LoadGroupTextFile(bool useUserCopy, const QString& fileName, int group, const char* routine,
                       void (*apply)(int32_t version), const QString& path) {
    const QString file = path.isEmpty() ? SettingsLoadPath(useUserCopy, fileName) : path;
    const bool forUser = useUserCopy && path.isEmpty();
    const bool usersOwn = forUser && !gUser.DefPath.isEmpty() && file == gUser.DefPath + fileName;
    QByteArray bytes;
    const int32_t failure = LoadWhole(file, group, apply, bytes);
    if (forUser && (failure == 0 || !usersOwn)) ForgetUnreadUserFile(fileName);
    if (failure == 0) return;
    if (!usersOwn) {
        ReportError(0, failure, routine, file);
        // A user without a file of his own gets no values of whoever was loaded before.
        if (forUser) GroupReset(group);
        return;
    }
    if (KeepUnreadUserFile(fileName, file, bytes)) ReportUnreadableUserFile(file);
    // The user's defaults are those of the program; an unreadable default file was
    // reported at the start.
    QByteArray defaults;
    if (LoadWhole(SettingsLoadPath(false, fileName), group, apply, defaults) != 0) GroupReset(group);
}

void SaveGroupTextFile(bool useUserCopy, const QString& fileName, int group, const char* routine) {
    QString file = SettingsSavePathForReport(useUserCopy, fileName);
    try {
        file = GetSettingsSaveFolder(useUserCopy) + fileName;
        if (useUserCopy && IsKeptUnreadUserFile(fileName, file)) return;
        const QString text = GroupToStr(group);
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
