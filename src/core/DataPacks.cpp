#include "core/DataPacks.h"

#include "core/ControlHelpers.h"
#include "core/LocText.h"
#include "core/PathHelpers.h"
#include "core/SeqFile.h"
#include "mainwin/StartPaths.h"
#include "media/BigEndian.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int kHeadSize = 32;
constexpr int kEntryFixed = 32;
constexpr int32_t kMaxEntries = 512;

// A problem with the pack: it is refused whole.
struct BadPack {};

int32_t NumberAt(const QByteArray& pack, qint64 offset) {
    if (offset < 0 || offset + 4 > pack.size()) throw BadPack{};
    try {
        return Str4ToLongBE(DecodeCp1252(pack.constData() + offset, 4));
    } catch (const RunTimeError&) {
        throw BadPack{};  // 2^31 or more
    }
}

// One entry as it will be written.
struct Planned {
    QString target;  // file-system path
    qint64 start;    // offset of the first byte
    qint64 length;
};

// The file-system path of a name inside the program folder; refuses names that
// are absolute, hold a drive, "..", or lead out of the folder through a link.
QString SafeTarget(const QString& name) {
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains('*') || name.contains(':')) throw BadPack{};
    QString rel = name;
    rel.replace('\\', '/');
    if (rel.startsWith('/')) throw BadPack{};
    const QStringList parts = rel.split('/');
    for (const QString& p : parts)
        if (p.isEmpty() || p == QLatin1String("..") || p == QLatin1String(".")) throw BadPack{};
    const QString root = QFileInfo(ToFsPath(gPrgPath)).canonicalFilePath();
    if (root.isEmpty()) throw BadPack{};
    const QString target = ToFsPath(gPrgPath + rel);
    // The deepest folder of the target that exists must lie in the program folder.
    QFileInfo probe(QFileInfo(target).absolutePath());
    while (!probe.exists() && probe.absoluteFilePath() != probe.absolutePath()) probe = QFileInfo(probe.absolutePath());
    const QString existing = probe.canonicalFilePath();
    if (existing != root && !existing.startsWith(root + '/')) throw BadPack{};
    const QFileInfo t(target);
    if (t.isSymLink() || t.isDir()) throw BadPack{};
    return target;
}

// True when the existing target is to be replaced by an entry of that minimum version.
bool MustReplace(const QString& target, int32_t minVersion) {
    if (minVersion == 0) return false;
    int32_t format = 0, version = 0;
    try {
        SeqReader in;
        in.Open(target);
        in.Header(format, version);
    } catch (const RunTimeError&) {
        throw BadPack{};  // not a settings file with a readable header
    }
    return version < minVersion;
}

QList<Planned> PlanPack(const QByteArray& pack) {
    const qint64 len = pack.size();
    if (len < kHeadSize) throw BadPack{};
    const int32_t count = NumberAt(pack, 12);
    const int32_t dirStart = NumberAt(pack, 16);
    const int32_t dirEnd = NumberAt(pack, 20);
    const int32_t entrySize = NumberAt(pack, 24);
    if (count < 1 || count > kMaxEntries || dirStart < 1 || dirEnd > len || entrySize < kEntryFixed) throw BadPack{};
    if (qint64(dirEnd) - dirStart + 1 != qint64(count) * entrySize) throw BadPack{};

    QList<Planned> plan;
    for (int32_t i = 0; i < count; ++i) {
        const qint64 at = qint64(dirStart) - 1 + qint64(i) * entrySize;
        const int32_t minVersion = NumberAt(pack, at);
        const int32_t dataStart = NumberAt(pack, at + 4);
        const int32_t dataEnd = NumberAt(pack, at + 8);
        const int32_t nameLen = NumberAt(pack, at + 12);
        if (nameLen < 1 || kEntryFixed + qint64(nameLen) > entrySize) throw BadPack{};
        if (dataStart > len || dataEnd > len) throw BadPack{};
        const bool empty = dataEnd < dataStart;
        if (!empty && dataStart < 1) throw BadPack{};
        const QString name = DecodeCp1252(pack.constData() + at + kEntryFixed, nameLen);
        const QString target = SafeTarget(name);
        if (QFileInfo::exists(target) && !MustReplace(target, minVersion)) continue;
        plan.append({target, empty ? 0 : qint64(dataStart) - 1, empty ? 0 : qint64(dataEnd) - dataStart + 1});
    }
    return plan;
}

