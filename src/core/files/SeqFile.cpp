#include "core/files/SeqFile.h"

#include "core/files/UsersFolderGuard.h"
#include "core/text/NumberRules.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/WorkFileName.h"
#include "platform/db/DbCompanions.h"
#include "platform/db/DbWorkFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kEndOfData = 26;  // the original reader stopped at this byte
constexpr qsizetype kFlushSize = 65536;
// Room for a comma and the longest whole number of 32 bits, "-2147483648".
constexpr int kIntValueMax = 16;
constexpr qsizetype kRecordEndSize = 2;  // CR LF

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

bool FolderExists(const QString& folder) { return QFileInfo(folder).isDir(); }

// The folder part of a path ("." for a bare name).
QString FolderOf(const QString& path) { return QFileInfo(path).path(); }

// Run-time number of a failed open for reading.
int32_t OpenReadError(int err, const QString& path) {
    switch (err) {
        case ENOENT: return FolderExists(FolderOf(path)) ? errFileNotFound : errPathNotFound;
        case ENOTDIR: return errPathNotFound;
        case EACCES:
        case EPERM: return errPermissionDenied;
        case EIO: return errDeviceIO;
        default: return errPathFileAccess;
    }
}

// Run-time number of a failed create, write, sync or rename.
int32_t WriteError(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return errPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return errPermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return errDiskFull;
        case EIO: return errDeviceIO;
        default: return errPathFileAccess;
    }
}

// Writes a folder's entries (a rename) through to the disk.
void SyncFolder(const QString& folder) {
    const int fd = ::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // not every file system lets a folder be opened
    ::fsync(fd);
    ::close(fd);
}

// Removes one work file unless a running save holds it locked.
void RemoveUnlockedWork(const QString& path) {
    const QByteArray native = NativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(native.constData());
    ::close(fd);
}

// Removes the work files of saves of this file that ended without cleaning up (the
// program was killed): work files of its name that no running save holds locked.
// The folder is read name by name and the names compared as bytes: every save comes
// here, and a name pattern of QDir cost more than writing the file itself.
void ClearStaleTemps(const QFileInfo& target) {
    const QString folder = target.path();
    const QByteArray prefix = NativePath(QStringLiteral(".") + target.fileName() + QLatin1Char('.'));
    const QByteArray mark = NativePath(kWorkFileMark);
    DIR* dir = ::opendir(NativePath(folder).constData());
    if (!dir) return;  // an unreadable folder holds no leftovers this save could remove
    QStringList names;
    while (const dirent* e = ::readdir(dir)) {
        // Folders and links are never work files (RemoveUnlockedWork refuses them too).
        if (e->d_type == DT_DIR || e->d_type == DT_LNK) continue;
        const QByteArrayView name(e->d_name);
        if (name.startsWith(prefix) && name.endsWith(mark)) names << QFile::decodeName(e->d_name);
    }
    ::closedir(dir);
    for (const QString& name : names) {
        WorkFileParts parts;
        if (ParseWorkFileName(name, &parts) && parts.kind == WorkFileParts::Job && parts.target == target.fileName())
            RemoveUnlockedWork(folder + QLatin1Char('/') + name);
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// ---------------------------------------------------------------- writer

// Only names of the program's own work-file form go (WorkFileName.h): a learner's
// "Liste.trt.backup" or "Brief.txt.sicher" stays, whatever folder it lies in.
// Besides the work files of saves and copies, the engine's work files of killed
// creations, conversions and compactions go too, with their journals and logs. A
// running job holds its work file locked, so it stays.
void ClearStaleWorkFiles(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        WorkFileParts parts;
        if (!ParseWorkFileName(it.fileName(), &parts)) continue;
        if (parts.kind == WorkFileParts::Job) RemoveUnlockedWork(path);
        else if (parts.kind == WorkFileParts::Engine)
            DbClearStaleWorkFiles(it.fileInfo().absolutePath() + QLatin1Char('/') + parts.target);
        // The halves of a paired save are completed or removed by the load of their
        // file, the Temp folder's files at the end.
    }
}

void ClearStaleTempWorkFiles(const QString& folder) {
    const QDir dir(folder);
    // The system's folder holds every program's files: only names that end in the
    // program's mark (a job's work file) or in the mark and ".wav" (a player's copy)
    // are looked at more closely.
    const QStringList ours{QStringLiteral("*") + kWorkFileMark, QStringLiteral("*") + kWorkFileMark + ".wav"};
    for (const QString& name : dir.entryList(ours, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        WorkFileParts parts;
        if (ParseWorkFileName(name, &parts) &&
            (parts.kind == WorkFileParts::Job || parts.kind == WorkFileParts::PlayCopy))
            RemoveUnlockedWork(dir.filePath(name));
    }
}

struct SeqWriter::Impl {
    QString target;
    QString temp;
    int fd = -1;
    // The values gather here, kFlushSize bytes at most, before they are written: a
    // settings file is thousands of values of a few bytes, and copying those into a
    // plain array costs a fraction of appending them to a string or a byte array.
    std::unique_ptr<char[]> buf;
    qsizetype used = 0;       // bytes of buf that wait to be written
    bool recordOpen = false;  // at least one value of the current record is written

    void Discard() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!temp.isEmpty()) ::unlink(NativePath(temp).constData());
        temp.clear();
        target.clear();
        used = 0;
        recordOpen = false;
    }

    void Fail(int32_t number) {
        const QString path = target;
        Discard();
        RaiseError(number, path);
    }

    void WriteOut(const char* p, qsizetype left) {
        while (left > 0) {
            const ssize_t n = ::write(fd, p, size_t(left));
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail(WriteError(errno));
            }
            p += n;
            left -= n;
        }
    }

    void Flush() {
        const qsizetype waiting = used;
        used = 0;
        WriteOut(buf.get(), waiting);
    }

    // Room for size more bytes at the end of the buffer (size at most kFlushSize): the
    // caller writes them there and adds what it wrote to used.
    char* Room(qsizetype size) {
        if (fd < 0) RaiseError(errBadFileNameOrNumber);
        if (size > kFlushSize - used) Flush();
        if (!buf) buf = std::make_unique_for_overwrite<char[]>(size_t(kFlushSize));
        return buf.get() + used;
    }

    void Put(QByteArrayView bytes) {
        if (fd < 0) RaiseError(errBadFileNameOrNumber);
        if (bytes.isEmpty()) return;
        if (bytes.size() >= kFlushSize) {
            // A value larger than the whole buffer goes out as it stands.
            Flush();
            return WriteOut(bytes.data(), bytes.size());
        }
        std::memcpy(Room(bytes.size()), bytes.data(), size_t(bytes.size()));
        used += bytes.size();
    }

    // Starts a value: a comma when the record already holds one.
    void Value(QByteArrayView text) {
        if (fd < 0) RaiseError(errBadFileNameOrNumber);
        if (recordOpen) Put(",");
        recordOpen = true;
        Put(text);
    }
};

