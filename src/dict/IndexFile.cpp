#include "dict/IndexFile.h"

#include "core/text/TextHelpers.h"
#include "platform/RegularFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>

#include <unistd.h>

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

// A read-only map of one index file with the identity it had when it was mapped.
struct IndexMap {
    const char* data = nullptr;
    qint64 size = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    IndexMap() = default;
    IndexMap(const IndexMap&) = delete;
    IndexMap& operator=(const IndexMap&) = delete;
    ~IndexMap() {
        if (data) ::munmap(const_cast<char*>(data), size_t(size));
    }
    bool SameFile(const struct stat& st) const {
        return st.st_dev == dev && st.st_ino == ino && st.st_size == size && st.st_mtim.tv_sec == mtime.tv_sec &&
               st.st_mtim.tv_nsec == mtime.tv_nsec && st.st_ctim.tv_sec == ctime.tv_sec &&
               st.st_ctim.tv_nsec == ctime.tv_nsec;
    }
};

namespace {

std::atomic<qint64> gBytesRead{0};

// The maps kept for the next open, the latest first: a few files, whatever their size
// (the page cache holds their bytes, the program only the maps).
constexpr size_t kKeptMaps = 4;
struct KeptMap {
    QByteArray path;
    std::shared_ptr<const IndexMap> map;
};
std::mutex gKeptLock;
std::vector<KeptMap> gKept;

// A file cut by another program while its map is read raises SIGBUS at the bytes
// behind its new end. The copy out of the map runs under a guard that turns that
// into a failed read; a SIGBUS anywhere else goes on to the handler before ours.
thread_local sigjmp_buf* tReadGuard = nullptr;
struct sigaction gBusBefore;

void OnBusError(int sig, siginfo_t* info, void* context) {
    if (sigjmp_buf* guard = tReadGuard) siglongjmp(*guard, 1);
    if (gBusBefore.sa_flags & SA_SIGINFO) {
        if (gBusBefore.sa_sigaction) return gBusBefore.sa_sigaction(sig, info, context);
    } else if (gBusBefore.sa_handler != SIG_DFL && gBusBefore.sa_handler != SIG_IGN) {
        return gBusBefore.sa_handler(sig);
    }
    ::signal(SIGBUS, SIG_DFL);
    ::raise(SIGBUS);
}

void GuardBusErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction sa {};
        sa.sa_sigaction = OnBusError;
        // Not blocked while it runs, so that leaving it by a jump needs no mask restored.
        sa.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGBUS, &sa, &gBusBefore);
    });
}

// Copies len bytes out of the map; false when the file no longer holds them.
bool CopyOut(char* out, const char* from, size_t len) {
    sigjmp_buf guard;
    if (sigsetjmp(guard, 0)) {
        tReadGuard = nullptr;
        return false;
    }
    tReadGuard = &guard;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(out, from, len);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    tReadGuard = nullptr;
    return true;
}

// The map of the regular file at path: the one kept when the file is still the same,
// else a new one. Null when nothing readable stands there.
std::shared_ptr<const IndexMap> MapIndex(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        const std::lock_guard<std::mutex> lock(gKeptLock);
        for (size_t i = 0; i < gKept.size(); ++i)
            if (gKept[i].path == name && gKept[i].map->SameFile(st)) {
                std::rotate(gKept.begin(), gKept.begin() + qsizetype(i), gKept.begin() + qsizetype(i) + 1);
                return gKept.front().map;
            }
    }
    qint64 size = 0;
    const int fd = OpenPlainFile(path, INT32_MAX - 1, nullptr, &size);
    if (fd < 0) return nullptr;
    const FdCloser closer{fd};  // the map stays when the descriptor closes
    if (::fstat(fd, &st) != 0 || st.st_size != size) return nullptr;
    auto map = std::make_shared<IndexMap>();
    map->size = size;
    map->dev = st.st_dev;
    map->ino = st.st_ino;
    map->mtime = st.st_mtim;
    map->ctime = st.st_ctim;
    if (size > 0) {
        void* data = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) return nullptr;
        map->data = static_cast<const char*>(data);
    }
    GuardBusErrors();
    const std::lock_guard<std::mutex> lock(gKeptLock);
    gKept.erase(std::remove_if(gKept.begin(), gKept.end(), [&](const KeptMap& k) { return k.path == name; }),
                gKept.end());
    gKept.insert(gKept.begin(), KeptMap{name, map});
    if (gKept.size() > kKeptMaps) gKept.pop_back();
    return map;
}

}  // namespace

