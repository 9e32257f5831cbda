#include "dict/IndexFile.h"

#include "core/text/TextHelpers.h"
#include "platform/PlainFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QElapsedTimer>
#include <QMutex>
#include <sys/stat.h>
#include <array>
#include <cstring>

QByteArray LongToStr4(int32_t value) {
    const auto v = uint32_t(value);
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = char((v >> (8 * i)) & 0xFF);
    return out;
}

int32_t BytesToLong(const char* data, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | uint8_t(data[i]);
    return int32_t(v);
}

namespace {

// The lower-case letter of each code-page byte: ASCII, the accented capitals
// 192-222 (not 215, the multiplication sign) and Š, Œ, Ž, Ÿ.
const std::array<uint8_t, 256>& FoldTable() {
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = uint8_t(i);
        for (int i = 'A'; i <= 'Z'; ++i) t[size_t(i)] = uint8_t(i + 32);
        for (int i = 0xC0; i <= 0xDE; ++i)
            if (i != 0xD7) t[size_t(i)] = uint8_t(i + 32);
        t[0x8A] = 0x9A;
        t[0x8C] = 0x9C;
        t[0x8E] = 0x9E;
        t[0x9F] = 0xFF;
        return t;
    }();
    return table;
}

}  // namespace

bool IndexReadHead(const QByteArray& file, int part, IndexHead& head) {
    return IndexReadHead(file, file.size(), part, head);
}

bool IndexReadHead(const QByteArray& headBytes, qint64 fileSize, int part, IndexHead& head) {
    head = IndexHead{};
    if (part < 1 || part > 2 || headBytes.size() < kIdxHeadSize || fileSize < kIdxHeadSize) return false;
    const char* buf = headBytes.constData();
    head.Format = BytesToLong(buf, 4);
    head.Version = BytesToLong(buf + 4, 4);
    head.ChangeDate = BytesToLong(buf + 8, 4);
    head.ChangeTime = BytesToLong(buf + 12, 4);
    const char* b = buf + (part == 1 ? 32 : 56);
    head.WO = uint8_t(b[0]);
    head.WL = uint8_t(b[1]);
    head.WN = uint8_t(b[2]);
    head.RecSize = head.WO + head.WL + head.WN;
    head.RecCount = BytesToLong(b + 3, 4);
    head.KeyPos = BytesToLong(b + 7, 4);
    head.RecPos = BytesToLong(b + 11, 4);
    head.CharSet = uint8_t(b[15]);
    if (head.WO < 1 || head.WO > 4 || head.WL != 1 || head.WN < 1 || head.WN > 4) return false;
    if (head.RecCount < 0 || head.KeyPos <= kIdxHeadSize || head.RecPos < head.KeyPos) return false;
    // The record area, slot 0 included, must end within the file.
    const int64_t recEnd = int64_t(head.RecPos) - 1 + (int64_t(head.RecCount) + 1) * head.RecSize;
    return recEnd <= fileSize;
}

bool ReadDictIndexRec(const QByteArray& file, const IndexHead& head, int32_t recNr, const char*& key, int& keyLen,
                      int32_t& entryNr) {
    static const QByteArray behind(kIdxKeyMax, char(0xFF));
    key = "";
    keyLen = 0;
    entryNr = 0;
    if (recNr <= 0) return true;
    if (recNr > head.RecCount) {
        key = behind.constData();
        keyLen = kIdxKeyMax;
        return true;
    }
    // The head was checked against this file: the record lies within it.
    const int64_t at = int64_t(head.RecPos) - 1 + int64_t(recNr) * head.RecSize;
    if (at < 0 || at + head.RecSize > file.size()) return false;
    const char* r = file.constData() + at;
    const int32_t offset = BytesToLong(r, head.WO);
    keyLen = BytesToLong(r + head.WO, head.WL);
    entryNr = BytesToLong(r + head.WO + head.WL, head.WN);
    if (offset < 0 || keyLen < 1 || keyLen > kIdxKeyMax || int64_t(offset) + keyLen > head.KeyAreaLength())
        return false;
    const int64_t keyAt = int64_t(head.KeyPos) - 1 + offset;
    if (keyAt + keyLen > file.size()) return false;
    key = file.constData() + keyAt;
    return true;
}

