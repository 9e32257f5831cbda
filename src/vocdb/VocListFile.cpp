// The list file: 12-byte records, numbers little-endian. Record 0 holds the format
// number 20000 in its first two bytes; record i the entry with number i: byte 1
// the selection flag (bit 0) and the bookmark (bit 1), bytes 2 to 4 value, rating
// count and rating mean, bytes 5 to 8 the last-learned time, bytes 9 to 12 the
// Tutorium state, where -1 is stored as 2147483647.
#include "vocdb/VocList.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/files/UsersFolderGuard.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/SaveWorkFile.h"
#include "platform/WorkFileHold.h"
#include "vocdb/VocListOnDisk.h"
#include "vocdb/VocListStore.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRecordLen = 12;
constexpr int32_t kStoredNew = 2147483647;  // the Tutorium state -1 in the file
// Records are written in runs of about this many bytes; the slack holds the piece
// that passes the mark.
constexpr qsizetype kFlushBytes = qsizetype(1) << 20;
constexpr qsizetype kReserveSlack = qsizetype(1) << 16;

// A 32-bit number of the file; its highest byte is taken as at most 127, so the
// numbers read are 0..2147483647.
int32_t ReadLong(const uchar* p) {
    const uint32_t high = p[3] > 127 ? 127 : p[3];
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (high << 24));
}

