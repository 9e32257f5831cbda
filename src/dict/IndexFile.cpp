#include "dict/IndexFile.h"

#include "core/text/TextHelpers.h"
#include "platform/LatinFold.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"
#include "platform/db/DbCollation.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ShownKeys.h"
#include "platform/fonts/UnicodeCodes.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The lower-case letter of each code-page byte (LatinLower: ASCII, the accented
// capitals 192-222 but not 215, the multiplication sign, and Š, Œ, Ž, Ÿ).
const std::array<uint8_t, 256>& FoldTable() {
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = uint8_t(Asc(LatinLower(Chr(i))));
        return t;
    }();
    return table;
}

// The bits of the byte behind a part's glyph font number.
constexpr uint8_t kGlyphShownOrder = 1;  // the keys stand in the order of the text they show
constexpr uint8_t kGlyphBackwards = 2;   // the font's runs are written backwards

// The legacy glyph fonts by the numbers index heads name them with (0: none).
const std::array<const char*, 7> kGlyphFontNumbers = {"",        "bwhebb", "bwgrkl",          "sgreek",
                                                      "shebrew", "greek",  "shalom old style"};

QString GlyphFontOfNumber(uint8_t n) {
    return n < kGlyphFontNumbers.size() ? QString::fromLatin1(kGlyphFontNumbers[n]) : QString();
}

// The weights of a glyph font's codes: the rank of what each code shows (the key
// of ShownKeys) among all its keys in Unicode order, so that Hebrew and Greek keys
// stand in the order of their letters.
IndexKeyWeights GlyphWeights(const QString& legacyName, bool foldCase) {
    std::array<QChar, 256> keys;
    for (int c = 0; c < 256; ++c) keys[size_t(c)] = ShownKey(legacyName, Chr(c), foldCase);
    std::vector<QChar> distinct(keys.begin(), keys.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    IndexKeyWeights w{};
    for (int c = 0; c < 256; ++c)
        w[size_t(c)] = uint8_t(std::lower_bound(distinct.begin(), distinct.end(), keys[size_t(c)]) - distinct.begin());
    return w;
}

}  // namespace

// A read-only map of one index file with the identity it had when it was mapped.
struct IndexMap {
    const char* data = nullptr;
    qint64 size = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{}, ctime{};
    int guardSlot = -1;  // the slot of the bus-error guard, -1 for none
    mutable std::atomic<qint64> bytesRead{0};  // read through any reader of this map
    IndexMap() = default;
    IndexMap(const IndexMap&) = delete;
    IndexMap& operator=(const IndexMap&) = delete;
    ~IndexMap();
    bool SameFile(const struct stat& st) const {
        return st.st_dev == dev && st.st_ino == ino && st.st_size == size && st.st_mtim.tv_sec == mtime.tv_sec &&
               st.st_mtim.tv_nsec == mtime.tv_nsec && st.st_ctim.tv_sec == ctime.tv_sec &&
               st.st_ctim.tv_nsec == ctime.tv_nsec;
    }
};

namespace {

// The maps kept for the next open, the latest first: a few files, whatever their size
// (the page cache holds their bytes, the program only the maps). Bytes written in
// place are read through a kept map as they stand; whether the file at the path is
// still the one mapped (not replaced, grown or cut) is asked again at most every two
// seconds, and a build forgets the map of the index it writes.
constexpr size_t kKeptMaps = 4;
constexpr qint64 kRecheckMs = 2000;
struct KeptMap {
    QString path;
    std::shared_ptr<const IndexMap> map;
    qint64 checkedMs = 0;
};
std::mutex gKeptLock;
std::vector<KeptMap> gKept;

qint64 NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A file cut by another program while its map is read raises SIGBUS at the pages
// behind its new end. The bus-error handler puts a page of zeros in the place of such
// a page of a map alive, so the read goes on with zeros (a key out of order or a
// head that does not fit, which the readers refuse) instead of ending the program; a
// SIGBUS anywhere else goes on to the handler before ours. The handler takes no lock:
// the maps alive stand in fixed slots.
constexpr int kMapSlots = 64;
std::atomic<uintptr_t> gMapStart[kMapSlots];
std::atomic<uintptr_t> gMapEnd[kMapSlots];
struct sigaction gBusBefore;
const uintptr_t gPageSize = uintptr_t(::sysconf(_SC_PAGESIZE));

void OnBusError(int sig, siginfo_t* info, void* context) {
    const auto addr = reinterpret_cast<uintptr_t>(info->si_addr);
    for (int i = 0; i < kMapSlots; ++i) {
        const uintptr_t start = gMapStart[i].load(std::memory_order_acquire);
        if (start == 0 || addr < start || addr >= gMapEnd[i].load(std::memory_order_acquire)) continue;
        void* page = reinterpret_cast<void*>(addr & ~(gPageSize - 1));
        if (::mmap(page, gPageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) return;
    }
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
        sa.sa_flags = SA_SIGINFO;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGBUS, &sa, &gBusBefore);
    });
}

