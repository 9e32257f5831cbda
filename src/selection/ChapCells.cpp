#include "selection/ChapCells.h"

#include "core/files/UsersFolderGuard.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/RunTimeError.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kCellBytes = 16;
constexpr int64_t kPageBytes = 4096;
constexpr uint32_t kCounterMax = 0xFFFFFFFFu;
constexpr uint32_t kAgeSumLimit = 2147473648u;  // 2^31 - 10,000

// While a build fills and reads the cells they live in anonymous memory (pages never
// touched cost nothing); the pages written to are marked. Builds follow one another
// quickly (every change of a level or restriction), so the object keeps the memory
// from one build to the next (up to kKeepBytes) and only the pages the last build
// wrote are zeroed again.
//
// The file: cells up to kWholeBytes are written whole when it is closed, which
// overwrites whatever an earlier build left there; larger ones are zeroed when it is
// opened (holes punched, so untouched cells take no disk space) and only the written
// pages are stored.
constexpr int64_t kKeepBytes = int64_t(16) << 20;
constexpr int64_t kWholeBytes = int64_t(4) << 20;

uint32_t Get(const unsigned char* p, int field) { return qFromLittleEndian<uint32_t>(p + 4 * field); }
void Put(unsigned char* p, int field, uint32_t v) { qToLittleEndian<uint32_t>(v, p + 4 * field); }

// Zero bytes over [from, to): holes punched into the file where the file system
// allows it, written zeros elsewhere. Raises errDiskFull when neither works.
void ZeroRange(int fd, int64_t from, int64_t to) {
    if (to <= from) return;
    if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(from), off_t(to - from)) == 0) return;
    static const char zeros[65536] = {};
    for (int64_t at = from; at < to;) {
        const size_t n = size_t(std::min<int64_t>(sizeof zeros, to - at));
        const ssize_t w = ::pwrite(fd, zeros, n, off_t(at));
        if (w <= 0) RaiseError(errDiskFull);
        at += w;
    }
}

}  // namespace

unsigned char* ChapCells::CellAt(int64_t cell) const {
    if (cell < 0 || cell >= cells_ || !open_) RaiseError(errSubscriptOutOfRange);
    return map_ + cell * kCellBytes;
}

unsigned char* ChapCells::CellToWrite(int64_t cell) {
    unsigned char* p = CellAt(cell);
    const int64_t page = cell * kCellBytes / kPageBytes;
    dirty_[size_t(page / 64)] |= uint64_t(1) << (page % 64);
    return p;
}

void ChapCells::ReleaseMemory() {
    if (map_) ::munmap(map_, size_t(mapCells_ * kCellBytes));
    map_ = nullptr;
    mapCells_ = 0;
    dirty_.clear();
}

// Memory for cells zero bytes: the kept memory with the last build's pages zeroed, or
// new memory.
void ChapCells::PrepareMemory(int64_t cells, const QString& path) {
    const int64_t bytes = cells * kCellBytes;
    if (map_ && mapCells_ >= cells) {
        for (size_t w = 0; w < dirty_.size(); ++w)
            for (uint64_t bits = dirty_[w]; bits; bits &= bits - 1) {
                const int64_t at = (int64_t(w) * 64 + __builtin_ctzll(bits)) * kPageBytes;
                std::memset(map_ + at, 0, size_t(std::min(kPageBytes, mapCells_ * kCellBytes - at)));
            }
    } else {
        ReleaseMemory();
        void* map =
            ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (map == MAP_FAILED) RaiseError(errOutOfMemory, path);
        map_ = static_cast<unsigned char*>(map);
        mapCells_ = cells;
    }
    dirty_.assign(size_t((bytes + kPageBytes - 1) / kPageBytes / 64 + 1), 0);
}

// Writes [from, to) of the cells into the file; false when the write fails.
bool ChapCells::WriteRange(int64_t from, int64_t to) {
    for (int64_t at = from; at < to;) {
        const ssize_t w = ::pwrite(fd_, map_ + at, size_t(to - at), off_t(at));
        if (w <= 0) return false;
        at += w;
    }
    return true;
}

