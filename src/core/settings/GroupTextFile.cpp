// The settings files of one option group as one escaped text (OptWin.dat,
// OptTrain-A.dat), read and kept by the rule of every settings file
// (ReadSettingsWhole).
#include "core/settings/SettingsFileDetail.h"

#include "core/settings/OptStore.h"
#include "core/settings/OptStoreDetail.h"
#include "platform/Win1252.h"

namespace {

// Reads a whole file: "format,version", a line end, the escaped text in quotes and
// at most a line end after it (what follows character 26 is no data). Raises error
// 62 for a file cut short (empty, without its closing quote) and 13 for one whose
// bytes are not of this form or whose text is no whole group.
QString ReadWholeGroupText(QByteArray bytes, const QString& fsPath, int group, int32_t& version) {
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
    return text;
}

}  // namespace

void LoadGroupTextFile(OptTable& table, bool useUserCopy, const QString& fileName, int group, const char* routine,
                       const std::function<void(int32_t version)>& apply, const QString& path) {
    QString text;
    int32_t version = 0;
    const SettingsTaken taken = ReadSettingsWhole(
        useUserCopy, fileName, routine,
        [&](const QByteArray& bytes, const QString& file) { text = ReadWholeGroupText(bytes, file, group, version); },
        path);
    if (taken != SettingsTaken::Nothing) {
        StrToGroup(table, group, text);
        apply(version);
    } else if (useUserCopy && path.isEmpty()) {
        // A user gets no values of whoever was loaded before.
        GroupReset(table, group);
    }
}

void SaveGroupTextFile(const OptTable& table, bool useUserCopy, const QString& fileName, int group,
                       const char* routine) {
    QString file = SettingsSavePathForReport(useUserCopy, fileName);
    try {
        file = GetSettingsSaveFolder(useUserCopy) + fileName;
        if (IsKeptUnreadSettingsFile(useUserCopy, fileName, file)) return;
        const QString text = GroupToStr(table, group);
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