// Enters the map's range into a free slot; -1 when every slot is taken (the map is
// then read without the guard).
int GuardMap(const char* data, qint64 size) {
    const auto start = reinterpret_cast<uintptr_t>(data);
    for (int i = 0; i < kMapSlots; ++i) {
        uintptr_t free = 0;
        if (gMapStart[i].load(std::memory_order_relaxed) != 0) continue;
        gMapEnd[i].store(start + uintptr_t(size), std::memory_order_release);
        if (gMapStart[i].compare_exchange_strong(free, start, std::memory_order_acq_rel)) return i;
    }
    return -1;
}

// The map of the regular file at path: the one kept when the file is still the same,
// else a new one. Null when nothing readable stands there.
std::shared_ptr<const IndexMap> MapIndex(const QString& path) {
    const qint64 now = NowMs();
    {
        const std::lock_guard<std::mutex> lock(gKeptLock);
        for (KeptMap& k : gKept)
            if (k.path == path && now - k.checkedMs < kRecheckMs) return k.map;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        const std::lock_guard<std::mutex> lock(gKeptLock);
        for (size_t i = 0; i < gKept.size(); ++i)
            if (gKept[i].path == path && gKept[i].map->SameFile(st)) {
                gKept[i].checkedMs = now;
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
        GuardBusErrors();
        map->guardSlot = GuardMap(map->data, size);
    }
    const std::lock_guard<std::mutex> lock(gKeptLock);
    gKept.erase(std::remove_if(gKept.begin(), gKept.end(), [&](const KeptMap& k) { return k.path == path; }),
                gKept.end());
    gKept.insert(gKept.begin(), KeptMap{path, map, now});
    if (gKept.size() > kKeptMaps) gKept.pop_back();
    return map;
}

}  // namespace

IndexMap::~IndexMap() {
    if (guardSlot >= 0) gMapStart[guardSlot].store(0, std::memory_order_release);
    if (data) ::munmap(const_cast<char*>(data), size_t(size));
}

qint64 IndexReader::BytesRead() const { return map_ ? map_->bytesRead.load() : 0; }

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
    map_->bytesRead.fetch_add(len, std::memory_order_relaxed);
    out = len > 0 ? map_->data + at : "";
    return true;
}

IndexReader IndexOpen(const QString& path) { return IndexReader(MapIndex(path)); }

void ForgetIndexMap(const QString& path) {
    const std::lock_guard<std::mutex> lock(gKeptLock);
    gKept.erase(std::remove_if(gKept.begin(), gKept.end(), [&](const KeptMap& k) { return k.path == path; }),
                gKept.end());
}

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
    head.GlyphFont = GlyphFontOfNumber(uint8_t(b[16]));
    head.GlyphShownOrder = !head.GlyphFont.isEmpty() && (uint8_t(b[17]) & kGlyphShownOrder) != 0;
    head.GlyphBackwards = head.GlyphShownOrder && (uint8_t(b[17]) & kGlyphBackwards) != 0;
    if (head.WO < 1 || head.WO > 4 || head.WL != 1 || head.WN < 1 || head.WN > 4) return false;
    if (head.RecCount < 0 || head.KeyPos <= kIdxHeadSize || head.RecPos < head.KeyPos) return false;
    // The record area, slot 0 included, must end within the file.
    const int64_t recEnd = int64_t(head.RecPos) - 1 + (int64_t(head.RecCount) + 1) * head.RecSize;
    return recEnd <= fileSize;
}

