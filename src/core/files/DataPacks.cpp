#include "core/files/DataPacks.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/text/BigEndian.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHeadSize = 32;
constexpr int kEntryFixed = 32;
constexpr int32_t kMaxEntries = 512;
// No name a pack carries comes near this length; it bounds the directory read.
constexpr int32_t kMaxNameLength = 4096;
constexpr qint64 kCopyPiece = 65536;
// The work folders of unpacking, inside the program folder so that the finished
// files are moved into place by a rename.
// The base of the work folders' names: ".DataPack.XXXXXX" and the program's mark.
const QString kWorkBase = QStringLiteral("DataPack");
constexpr int kWorkFolderTries = 100;  // fresh names tried for a work folder
// A refused pack is renamed so: it stays for a look, but is not tried at every start.
const QString kRefusedSuffix = QStringLiteral(".abgelehnt");

// A problem with the pack's content: it is refused whole.
struct BadPack {};
// A failure while reading the pack or writing a file: the pack stays to be tried again.
struct UnpackFailure {};

// The pack file, opened once and read by ranges.
class PackFile {
public:
    explicit PackFile(const QString& fsPath) {
        fd_ = OpenRegularFile(fsPath, std::numeric_limits<qint64>::max(), nullptr, &size_);
    }
    ~PackFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    qint64 size() const { return size_; }
    // The bytes [offset, offset + length) of the pack; refuses a range outside it.
    QByteArray Range(qint64 offset, qint64 length) const {
        if (offset < 0 || length < 0 || offset + length > size_) throw BadPack{};
        QByteArray out(qsizetype(length), Qt::Uninitialized);
        if (!ReadFileRange(fd_, offset, length, out.data())) throw UnpackFailure{};
        return out;
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    qint64 size_ = 0;
};

int32_t NumberIn(const QByteArray& bytes, qint64 offset) {
    if (offset < 0 || offset + 4 > bytes.size()) throw BadPack{};
    try {
        return Str4ToLongBE(DecodeCp1252(bytes.constData() + offset, 4));
    } catch (const RunTimeError&) {
        throw BadPack{};  // 2^31 or more
    }
}

// One entry as it will be written.
struct Planned {
    QString target;  // file-system path
    qint64 start;    // offset of the first byte in the pack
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
    // The program's work names (the work folders of unpacking among them) are no target.
    if (ParseWorkFileName(parts.first())) throw BadPack{};
    const QString root = QFileInfo(ToFsPath(Program().Paths.Prg)).canonicalFilePath();
    if (root.isEmpty()) throw BadPack{};
    const QString target = ToFsPath(Program().Paths.Prg + rel);
    // The deepest folder of the target that exists must lie in the program folder.
    QFileInfo probe(QFileInfo(target).absolutePath());
    while (!probe.exists() && probe.absoluteFilePath() != probe.absolutePath()) probe = QFileInfo(probe.absolutePath());
    const QString existing = probe.canonicalFilePath();
    if (existing != root && !existing.startsWith(root + '/')) throw BadPack{};
    const QFileInfo t(target);
    if (t.isSymLink() || t.isDir() || (t.exists() && !t.isFile())) throw BadPack{};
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

// Checks the head and every entry and plans the files to write. The data ranges of
// the entries lie behind the directory, inside the file, and never overlap: every
// byte of the pack is written at most once, so what a pack writes never exceeds
// its own size.
QList<Planned> PlanPack(const PackFile& pack) {
    const qint64 len = pack.size();
    if (len < kHeadSize) throw BadPack{};
    const QByteArray head = pack.Range(0, kHeadSize);
    const int32_t count = NumberIn(head, 12);
    const int32_t dirStart = NumberIn(head, 16);
    const int32_t dirEnd = NumberIn(head, 20);
    const int32_t entrySize = NumberIn(head, 24);
    if (count < 1 || count > kMaxEntries || dirStart <= kHeadSize || dirEnd > len || entrySize < kEntryFixed ||
        entrySize > kEntryFixed + kMaxNameLength)
        throw BadPack{};
    if (qint64(dirEnd) - dirStart + 1 != qint64(count) * entrySize) throw BadPack{};
    const QByteArray dir = pack.Range(qint64(dirStart) - 1, qint64(count) * entrySize);

    struct Range {
        qint64 start, end;  // offsets, end exclusive
    };
    QList<Range> ranges;
    QList<Planned> plan;
    QStringList targets;
    for (int32_t i = 0; i < count; ++i) {
        const qint64 at = qint64(i) * entrySize;
        const int32_t minVersion = NumberIn(dir, at);
        const int32_t dataStart = NumberIn(dir, at + 4);
        const int32_t dataEnd = NumberIn(dir, at + 8);
        const int32_t nameLen = NumberIn(dir, at + 12);
        if (nameLen < 1 || kEntryFixed + qint64(nameLen) > entrySize) throw BadPack{};
        if (dataStart > len || dataEnd > len) throw BadPack{};
        const bool empty = dataEnd < dataStart;
        if (!empty && dataStart <= dirEnd) throw BadPack{};  // data inside the head or the directory
        const QString name = DecodeCp1252(dir.constData() + at + kEntryFixed, nameLen);
        const QString target = SafeTarget(name);
        // Two entries for one file would write it twice.
        for (const QString& t : targets)
            if (t.compare(target, Qt::CaseInsensitive) == 0) throw BadPack{};
        targets.append(target);
        if (!empty) ranges.append({qint64(dataStart) - 1, qint64(dataEnd)});
        if (QFileInfo::exists(target) && !MustReplace(target, minVersion)) continue;
        plan.append({target, empty ? 0 : qint64(dataStart) - 1, empty ? 0 : qint64(dataEnd) - dataStart + 1});
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    qint64 total = 0;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        if (i > 0 && ranges[i].start < ranges[i - 1].end) throw BadPack{};  // overlapping data
        total += ranges[i].end - ranges[i].start;
    }
    if (total > len) throw BadPack{};  // cannot happen without overlap; kept as the plain bound
    return plan;
}

// Copies one entry's bytes into a new file of the work folder, piece by piece.
void WriteWorkFile(const PackFile& pack, const Planned& p, const QString& workFile) {
    QFile out(workFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw UnpackFailure{};
    QByteArray piece(qsizetype(std::min(kCopyPiece, std::max<qint64>(p.length, 1))), Qt::Uninitialized);
    for (qint64 done = 0; done < p.length;) {
        const qint64 n = std::min<qint64>(piece.size(), p.length - done);
        if (!ReadFileRange(pack.fd(), p.start + done, n, piece.data())) throw UnpackFailure{};
        if (out.write(piece.constData(), n) != n) throw UnpackFailure{};
        done += n;
    }
    if (!out.flush()) throw UnpackFailure{};
    out.close();
    if (out.error() != QFileDevice::NoError) throw UnpackFailure{};
}

// Removes what an unpacking writes into its work folder, the numbered files, and
// the folder when nothing else is left in it.
void RemoveWorkFolder(const QString& path) {
    QDir work(path);
    for (const QString& file : work.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (file == QString::number(file.toUInt())) work.remove(file);
    QDir().rmdir(path);
}

// A fresh work folder of the work name in the program folder, removed at the end.
struct WorkFolder {
    WorkFolder() {
        const QString base = QDir(ToFsPath(Program().Paths.Prg)).filePath(kWorkBase);
        for (int tries = 0; tries < kWorkFolderTries && path.isEmpty(); ++tries) {
            const QString name = NewWorkFileName(base);
            if (::mkdir(QFile::encodeName(name).constData(), 0700) == 0) path = name;
            else if (errno != EEXIST) break;
        }
    }
    ~WorkFolder() {
        if (!path.isEmpty()) RemoveWorkFolder(path);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    QString path;
};

// Writes every planned file into a work folder first; only when all are written
// are they moved into place, so a failing entry leaves no file of the pack behind.
void UnpackPlanned(const PackFile& pack, const QList<Planned>& plan) {
    if (plan.isEmpty()) return;
    const WorkFolder work;
    if (work.path.isEmpty()) throw UnpackFailure{};
    // Held while the pack is unpacked: the start of another instance leaves it.
    const FolderHold hold(work.path, FolderHold::Alone);
    QStringList workFiles;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        workFiles.append(work.path + QLatin1Char('/') + QString::number(i));
        WriteWorkFile(pack, plan[i], workFiles.last());
    }
    // Every folder first, so that a folder that cannot be made stops the pack
    // before any of its files is in place.
    for (const Planned& p : plan)
        if (!QDir().mkpath(QFileInfo(p.target).absolutePath())) throw UnpackFailure{};
    for (qsizetype i = 0; i < plan.size(); ++i)
        if (::rename(QFile::encodeName(workFiles[i]).constData(), QFile::encodeName(plan[i].target).constData()) != 0)
            throw UnpackFailure{};
}

// Work folders of an unpacking that was killed: only folders of the work name that
// no running unpacking holds, and in them only the numbered files the unpacking
// writes; a folder that holds anything else stays with it.
void ClearStaleWorkFolders() {
    const QDir prg(ToFsPath(Program().Paths.Prg));
    for (const QString& name : prg.entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        WorkFileParts parts;
        if (!ParseWorkFileName(name, &parts) || parts.kind != WorkFileParts::Job || parts.target != kWorkBase) continue;
        const FolderHold hold(prg.filePath(name), FolderHold::Alone);
        if (hold.Held()) RemoveWorkFolder(prg.filePath(name));
    }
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
    return {QStringLiteral("DemoPackDat-A"),    QStringLiteral("DemoPackVoc-A"), QStringLiteral("DemoPackVocCD-A"),
            QStringLiteral("DemoPackVocWeb-A"), QStringLiteral("DemoPackDic-A"), QStringLiteral("DataPackMid")};
}

void InstallDataPacks() {
    ClearStaleWorkFolders();
    for (const QString& name : DataPackNames())
        InstallDataPackUnpack(Program().Paths.Data + name + QStringLiteral(".dat"));
}

void InstallDataPackUnpack(const QString& path) {
    if (!FileExists(path)) return;
    SetMouseBusy();
    const QString fsPath = ToFsPath(path);
    try {
        const PackFile pack(fsPath);
        if (!pack.isOpen()) throw UnpackFailure{};
        UnpackPlanned(pack, PlanPack(pack));
    } catch (const BadPack&) {
        // Refused for its content: it would be refused again at every start.
        ::rename(QFile::encodeName(fsPath).constData(), QFile::encodeName(fsPath + kRefusedSuffix).constData());
        return ReportPackFailure();
    } catch (const UnpackFailure&) {
        return ReportPackFailure();
    } catch (const std::bad_alloc&) {
        return ReportPackFailure();
    }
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