SeqWriter::SeqWriter() : d(std::make_unique<Impl>()) {}

SeqWriter::~SeqWriter() { d->Discard(); }

void SeqWriter::Open(const QString& path, UsersFolderCheck check) {
    if (d->fd >= 0) RaiseError(errFileAlreadyOpen, d->target);
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) RaiseError(errPathFileAccess, path);
    // A link, a pipe or a device in the file's own place is refused as the reader
    // refuses it: a link planted there must not carry the save onto another file, and
    // the settings in memory stay as they are. The rename in Close replaces the name
    // itself, so a link planted after this check is replaced, not written through.
    // The one look at the place also gives the permissions of the file it replaces.
    struct stat old {};
    if (!IsPlainFilePlace(path, old)) RaiseError(errPathFileAccess, path);
    const bool replaces = old.st_mode != 0;
    // Nor does a user's file land outside the users folder through a linked folder.
    if (check == UsersFolderCheck::InOpen && !WriteStaysInUsersFolder(path)) RaiseError(errPermissionDenied, path);
    const QFileInfo info(path);
    if (!FolderExists(info.path())) RaiseError(errPathNotFound, path);

    // The new file takes over the permissions of the file it replaces.
    if (replaces && ::access(NativePath(path).constData(), W_OK) != 0) RaiseError(errPermissionDenied, path);

    ClearStaleTemps(info);
    // A hidden file beside the target, so the rename in Close stays on one file system.
    // It is held locked while it is written: a save that is killed leaves it unlocked,
    // and the next save of the file removes it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = NewWorkFileName(path);
        const int fd = ::open(NativePath(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            RaiseError(WriteError(errno), path);
        }
        ::flock(fd, LOCK_EX | LOCK_NB);
        if (replaces) ::fchmod(fd, old.st_mode & 07777);
        d->fd = fd;
        d->temp = temp;
        d->target = path;
        d->recordOpen = false;
        return;
    }
    RaiseError(errPathFileAccess, path);
}

void SeqWriter::Str(const QString& value) {
    if (value.contains(QChar(34)) || value.contains(Chr(26)))
        RaiseError(errInvalidProcCall, "a quoted value cannot hold a double quote or character 26");
    d->Value('"' + EncodeCp1252(value) + '"');
}