namespace {

// Record recNr (1 to the count) of the part: its key offset, key and entry number.
bool ReadStoredRec(const IndexReader& file, const IndexHead& head, int32_t recNr, int32_t& offset, const char*& key,
                   int& keyLen, int32_t& entryNr) {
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
    const IndexKeyOrder order = IndexPartOrder(head);
    // The key before, copied: the reader's bytes last until its next read.
    std::array<char, kIdxKeyMax> prev{};
    int prevLen = -1;
    for (int32_t r = 1; r <= head.RecCount; ++r) {
        const char* key = nullptr;
        int keyLen = 0;
        int32_t entry = 0;
        if (!ReadDictIndexRec(file, head, r, key, keyLen, entry) || entry < 0) return false;
        if (prevLen >= 0 && IndexKeyOrderCompare(order, prev.data(), prevLen, key, keyLen) > 0) return false;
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

int IndexKeyCompare(const char* a, int la, const char* b, int lb, const IndexKeyWeights* weights) {
    if (!weights) return IndexKeyCompare(a, la, b, lb, kCompareExact);
    const int n = la < lb ? la : lb;
    for (int i = 0; i < n; ++i) {
        const int x = (*weights)[uint8_t(a[i])], y = (*weights)[uint8_t(b[i])];
        if (x != y) return x - y;
    }
    return la - lb;
}

QByteArray IndexKeyWeigh(const QByteArray& key, const IndexKeyWeights* weights) {
    if (!weights) return key;
    QByteArray out = key;
    for (char& c : out) c = char((*weights)[uint8_t(c)]);
    return out;
}

uint8_t IndexGlyphFontNumber(const QString& fontName) {
    if (!IsLegacyGlyphFont(fontName)) return 0;
    const QString legacy = ResolveFace(fontName, 0).legacyName;
    for (size_t n = 1; n < kGlyphFontNumbers.size(); ++n)
        if (legacy == QLatin1String(kGlyphFontNumbers[n])) return uint8_t(n);
    return 0;
}

IndexKeyOrder IndexKeyOrderOf(int16_t charSet, const QString& glyphFont) {
    const uint8_t n = IndexGlyphFontNumber(glyphFont);
    if (n == 0) {
        IndexKeyOrder o;
        o.NoCase = &FoldTable();
        o.Sort = GetCmpMode(charSet) == kCompareExact ? nullptr : o.NoCase;
        return o;
    }
    // Made once per font, on first use.
    static std::array<IndexKeyWeights, 7> folded, exact;
    static std::array<std::once_flag, 7> made;
    std::call_once(made[n], [&] {
        folded[n] = GlyphWeights(GlyphFontOfNumber(n), true);
        exact[n] = GlyphWeights(GlyphFontOfNumber(n), false);
    });
    IndexKeyOrder o;
    o.Sort = o.NoCase = &folded[n];
    o.Exact = &exact[n];
    return o;
}

IndexKeyOrder IndexShownOrderOf(const FontSpec& glyph) {
    IndexKeyOrder o = IndexKeyOrderOf(0, glyph.Name);
    if (o.Exact) {
        o.Shown.Name = GlyphFontOfNumber(IndexGlyphFontNumber(glyph.Name));
        o.Shown.Backwards = glyph.Backwards;
    }
    return o;
}

IndexKeyOrder IndexPartOrder(const IndexHead& head) {
    if (!head.GlyphShownOrder) return IndexKeyOrderOf(head.CharSet, head.GlyphFont);
    FontSpec glyph;
    glyph.Name = head.GlyphFont;
    glyph.Backwards = head.GlyphBackwards;
    return IndexShownOrderOf(glyph);
}

uint8_t IndexGlyphOrderByte(const FontSpec& glyph) {
    if (IndexGlyphFontNumber(glyph.Name) == 0) return 0;
    return uint8_t(kGlyphShownOrder | (glyph.Backwards ? kGlyphBackwards : 0));
}

QByteArray IndexKeySortForm(const IndexKeyOrder& order, const char* key, int len, bool primaryOnly) {
    if (order.Shown.Name.isEmpty()) return IndexKeyWeigh(QByteArray(key, len), order.Sort);
    // What the codes show, as the lists show it, through the one conversion.
    return DbCollationSortKey(ShownSortText(order.Shown, DecodeCp1252(key, len)), primaryOnly);
}

int IndexKeyOrderCompare(const IndexKeyOrder& order, const char* a, int la, const char* b, int lb) {
    if (order.Shown.Name.isEmpty()) return IndexKeyCompare(a, la, b, lb, order.Sort);
    return IndexKeySortForm(order, a, la).compare(IndexKeySortForm(order, b, lb));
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
