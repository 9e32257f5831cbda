#include "selection/ChapCells.h"

#include "platform/RunTimeError.h"
#include "users/UserRec.h"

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
// touched cost nothing); the pages written to are marked, and only they are written
// into the file when it is closed. Everywhere else the file holds zero bytes.
int gFd = -1;
unsigned char* gMap = nullptr;
int64_t gCells = 0;
std::vector<uint64_t> gDirty;  // one bit per page of cells

unsigned char* CellAt(int64_t cell) {
    if (cell < 0 || cell >= gCells || !gMap) RaiseError(errSubscriptOutOfRange);
    return gMap + cell * kCellBytes;
}

unsigned char* CellToWrite(int64_t cell) {
    unsigned char* p = CellAt(cell);
    const int64_t page = cell * kCellBytes / kPageBytes;
    gDirty[size_t(page / 64)] |= uint64_t(1) << (page % 64);
    return p;
}

uint32_t Get(const unsigned char* p, int field) { return qFromLittleEndian<uint32_t>(p + 4 * field); }
void Put(unsigned char* p, int field, uint32_t v) { qToLittleEndian<uint32_t>(v, p + 4 * field); }

// Zero bytes over [0, length): holes punched into the file where the file system
// allows it, written zeros elsewhere.
void ZeroRange(int fd, int64_t length) {
    if (length <= 0) return;
    if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, off_t(length)) == 0) return;
    static const char zeros[65536] = {};
    for (int64_t at = 0; at < length;) {
        const size_t n = size_t(std::min<int64_t>(sizeof zeros, length - at));
        const ssize_t w = ::pwrite(fd, zeros, n, off_t(at));
        if (w <= 0) RaiseError(errDiskFull);
        at += w;
    }
}

}  // namespace

QString ChapDirFilePath() { return gUser.TempPath + QStringLiteral("ChapDir.tmp"); }

void OpenChapCells(int64_t cells) {
    CloseChapCells();
    if (cells < 1) cells = 1;
    const QString path = ChapDirFilePath();
    if (gUser.TempPath.isEmpty() || !QDir().mkpath(gUser.TempPath)) RaiseError(errPathNotFound, path);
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
        ZeroRange(fd, std::min<int64_t>(bytes, int64_t(st.st_size)));
        if (int64_t(st.st_size) < bytes && ::ftruncate(fd, off_t(bytes)) != 0) RaiseError(errDiskFull, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    void* map = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (map == MAP_FAILED) {
        ::close(fd);
        RaiseError(errOutOfMemory, path);
    }
    gFd = fd;
    gMap = static_cast<unsigned char*>(map);
    gCells = cells;
    gDirty.assign(size_t((bytes + kPageBytes - 1) / kPageBytes / 64 + 1), 0);
}

void CloseChapCells() {
    if (gMap && gFd >= 0) {
        // The written pages go into the file. A failure leaves zeros there, which the
        // finished build no longer reads.
        const int64_t bytes = gCells * kCellBytes;
        for (size_t w = 0; w < gDirty.size(); ++w)
            for (uint64_t bits = gDirty[w]; bits; bits &= bits - 1) {
                const int64_t at = (int64_t(w) * 64 + __builtin_ctzll(bits)) * kPageBytes;
                const size_t n = size_t(std::min(kPageBytes, bytes - at));
                if (::pwrite(gFd, gMap + at, n, off_t(at)) != ssize_t(n)) break;
            }
    }
    if (gMap) ::munmap(gMap, size_t(gCells * kCellBytes));
    if (gFd >= 0) ::close(gFd);
    gMap = nullptr;
    gFd = -1;
    gCells = 0;
    gDirty.clear();
}

bool ChapCellsOpen() { return gMap != nullptr; }

ChapDirCell ReadChapCell(int64_t cell) {
    const unsigned char* p = CellAt(cell);
    return {int32_t(Get(p, 0)), int32_t(Get(p, 1)), int32_t(Get(p, 2)), int32_t(Get(p, 3))};
}

void AddToChapCell(int64_t cell, int32_t value, int32_t age) {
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

uint32_t BumpChapCellEntries(int64_t cell) {
    unsigned char* p = CellToWrite(cell);
    uint32_t n = Get(p, 0);
    if (n != kCounterMax) Put(p, 0, ++n);
    return n;
}
