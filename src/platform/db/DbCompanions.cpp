#include "platform/db/DbCompanions.h"

#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const char* const kDbCompanionEndings[3] = {"-journal", "-wal", "-shm"};

namespace {

constexpr int kHeadBytes = 32;  // the bytes of a companion's beginning that tell whose it is
constexpr int kMagicBytes = 8;  // the magic number SQLite's journal begins with
// SQLite's rollback journal header: the magic number and the record count (zero
// while the header is not yet synced), a random number, the database's page count,
// the sector size and the page size, four bytes each, the high byte first.
constexpr int kJournalHeader = 28, kJournalZeroed = 12, kJournalSector = 20, kJournalPage = 24;
constexpr uint32_t kMinSector = 32, kMinPage = 512, kMaxSectorOrPage = 65536;

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool PowerOfTwoIn(uint32_t value, uint32_t low, uint32_t high) {
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

bool AllZero(const unsigned char* bytes, int n) {
    return std::all_of(bytes, bytes + n, [](unsigned char b) { return b == 0; });
}

// The beginnings SQLite gives its companions: the rollback journal's magic number,
// the write-ahead log's magic number (either byte order of its checksums), the log
// index's version number. Zero bytes only as SQLite writes them: a journal header
// not yet synced (its first twelve bytes zero, then the random number, the page
// count and a real sector and page size), or a header zeroed, invalidated or not yet
// set up, where every byte read is zero. An empty file is one of its. A learner's
// file that merely begins with zero bytes ("Latein.vt2-journal" with eight NUL bytes
// and notes after them) is not.
bool HasEngineHead(const char* ending, const unsigned char* head, int n) {
    static const unsigned char kJournal[kMagicBytes] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    static const unsigned char kWal[2][4] = {{0x37, 0x7f, 0x06, 0x82}, {0x37, 0x7f, 0x06, 0x83}};
    static const unsigned char kShm[2][4] = {{0x18, 0xe2, 0x2d, 0x00}, {0x00, 0x2d, 0xe2, 0x18}};
    const bool journal = std::strcmp(ending, "-journal") == 0;
    if (AllZero(head, n)) return true;
    if (journal && n >= kJournalHeader && AllZero(head, kJournalZeroed))
        return PowerOfTwoIn(BigEndian32(head + kJournalSector), kMinSector, kMaxSectorOrPage) &&
               PowerOfTwoIn(BigEndian32(head + kJournalPage), kMinPage, kMaxSectorOrPage);
    if (journal) return std::memcmp(head, kJournal, size_t(std::min(n, kMagicBytes))) == 0;
    const unsigned char(*known)[4] = std::strcmp(ending, "-wal") == 0 ? kWal : kShm;
    const size_t m = size_t(std::min(n, 4));
    return std::memcmp(head, known[0], m) == 0 || std::memcmp(head, known[1], m) == 0;
}

}  // namespace

bool DbCompanionIsForeignFile(const QString& companion) {
    const char* ending = nullptr;
    for (const char* e : kDbCompanionEndings)
        if (companion.endsWith(QLatin1String(e))) ending = e;
    if (!ending || !IsPlainFilePlace(companion) || !PathEntryExists(companion)) return false;
    const int fd = ::open(QFile::encodeName(companion).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;  // what cannot be read is left to the engine's own refusal
    unsigned char head[kHeadBytes] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    return n >= 0 && !HasEngineHead(ending, head, int(n));
}

QString DbStrayCompanion(const QString& path) {
    for (const char* ending : kDbCompanionEndings) {
        const QString companion = path + QLatin1String(ending);
        if (!IsPlainFilePlace(companion) || DbCompanionIsForeignFile(companion)) return companion;
    }
    return QString();
}

QString DbStrayCompanionDetail(const QString& companion) {
    return QStringLiteral("no companion file of the engine beside the database: ") + companion;
}