void SeqWriter::Int(int32_t value) {
    // The comma and the digits are made in the write buffer itself, not in a new
    // byte array for each value: a settings file is thousands of them.
    char* const start = d->Room(kIntValueMax);
    char* end = start;
    if (d->recordOpen) *end++ = ',';
    end = std::to_chars(end, start + kIntValueMax, value).ptr;
    d->used += end - start;
    d->recordOpen = true;
}
void SeqWriter::Sng(float value) { d->Value(SngToText(value).toLatin1()); }
void SeqWriter::Dbl(double value) { d->Value(DblToText(value).toLatin1()); }
void SeqWriter::Bool(bool value) { d->Value(value ? "-1" : "0"); }
void SeqWriter::BoolOne(bool value) { d->Value(value ? "1" : "0"); }
void SeqWriter::BoolWord(bool value) { d->Value(value ? "#TRUE#" : "#FALSE#"); }

void SeqWriter::EndRecord() {
    char* const end = d->Room(kRecordEndSize);
    end[0] = '\r';
    end[1] = '\n';
    d->used += kRecordEndSize;
    d->recordOpen = false;
}

void SeqWriter::Header() {
    if (d->recordOpen) EndRecord();
    Int(kFileFormat);
    Int(kFileVersion);
    EndRecord();
}

void SeqWriter::Line(const QString& text) {
    if (d->recordOpen) EndRecord();
    d->Put(EncodeCp1252(text) + "\r\n");
}

void SeqWriter::Close() {
    if (d->fd < 0) RaiseError(errBadFileNameOrNumber);
    if (d->recordOpen) EndRecord();
    d->Flush();
    // The data must be on the disk before the new name points at it. The file is
    // renamed while it is still held, so no cleaner takes it for a leftover.
    if (::fsync(d->fd) != 0) d->Fail(WriteError(errno));
    if (::rename(NativePath(d->temp).constData(), NativePath(d->target).constData()) != 0) d->Fail(WriteError(errno));
    ::close(d->fd);  // the data is on the disk already
    d->fd = -1;
    // The new name itself must survive a crash as well.
    SyncFolder(QFileInfo(d->target).path());
    d->temp.clear();
    d->target.clear();
}

// ---------------------------------------------------------------- reader

struct SeqReader::Impl {
    QByteArray data;
    qsizetype pos = 0;
    qsizetype end = 0;  // first byte 26, or the size
    bool open = false;

    void Load(QByteArray bytes) {
        data = std::move(bytes);
        pos = 0;
        end = data.indexOf(kEndOfData);
        if (end < 0) end = data.size();
        open = true;
    }

    char At(qsizetype i) const { return data.at(i); }

    // Passes one line end (CR LF, CR or LF) at pos, if there is one.
    void SkipLineEnd() {
        if (pos < end && At(pos) == '\r') ++pos;
        if (pos < end && At(pos) == '\n') ++pos;
    }

    // After a value: passes blanks and the separator (a comma or a line end).
    // Characters between a closing quote and the separator are dropped.
    void SkipSeparator() {
        while (pos < end && At(pos) != ',' && !IsLineEnd(At(pos))) ++pos;
        if (pos < end && At(pos) == ',') ++pos;
        else SkipLineEnd();
    }

    void Require() const {
        if (!open) RaiseError(errBadFileNameOrNumber);
    }
};

SeqReader::SeqReader() : d(std::make_unique<Impl>()) {}
SeqReader::~SeqReader() = default;

void SeqReader::Open(const QString& path) {
    if (path.isEmpty()) RaiseError(errPathFileAccess, path);
    // Only a regular file of a settings file's size standing in its own place (no
    // link), opened without waiting.
    QByteArray bytes;
    FileRefusal why = FileRefusal::None;
    if (!ReadPlainFile(path, kMaxSettingsFileSize, bytes, &why)) {
        const int err = errno;
        if (why == FileRefusal::Missing || why == FileRefusal::Unreadable) RaiseError(OpenReadError(err, path), path);
        RaiseError(errPathFileAccess, path);  // a link, a pipe, a device, or a file far too large
    }
    d->Load(std::move(bytes));
}

void SeqReader::OpenBytes(const QByteArray& content) { d->Load(content); }

bool SeqReader::AtEnd() const { return !d->open || d->pos >= d->end; }

bool SeqReader::AtWholeEnd() const {
    if (!d->open) return false;
    const Impl& r = *d;
    for (qsizetype i = r.pos; i < r.end; ++i)
        if (!IsBlank(r.At(i)) && !IsLineEnd(r.At(i))) return false;
    qsizetype last = r.end;
    while (last > 0 && IsBlank(r.At(last - 1))) --last;
    return last > 0 && IsLineEnd(r.At(last - 1));
}

qint64 SeqReader::BytesLeft() const { return d->open ? std::max<qint64>(d->end - d->pos, 0) : 0; }