// Writes one file beside its target and renames it over the target.
bool WriteTarget(const QByteArray& pack, const Planned& p) {
    QDir().mkpath(QFileInfo(p.target).absolutePath());
    QSaveFile out(p.target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(pack.constData() + p.start, p.length) != p.length) return false;
    return out.commit();
}

void ReportPackFailure() {
    SetMouseNormal();
    MsgBox(LocText(QStringLiteral("Fehler in modMain.InstallDataPackUnpack!")), vbOKOnly);
}

void PutNumber(QByteArray& out, qint64 offset, int32_t value) {
    out[offset] = char((value >> 24) & 0xFF);
    out[offset + 1] = char((value >> 16) & 0xFF);
    out[offset + 2] = char((value >> 8) & 0xFF);
    out[offset + 3] = char(value & 0xFF);
}

}  // namespace

QStringList DataPackNames() {
    return {QStringLiteral("DemoPackDat-A"), QStringLiteral("DemoPackVoc-A"), QStringLiteral("DemoPackVocCD-A"),
            QStringLiteral("DemoPackVocWeb-A"), QStringLiteral("DemoPackDic-A"), QStringLiteral("DataPackMid")};
}

void InstallDataPacks() {
    for (const QString& name : DataPackNames()) InstallDataPackUnpack(gDataPath + name + QStringLiteral(".dat"));
}

void InstallDataPackUnpack(const QString& path) {
    if (!FileExists(path)) return;
    SetMouseBusy();
    const QString fsPath = ToFsPath(path);
    QByteArray pack;
    {
        QFile in(fsPath);
        if (!in.open(QIODevice::ReadOnly)) return ReportPackFailure();
        pack = in.readAll();
        if (pack.size() != in.size()) return ReportPackFailure();
    }
    QList<Planned> plan;
    try {
        plan = PlanPack(pack);
    } catch (const BadPack&) {
        return ReportPackFailure();
    }
    for (const Planned& p : plan)
        if (!WriteTarget(pack, p)) return ReportPackFailure();
    KillFile(path);
    SetMouseNormal();
}

QByteArray BuildDataPack(const QList<DataPackItem>& items) {
    QList<QByteArray> names;
    int32_t longest = 1;
    for (const DataPackItem& item : items) {
        names.append(EncodeCp1252(item.name));
        longest = std::max<int32_t>(longest, int32_t(names.last().size()));
    }
    const int32_t count = int32_t(items.size());
    const int32_t entrySize = kEntryFixed + longest;
    const int32_t dirStart = kHeadSize + 1;
    const int32_t dirEnd = dirStart + count * entrySize - 1;
    QByteArray out(dirEnd, '\0');
    out.replace(0, 4, "GPAK");
    PutNumber(out, 4, count);  // the number of files again, for a reader's own check
    PutNumber(out, 12, count);
    PutNumber(out, 16, dirStart);
    PutNumber(out, 20, dirEnd);
    PutNumber(out, 24, entrySize);
    for (int32_t i = 0; i < count; ++i) {
        const DataPackItem& item = items[i];
        const qint64 at = qint64(dirStart) - 1 + qint64(i) * entrySize;
        // An empty file is written as data end one below data start.
        const int32_t dataStart = item.data.isEmpty() ? 1 : int32_t(out.size()) + 1;
        out.append(item.data);
        PutNumber(out, at, item.minVersion);
        PutNumber(out, at + 4, dataStart);
        PutNumber(out, at + 8, dataStart + int32_t(item.data.size()) - 1);
        PutNumber(out, at + 12, int32_t(names[i].size()));
        out.replace(at + kEntryFixed, names[i].size(), names[i]);
    }
    PutNumber(out, 8, int32_t(out.size()));  // the pack's length
    return out;
}