void WriteLong(char* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// The record is made whole at once: no field is set twice.
VocListEntry DecodeEntry(const uchar* r) {
    const int32_t state = ReadLong(r + 8);
    return VocListEntry{static_cast<uint8_t>(r[0] & 1), static_cast<uint8_t>((r[0] >> 1) & 1), r[1], r[2], r[3],
                        ReadLong(r + 4), state == kStoredNew ? -1 : state};
}

// Decodes count records in a row into out; a loop of its own, apart from the
// reading around it, so that it keeps its values in registers.
void DecodeRecords(const uchar* r, int32_t count, VocListEntry* out) {
    for (int32_t i = 0; i < count; ++i, r += kRecordLen) out[i] = DecodeEntry(r);
}

void EncodeEntry(char* r, const VocListEntry& e) {
    r[0] = static_cast<char>((e.Selected & 1) | ((e.Bookmark & 1) << 1));
    r[1] = static_cast<char>(e.Value);
    r[2] = static_cast<char>(e.RateCount);
    r[3] = static_cast<char>(e.Rating);
    WriteLong(r + 4, e.LastLearn);
    WriteLong(r + 8, e.SysPos == -1 ? kStoredNew : e.SysPos);
}

bool CopyKeepingHoles(const QString& from, const QString& to);

// Keeps a copy of a broken list file beside it before the list is written back
// over it, under a name not yet used ("<list>.bak", else "<list>-2.bak", ...): a copy
// already there, the learner's or an earlier one, is never overwritten. Returns the
// copy's path, or "" when no copy could be made.
QString KeepBrokenCopy(const QString& path) {
    if (!QFileInfo(ToFsPath(path)).isFile()) return QString();  // a pipe or device is not copied
    QString copy = path + ".bak";
    for (int n = 2; PathEntryExists(ToFsPath(copy)); ++n) copy = path + QStringLiteral("-%1.bak").arg(n);
    const QString fsCopy = ToFsPath(copy);
    if (CopyKeepingHoles(ToFsPath(path), fsCopy)) return copy;
    QFile::remove(fsCopy);  // the part of the copy just made
    return QString();
}

void ReportBrokenVocList(const QString& path, const QString& copy) {
    QString text = FormatMsg(
        LocText(QStringLiteral("Die persönliche Vokabelliste \"~1\" ist beschädigt: Sie ist kürzer als ihre "
                               "Einträge oder konnte nicht gelesen werden. Die vollständig gelesenen Einträge "
                               "werden verwendet, die übrigen beginnen neu.§vf0003§")),
        {path});
    if (!copy.isEmpty())
        text += QLatin1Char(' ') +
                FormatMsg(LocText(QStringLiteral("Die beschädigte Datei bleibt als \"~1\" erhalten.§vf0004§")), {copy});
    MsgBox(text, vbExclamation + vbOKOnly, LocText(QStringLiteral("Fehler§xm1020§")));
}

// Reads size bytes at offset; false on a read error or a file cut short.
bool ReadAt(int fd, uchar* buf, qint64 size, qint64 offset) {
    return ReadFileRange(fd, offset, size, reinterpret_cast<char*>(buf));
}

// Copies a regular file with its holes: only the parts holding data are read and
// written, so the copy of a long, mostly empty list takes no more disk than it.
bool CopyKeepingHoles(const QString& from, const QString& to) {
    qint64 len = 0;
    const int fd = OpenPlainFile(from, std::numeric_limits<qint64>::max(), nullptr, &len);
    if (fd < 0) return false;
    const FdCloser closer{fd};
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    std::vector<uchar> buf(1 << 18);
    for (qint64 at = 0; at < len;) {
        qint64 data = ::lseek(fd, off_t(at), SEEK_DATA);
        if (data < 0) data = errno == ENXIO ? len : at;
        if (data >= len) break;
        qint64 hole = ::lseek(fd, off_t(data), SEEK_HOLE);
        if (hole <= data || hole > len) hole = len;
        for (at = data; at < hole;) {
            const qint64 count = std::min<qint64>(qint64(buf.size()), hole - at);
            if (!ReadAt(fd, buf.data(), count, at) || !out.seek(at) ||
                out.write(reinterpret_cast<const char*>(buf.data()), count) != count)
                return false;
            at += count;
        }
    }
    return out.resize(len) && out.flush();
}

// Reads the entry records 1..entries into the list. Only the parts of the file that
// hold data are read: a hole (left by SaveVocList for a long run of empty records)
// reads as zero records without touching the disk. Stops at the first read error.
bool ReadRecords(int fd, int32_t entries, VocList& list) {
    VocListStore& store = list.Records();
    constexpr int32_t kChunk = 16 * VocListStore::kPageLen;
    // Every byte of the buffer is read from the file before it is looked at.
    const auto bytes = std::make_unique_for_overwrite<uchar[]>(size_t(std::min(kChunk, entries)) * kRecordLen);
    const qint64 end = (qint64(entries) + 1) * kRecordLen;
    int32_t n = 1;
    while (n <= entries) {
        const qint64 at = qint64(n) * kRecordLen;
        // Where the next data lie; a file system that knows no holes answers "here".
        qint64 data = ::lseek(fd, off_t(at), SEEK_DATA);
        if (data < 0) data = errno == ENXIO ? end : at;
        const auto firstData = static_cast<int32_t>(std::min<qint64>(data / kRecordLen, qint64(entries) + 1));
        if (firstData > n) {
            store.Fill(n, firstData - 1, VocListEntry{});
            n = firstData;
            continue;
        }
        qint64 hole = ::lseek(fd, off_t(at), SEEK_HOLE);
        if (hole <= at) hole = end;
        // The records that hold any byte of data before the hole.
        const auto lastData = static_cast<int32_t>(std::min<qint64>((hole - 1) / kRecordLen, entries));
        while (n <= lastData) {
            const int32_t count = std::min(kChunk, lastData - n + 1);
            if (!ReadAt(fd, bytes.get(), qint64(count) * kRecordLen, qint64(n) * kRecordLen)) {
                list.TakeSize(n - 1);
                return false;
            }
            // Decoded straight into the list's pages.
            const int32_t chunkFirst = n;
            store.PutWritten(n, n + count - 1, [&](VocListEntry* out, int32_t from, int32_t pieceLen) {
                DecodeRecords(bytes.get() + size_t(from - chunkFirst) * kRecordLen, pieceLen, out);
            });
            n += count;
        }
    }
    return true;
}

// What a piece of the list holds, for leaving it as a hole in the file.
enum class PieceKind {
    Zero,       // every record is zero bytes: a hole reads back the same
    ZeroOrNew,  // zero bytes or the untouched new-entry record
    Other,
};

PieceKind Classify(const VocListStore::Piece& piece) {
    PieceKind kind = PieceKind::Zero;
    const auto look = [&](const VocListEntry& e) {
        char r[kRecordLen];
        EncodeEntry(r, e);
        if (std::all_of(r, r + kRecordLen, [](char c) { return c == 0; })) return;
        kind = e == kNewVocListEntry ? PieceKind::ZeroOrNew : PieceKind::Other;
    };
    if (!piece.records) {
        look(*piece.fill);
    } else {
        for (int32_t i = 0; i < piece.count() && kind != PieceKind::Other; ++i) look(piece.records[i]);
    }
    return kind;
}

// Writes record 0 and the records 1..list.Size(), each at its place. Pieces of
// zero records and pages of numbers without an entry that hold only zero and
// new-entry records are left as holes (db holds the entries). Apart from such pages
// the file reads back byte for byte as every record written in turn.
bool WriteRecords(SaveWorkFile& file, const VocList& list, DbDatabase& db) {
    const VocListStore& store = list.Records();
    VocNumberProbe numbers(db);

    QByteArray run;    // records waiting to be written ...
    qint64 runAt = 0;  // ... from this offset
    const auto flush = [&]() -> bool {
        if (run.isEmpty()) return true;
        if (file.pos() != runAt && !file.seek(runAt)) return false;
        const bool ok = file.write(run) == run.size();
        run.resize(0);  // keeps the buffer for the next run of records
        return ok;
    };

    // The buffer is made once, large enough for a flush and the piece that passes it.
    run.reserve(kFlushBytes + kReserveSlack);
    run.resize(kRecordLen, '\0');
    run[0] = static_cast<char>(kFileFormat & 0xFF);
    run[1] = static_cast<char>(kFileFormat >> 8);
    runAt = 0;
    bool ok = true;
    store.ForEachPiece(1, list.Size(), [&](const VocListStore::Piece& piece) {
        if (!ok) return;
        bool hole = false;
        switch (Classify(piece)) {
            case PieceKind::Zero: hole = true; break;
            case PieceKind::ZeroOrNew:
                // A page of numbers no entry has, whose records were never changed: the
                // new-entry record matters only to an entry, so the page may stay empty.
                // If the file's numbers cannot be read every number counts as having an
                // entry.
                hole = !numbers.AnyIn(piece.first, piece.last);
                break;
            case PieceKind::Other: break;
        }
        if (hole) {
            ok = flush();
            return;
        }
        if (run.isEmpty()) runAt = qint64(piece.first) * kRecordLen;
        const qsizetype from = run.size();
        run.resize(from + qsizetype(piece.count()) * kRecordLen);
        for (int32_t i = 0; i < piece.count(); ++i)
            EncodeEntry(run.data() + from + qsizetype(i) * kRecordLen, piece.records ? piece.records[i] : *piece.fill);
        if (run.size() >= kFlushBytes) ok = flush();
    });
    if (!ok || !flush()) return false;
    // Holes at the end still count to the file's length.
    return file.resize((qint64(list.Size()) + 1) * kRecordLen);
}

}  // namespace