QString SeqReader::RawValue(bool* quoted) {
    d->Require();
    Impl& r = *d;
    // Blanks and empty lines before a value are skipped.
    while (r.pos < r.end && (IsBlank(r.At(r.pos)) || IsLineEnd(r.At(r.pos)))) ++r.pos;
    if (r.pos >= r.end) RaiseError(errInputPastEnd);

    if (r.At(r.pos) == '"') {
        *quoted = true;
        const qsizetype start = r.pos + 1;
        qsizetype close = r.data.indexOf('"', start);
        if (close < 0 || close > r.end) close = r.end;  // an unclosed value runs to the end
        const QString value = DecodeCp1252(r.data.constData() + start, close - start);
        r.pos = close < r.end ? close + 1 : r.end;
        r.SkipSeparator();
        return value;
    }

    *quoted = false;
    const qsizetype start = r.pos;
    while (r.pos < r.end && r.At(r.pos) != ',' && !IsLineEnd(r.At(r.pos))) ++r.pos;
    qsizetype stop = r.pos;
    while (stop > start && IsBlank(r.At(stop - 1))) --stop;
    if (r.pos < r.end && r.At(r.pos) == ',') ++r.pos;
    else r.SkipLineEnd();
    return DecodeCp1252(r.data.constData() + start, stop - start);
}

namespace {

// A value read where a number is expected.
double NumberOf(const QString& value, bool quoted) {
    if (!quoted) {
        if (value.compare("#TRUE#", Qt::CaseInsensitive) == 0) return -1;
        if (value.compare("#FALSE#", Qt::CaseInsensitive) == 0) return 0;
    }
    return LeadingNumber(value);
}

}  // namespace

QString SeqReader::Str() {
    bool quoted = false;
    return RawValue(&quoted);
}

double SeqReader::Dbl() {
    d->Require();
    Impl& r = *d;
    // Most numbers of these files are plain whole numbers: those are read straight
    // from the bytes; anything else (quotes, a point, an exponent, #TRUE#) goes the
    // general way below.
    qsizetype p = r.pos;
    while (p < r.end && (IsBlank(r.At(p)) || IsLineEnd(r.At(p)))) ++p;
    const bool negative = p < r.end && r.At(p) == '-';
    const qsizetype first = negative ? p + 1 : p;
    qsizetype q = first;
    int64_t whole = 0;
    while (q < r.end && q - first < 15 && r.At(q) >= '0' && r.At(q) <= '9') whole = whole * 10 + (r.At(q++) - '0');
    if (q > first) {
        qsizetype sep = q;
        while (sep < r.end && IsBlank(r.At(sep))) ++sep;
        if (sep >= r.end || r.At(sep) == ',' || IsLineEnd(r.At(sep))) {
            r.pos = sep;
            if (r.pos < r.end && r.At(r.pos) == ',') ++r.pos;
            else r.SkipLineEnd();
            return negative ? -double(whole) : double(whole);
        }
    }
    bool quoted = false;
    const QString value = RawValue(&quoted);
    return NumberOf(value, quoted);
}

int16_t SeqReader::Int() { return CInt(Dbl()); }
int32_t SeqReader::Long() { return CLng(Dbl()); }
float SeqReader::Sng() { return CSng(Dbl()); }
bool SeqReader::Bool() { return Dbl() != 0; }

SeqHeader SeqReader::Header() {
    SeqHeader header;
    Header(header.format, header.version);
    return header;
}

void SeqReader::Header(int32_t& format, int32_t& version) {
    format = Long();
    version = Long();
}

int SeqReader::ValuesOnLine() const {
    if (!d->open) return 0;
    const Impl& r = *d;
    qsizetype pos = r.pos;
    while (pos < r.end && (IsBlank(r.At(pos)) || IsLineEnd(r.At(pos)))) ++pos;
    if (pos >= r.end) return 0;
    int values = 1;
    while (pos < r.end && !IsLineEnd(r.At(pos))) {
        if (r.At(pos) == '"') {
            // A quoted value may hold commas and line breaks.
            const qsizetype close = r.data.indexOf('"', pos + 1);
            pos = close < 0 || close >= r.end ? r.end : close + 1;
            continue;
        }
        if (r.At(pos) == ',') ++values;
        ++pos;
    }
    return values;
}

QString SeqReader::Line() {
    d->Require();
    Impl& r = *d;
    if (r.pos >= r.end) RaiseError(errInputPastEnd);
    const qsizetype start = r.pos;
    while (r.pos < r.end && !IsLineEnd(r.At(r.pos))) ++r.pos;
    const QString line = DecodeCp1252(r.data.constData() + start, r.pos - start);
    r.SkipLineEnd();
    return line;
}
