#include "platform/db/DbCompanions.h"

#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const char* const kDbCompanionEndings[3] = {"-journal", "-wal", "-shm"};

namespace {

constexpr int kHeadBytes = 8;  // the bytes of a companion's beginning that tell whose it is

// The beginnings SQLite gives its companions: the rollback journal's magic number,
// the write-ahead log's magic number (either byte order of its checksums), the log
// index's version number; zero bytes where a header is being written, invalidated or
// not yet set up. An empty file is one of its.
bool HasEngineHead(const char* ending, const unsigned char* head, int n) {
    static const unsigned char kZero[kHeadBytes] = {};
    static const unsigned char kJournal[kHeadBytes] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    static const unsigned char kWal[2][4] = {{0x37, 0x7f, 0x06, 0x82}, {0x37, 0x7f, 0x06, 0x83}};
    static const unsigned char kShm[2][4] = {{0x18, 0xe2, 0x2d, 0x00}, {0x00, 0x2d, 0xe2, 0x18}};
    if (std::memcmp(head, kZero, size_t(n)) == 0) return true;
    if (std::strcmp(ending, "-journal") == 0) return std::memcmp(head, kJournal, size_t(n)) == 0;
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