bool ReadVocListFile(const QString& path, int32_t minimum, VocList& list) {
    // Regular files only, opened without waiting: a pipe in the list's place must not
    // hold the program, and a link planted there is not followed.
    qint64 fileLen = 0;
    const int fd = OpenPlainFile(ToFsPath(path), std::numeric_limits<qint64>::max(), nullptr, &fileLen);
    if (fd < 0) return false;
    const FdCloser closer{fd};

    // Entries beyond the most a list may hold are not read; the file counts as broken.
    const qint64 maxLen = (static_cast<qint64>(kMaxVocListSize) + 1) * kRecordLen;
    const qint64 len = std::min(fileLen, maxLen);
    const bool whole = len >= kRecordLen && len % kRecordLen == 0 && fileLen <= maxLen;

    // The capacity follows the records counted by the whole-number rule (halves to
    // even); only whole records are read.
    try {
        const int32_t records = CLng(static_cast<double>(len) / kRecordLen);
        list.Reserve(std::max(std::min(records, kMaxVocListSize), minimum));
    } catch (const RunTimeError&) {
        return false;
    }
    const int32_t entries = static_cast<int32_t>(std::max<qint64>(len / kRecordLen - 1, 0));
    // The first record holds the format number, which nothing of the reading
    // depends on; a file whose first record cannot be read is broken.
    if (len >= kRecordLen) {
        uchar header[kRecordLen];
        if (!ReadAt(fd, header, kRecordLen, 0)) return false;
    }
    try {
        if (!ReadRecords(fd, entries, list)) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    list.TakeSize(entries);
    return whole;
}

void LoadVocList(OpenVocFile& file) {
    file.List.Clear();
    ForgetVocListOnDisk();
    // Whatever stands in the list's place counts, a dangling link too: it is reported
    // as a list that cannot be read, not taken for a missing list and saved over.
    if (!file.VocListPath.isEmpty() && PathEntryExists(ToFsPath(file.VocListPath))) {
        const VocListFileStamp before = StampVocListFile(file.VocListPath);
        if (!ReadVocListFile(file.VocListPath, file.MaxVocNr, file.List)) {
            const QString copy = KeepBrokenCopy(file.VocListPath);
            ReportBrokenVocList(file.VocListPath, copy);
        } else if (StampVocListFile(file.VocListPath) == before) {
            // Read whole from a file that did not change meanwhile.
            NoteVocListRead(file.VocListPath, before, file.List);
        }
        if (file.List.Size() < file.MaxVocNr) file.List.Grow(file.MaxVocNr);
        return;
    }
    // A list made from scratch: its entries are not new to the Tutorium.
    file.List.Grow(file.MaxVocNr);
    if (file.MaxVocNr >= 1) file.List.Records().Fill(1, file.MaxVocNr, VocListEntry{});
    file.List.TakeSize(file.MaxVocNr);
    SaveVocList(file);
}

void WriteVocList(OpenVocFile& file) { WriteVocListTo(file.VocListPath, file); }

void WriteVocListTo(const QString& path, OpenVocFile& file) {
    if (path.isEmpty()) return;
    // A link, a pipe or a device in the list's own place is refused as the reader
    // refuses it, and nothing is written (the list in memory stays); nor is a list
    // written through a Training folder that is a link out of the users folder.
    if (!IsPlainFilePlace(ToFsPath(path))) RaiseError(errPathFileAccess, path);
    if (!WriteStaysInUsersFolder(path)) RaiseError(errPermissionDenied, path);
    try {
        CreateFolderPath(path, true);
        LoadMaxVocNr(file);
        // Written beside the old list and moved over it only when whole.
        SaveWorkFile out(ToFsPath(path));
        const bool opened = out.open(QIODevice::WriteOnly);
        const WorkFileHold hold(out);
        if (!opened || !WriteRecords(out, file.List, file.Db) || !out.commit()) RaiseError(errPathFileAccess, path);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory, path);
    }
}

void SaveVocList(OpenVocFile& file) {
    try {
        WriteVocList(file);
    } catch (const RunTimeError& e) {
        // The old list file stays as it was and the list in memory too; the learner
        // is told that the results were not saved.
        ReportError(0, e.number(), QStringLiteral("modMain.SaveVocList"), file.VocListPath);
    }
}
