// The list file: 12-byte records, numbers little-endian. Record 0 holds the format
// number 20000 in its first two bytes; record i the entry with number i: byte 1
// the selection flag (bit 0) and the bookmark (bit 1), bytes 2 to 4 value, rating
// count and rating mean, bytes 5 to 8 the last-learned time, bytes 9 to 12 the
// Tutorium state, where -1 is stored as 2147483647.
#include "vocdb/VocList.h"

#include "core/LocText.h"
#include "core/NumberRules.h"
#include "core/PathHelpers.h"
#include "core/SeqFile.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "users/UserRec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr int kRecordLen = 12;
constexpr int32_t kStoredNew = 2147483647;  // the Tutorium state -1 in the file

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

VocListEntry DecodeEntry(const uchar* r) {
    VocListEntry e;
    e.Selected = r[0] & 1;
    e.Bookmark = (r[0] >> 1) & 1;
    e.Value = r[1];
    e.RateCount = r[2];
    e.Rating = r[3];
    e.LastLearn = ReadLong(r + 4);
    const int32_t state = ReadLong(r + 8);
    e.SysPos = state == kStoredNew ? -1 : state;
    return e;
}

void EncodeEntry(char* r, const VocListEntry& e) {
    r[0] = static_cast<char>((e.Selected & 1) | ((e.Bookmark & 1) << 1));
    r[1] = static_cast<char>(e.Value);
    r[2] = static_cast<char>(e.RateCount);
    r[3] = static_cast<char>(e.Rating);
    WriteLong(r + 4, e.LastLearn);
    WriteLong(r + 8, e.SysPos == -1 ? kStoredNew : e.SysPos);
}

// Keeps a copy of a broken list file beside it before the list is written back
// over it. Returns the copy's path, or "" when no copy could be made.
QString KeepBrokenCopy(const QString& path) {
    const QString copy = path + ".bak";
    const QString fsCopy = ToFsPath(copy);
    QFile::remove(fsCopy);
    return QFile::copy(ToFsPath(path), fsCopy) ? copy : QString();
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

}  // namespace

bool ReadVocListFile(const QString& path, int32_t minimum) {
    QFile file(ToFsPath(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Entries beyond the most a list may hold are not read; the file counts as broken.
    const qint64 fileLen = file.size();
    const qint64 maxLen = (static_cast<qint64>(kMaxVocListSize) + 1) * kRecordLen;
    const QByteArray bytes = file.read(std::min(fileLen, maxLen));
    if (bytes.size() != std::min(fileLen, maxLen)) return false;
    const qint64 len = bytes.size();
    const bool whole = len >= kRecordLen && len % kRecordLen == 0 && fileLen <= maxLen;

    // The capacity follows the records counted by the whole-number rule (halves to
    // even); only whole records are read.
    try {
        const int32_t records = CLng(static_cast<double>(len) / kRecordLen);
        ReserveVocList(std::max(std::min(records, kMaxVocListSize), minimum));
    } catch (const RunTimeError&) {
        return false;
    }
    const qint64 wholeRecords = len / kRecordLen;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (wholeRecords > 0) gFileFormat = data[0] + 256 * (data[1] > 127 ? 127 : data[1]);
    for (qint64 i = 1; i < wholeRecords; ++i) gVocList[i] = DecodeEntry(data + i * kRecordLen);
    gVocListSize = static_cast<int32_t>(std::max<qint64>(wholeRecords - 1, 0));
    return whole;
}

void LoadVocList() {
    gVocListSize = 0;
    if (!gVocListPath.isEmpty() && QFileInfo::exists(ToFsPath(gVocListPath))) {
        if (!ReadVocListFile(gVocListPath, gMaxVocNr)) {
            const QString copy = KeepBrokenCopy(gVocListPath);
            ReportBrokenVocList(gVocListPath, copy);
        }
        if (gVocListSize < gMaxVocNr) GrowVocList(gMaxVocNr);
        return;
    }
    // A list made from scratch: its entries are not new to the Tutorium.
    GrowVocList(gMaxVocNr);
    for (int32_t n = 1; n <= gMaxVocNr; ++n) gVocList[n] = VocListEntry{};
    gVocListSize = gMaxVocNr;
    SaveVocList();
}

void SaveVocList() {
    if (gVocListPath.isEmpty()) return;
    try {
        CreateFolderPath(gVocListPath, true);
        LoadMaxVocNr();
        QByteArray bytes(static_cast<qsizetype>(gVocListSize + 1) * kRecordLen, '\0');
        char* data = bytes.data();
        data[0] = static_cast<char>(kFileFormat & 0xFF);
        data[1] = static_cast<char>(kFileFormat >> 8);
        for (int32_t n = 1; n <= gVocListSize; ++n) EncodeEntry(data + n * kRecordLen, gVocList[n]);
        // Written beside the old list and moved over it only when whole.
        QSaveFile file(ToFsPath(gVocListPath));
        if (!file.open(QIODevice::WriteOnly)) return;
        if (file.write(bytes) != bytes.size()) return;
        file.commit();
    } catch (const RunTimeError&) {
        // A failure ends the save; the old list file stays as it was.
    }
}