// Stores the cells of the build in the file (see above); consecutive written pages
// go in one call. False when a write fails.
bool ChapCells::StoreCells() {
    const int64_t bytes = cells_ * kCellBytes;
    if (bytes <= kWholeBytes) return WriteRange(0, bytes);
    const int64_t pages = (bytes + kPageBytes - 1) / kPageBytes;
    auto dirty = [this](int64_t page) { return (dirty_[size_t(page / 64)] >> (page % 64) & 1) != 0; };
    for (int64_t page = 0; page < pages;) {
        if (!dirty(page)) {
            ++page;
            continue;
        }
        int64_t end = page + 1;
        while (end < pages && dirty(end)) ++end;
        if (!WriteRange(page * kPageBytes, std::min(end * kPageBytes, bytes))) return false;
        page = end;
    }
    return true;
}

QString ChapDirFilePath(const QString& tempPath) { return TempWorkFileName(tempPath, QStringLiteral("ChapDir")); }

void ChapCells::Open(const QString& tempPath, int64_t cells) {
    Close();
    if (cells < 1) cells = 1;
    const QString path = ChapDirFilePath(tempPath);
    // A Temp folder linked out of the users folder gets no work file.
    if (!WriteStaysInUsersFolder(path)) RaiseError(errPermissionDenied, path);
    if (tempPath.isEmpty() || !QDir().mkpath(tempPath)) RaiseError(errPathNotFound, path);
    const QByteArray name = QFile::encodeName(path);
    // No link is followed and nothing but a plain file is used: a link or a pipe
    // planted under the name fails the build.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) RaiseError(errPathFileAccess, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        RaiseError(errPathFileAccess, path);
    }
    const int64_t bytes = cells * kCellBytes;
    try {
        if (bytes > kWholeBytes) ZeroRange(fd, 0, std::min<int64_t>(bytes, int64_t(st.st_size)));
        if (int64_t(st.st_size) < bytes && ::ftruncate(fd, off_t(bytes)) != 0) RaiseError(errDiskFull, path);
        PrepareMemory(cells, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    open_ = true;
    cells_ = cells;
}

ChapCells::~ChapCells() {
    Close();
    ReleaseMemory();
}

void ChapCells::Close() {
    // A failed write leaves what it leaves: the finished build no longer reads the file.
    if (open_ && fd_ >= 0) StoreCells();
    if (fd_ >= 0) ::close(fd_);
    if (mapCells_ * kCellBytes > kKeepBytes) ReleaseMemory();
    fd_ = -1;
    open_ = false;
    cells_ = 0;
}

ChapDirCell ChapCells::Read(int64_t cell) const {
    const unsigned char* p = CellAt(cell);
    return {int32_t(Get(p, 0)), int32_t(Get(p, 1)), int32_t(Get(p, 2)), int32_t(Get(p, 3))};
}

void ChapCells::Add(int64_t cell, int32_t value, int32_t age) {
    unsigned char* p = CellToWrite(cell);
    if (const uint32_t n = Get(p, 0); n != kCounterMax) Put(p, 0, n + 1);
    if (value > 0)
        if (const uint32_t n = Get(p, 1); n != kCounterMax) Put(p, 1, n + 1);
    // The value sum is a signed 32-bit sum: passing its range is an overflow.
    const int64_t sum = int64_t(int32_t(Get(p, 2))) + value;
    if (sum > INT32_MAX || sum < INT32_MIN) RaiseError(errOverflow);
    Put(p, 2, uint32_t(int32_t(sum)));
    if (const uint32_t a = Get(p, 3); a < kAgeSumLimit) Put(p, 3, a + uint32_t(age));
}

uint32_t ChapCells::BumpEntries(int64_t cell) {
    unsigned char* p = CellToWrite(cell);
    uint32_t n = Get(p, 0);
    if (n != kCounterMax) Put(p, 0, ++n);
    return n;
}