bool ReadDictIndexRec(const QByteArray& file, const IndexHead& head, int32_t recNr, IndexRec& rec) {
    rec = IndexRec{};
    const char* key = nullptr;
    int keyLen = 0;
    if (!ReadDictIndexRec(file, head, recNr, key, keyLen, rec.EntryNr)) return false;
    rec.KeyLen = recNr > head.RecCount ? 0 : keyLen;
    if (recNr >= 1 && recNr <= head.RecCount) {
        const int64_t at = int64_t(head.RecPos) - 1 + int64_t(recNr) * head.RecSize;
        rec.KeyOffset = BytesToLong(file.constData() + at, head.WO);
    }
    rec.Key = QByteArray(key, keyLen);
    return true;
}

int IndexKeyCompare(const char* a, int la, const char* b, int lb, int16_t mode) {
    const int n = la < lb ? la : lb;
    if (mode == kCompareExact) {
        const int c = n ? std::memcmp(a, b, size_t(n)) : 0;
        if (c) return c;
    } else {
        const auto& fold = FoldTable();
        for (int i = 0; i < n; ++i) {
            const int x = fold[uint8_t(a[i])], y = fold[uint8_t(b[i])];
            if (x != y) return x - y;
        }
    }
    return la - lb;
}

int IndexKeyCompare(const QByteArray& a, const QByteArray& b, int16_t mode) {
    return IndexKeyCompare(a.constData(), int(a.size()), b.constData(), int(b.size()), mode);
}

QByteArray IndexKeyFold(const QByteArray& key) {
    const auto& fold = FoldTable();
    QByteArray out = key;
    for (char& c : out) c = char(fold[uint8_t(c)]);
    return out;
}

namespace {

struct CachedImage {
    QString path;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    qint64 checkedMs = 0;
    QByteArray bytes;
};
// The last few indexes searched; a search over several files keeps each.
std::array<CachedImage, 8> gImageCache;
size_t gImageNext = 0;
QMutex gImageMutex;
QElapsedTimer gImageClock;
constexpr qint64 kImageRecheckMs = 2000;

}  // namespace

QByteArray IndexImage(const QString& path) {
    QMutexLocker lock(&gImageMutex);
    if (!gImageClock.isValid()) gImageClock.start();
    const qint64 now = gImageClock.elapsed();
    for (CachedImage& c : gImageCache)
        if (c.path == path && now - c.checkedMs < kImageRecheckMs) return c.bytes;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    for (CachedImage& c : gImageCache)
        if (c.path == path && c.dev == st.st_dev && c.ino == st.st_ino && c.size == st.st_size &&
            c.mtime.tv_sec == st.st_mtim.tv_sec && c.mtime.tv_nsec == st.st_mtim.tv_nsec) {
            c.checkedMs = now;
            return c.bytes;
        }
    QByteArray bytes;
    if (!ReadPlainFile(path, INT32_MAX - 1, bytes)) return {};
    // A file changed while it was read is not kept.
    if (bytes.size() != st.st_size) return bytes;
    for (CachedImage& c : gImageCache)
        if (c.path == path) c = CachedImage{};
    gImageCache[gImageNext] = CachedImage{path, st.st_dev, st.st_ino, st.st_size, st.st_mtim, now, bytes};
    gImageNext = (gImageNext + 1) % gImageCache.size();
    return bytes;
}

void ForgetIndexImage(const QString& path) {
    QMutexLocker lock(&gImageMutex);
    for (CachedImage& c : gImageCache)
        if (c.path == path) c = CachedImage{};
}

QString IndexFileName(const QString& fileId, const QString& vocPath) {
    bool plain = !fileId.isEmpty() && fileId.size() <= 200 && fileId != "." && fileId != "..";
    for (QChar c : fileId)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32 || c.unicode() == 127) plain = false;
    if (plain) return fileId + ".idx";
    const QByteArray hash = QCryptographicHash::hash(vocPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return "H" + QString::fromLatin1(hash.left(24)) + ".idx";
}