qint64 IndexReader::BytesRead() { return gBytesRead.load(); }

IndexReader::IndexReader(std::shared_ptr<const IndexMap> map) : map_(std::move(map)) {}

IndexReader::~IndexReader() = default;

IndexReader::IndexReader(IndexReader&& other) noexcept : map_(std::move(other.map_)) {}

IndexReader& IndexReader::operator=(IndexReader&& other) noexcept {
    map_ = std::move(other.map_);
    return *this;
}

qint64 IndexReader::size() const { return map_ ? map_->size : 0; }

bool IndexReader::Bytes(qint64 at, int len, const char*& out) const {
    if (!map_ || at < 0 || len < 0 || len > kMaxRead || at + len > map_->size) return false;
    gBytesRead.fetch_add(len, std::memory_order_relaxed);
    if (len > 0 && !CopyOut(bytes_.data(), map_->data + at, size_t(len))) return false;
    out = bytes_.data();
    return true;
}

IndexReader IndexOpen(const QString& path) { return IndexReader(MapIndex(path)); }

bool IndexReadHead(const IndexReader& file, int part, IndexHead& head) {
    const char* bytes = nullptr;
    if (!file.Bytes(0, kIdxHeadSize, bytes)) {
        head = IndexHead{};
        return false;
    }
    return IndexReadHead(QByteArray::fromRawData(bytes, kIdxHeadSize), file.size(), part, head);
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

namespace {

// Record recNr (1 to the count) of the part: its key offset, key and entry number.
bool ReadStoredRec(const IndexReader& file, const IndexHead& head, int32_t recNr, int32_t& offset,
                   const char*& key, int& keyLen, int32_t& entryNr) {
    const char* r = nullptr;
    if (!file.Bytes(int64_t(head.RecPos) - 1 + int64_t(recNr) * head.RecSize, head.RecSize, r)) return false;
    offset = BytesToLong(r, head.WO);
    keyLen = BytesToLong(r + head.WO, head.WL);
    entryNr = BytesToLong(r + head.WO + head.WL, head.WN);
    if (offset < 0 || keyLen < 1 || keyLen > kIdxKeyMax || int64_t(offset) + keyLen > head.KeyAreaLength())
        return false;
    return file.Bytes(int64_t(head.KeyPos) - 1 + offset, keyLen, key);
}

}  // namespace

bool ReadDictIndexRec(const IndexReader& file, const IndexHead& head, int32_t recNr, const char*& key, int& keyLen,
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
    int32_t offset = 0;
    if (ReadStoredRec(file, head, recNr, offset, key, keyLen, entryNr)) return true;
    key = "";
    keyLen = 0;
    return false;
}

bool ReadDictIndexRec(const IndexReader& file, const IndexHead& head, int32_t recNr, IndexRec& rec) {
    rec = IndexRec{};
    const char* key = "";
    int keyLen = 0;
    if (recNr >= 1 && recNr <= head.RecCount) {
        if (!ReadStoredRec(file, head, recNr, rec.KeyOffset, key, keyLen, rec.EntryNr)) {
            rec = IndexRec{};
            return false;
        }
        rec.KeyLen = keyLen;
    } else if (!ReadDictIndexRec(file, head, recNr, key, keyLen, rec.EntryNr)) {
        return false;
    }
    rec.Key = QByteArray(key, keyLen);
    return true;
}

bool IndexPartIntact(const IndexReader& file, const IndexHead& head) {
    const int16_t mode = GetCmpMode(head.CharSet);
    // The key before, copied: the reader's bytes last until its next read.
    std::array<char, kIdxKeyMax> prev{};
    int prevLen = -1;
    for (int32_t r = 1; r <= head.RecCount; ++r) {
        const char* key = nullptr;
        int keyLen = 0;
        int32_t entry = 0;
        if (!ReadDictIndexRec(file, head, r, key, keyLen, entry) || entry < 0) return false;
        if (prevLen >= 0 && IndexKeyCompare(prev.data(), prevLen, key, keyLen, mode) > 0) return false;
        std::memcpy(prev.data(), key, size_t(keyLen));
        prevLen = keyLen;
    }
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

QString IndexFileName(const QString& fileId, const QString& vocPath) {
    bool plain = !fileId.isEmpty() && fileId.size() <= 200 && fileId != "." && fileId != "..";
    for (QChar c : fileId)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32 || c.unicode() == 127) plain = false;
    if (plain) return fileId + ".idx";
    const QByteArray hash = QCryptographicHash::hash(vocPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return "H" + QString::fromLatin1(hash.left(24)) + ".idx";
}
