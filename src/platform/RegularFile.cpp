#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system copies a read from its file cache page by page. On some processors that
// copy runs about four times slower when the target lies a few bytes ahead of where
// the file position lies within its page: (buffer - offset) modulo the page size
// between 1 and 31. Where a buffer lands depends on everything allocated before it,
// so a read may be fast in one run and slow in the next; such a read goes through a
// block placed at the file position's own place in its page and is copied from there.
constexpr qint64 kPageBytes = 4096;
constexpr qint64 kSlowCopyGap = 32;    // gaps 1 to 31 bytes copy slowly
constexpr qint64 kBounceBytes = 65536;  // a block of pages for such reads

bool CopiesSlowly(const char* buffer, qint64 offset) {
    const qint64 gap = qint64((reinterpret_cast<quintptr>(buffer) - quintptr(offset)) % quintptr(kPageBytes));
    return gap > 0 && gap < kSlowCopyGap;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

void Tell(FileRefusal* why, FileRefusal value) {
    if (why) *why = value;
}

}  // namespace

bool IsRegularFile(const QString& fsPath) {
    struct stat st {};
    return !fsPath.isEmpty() && ::stat(Native(fsPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsReadableRegularFile(const QString& fsPath) {
    return IsRegularFile(fsPath) && ::access(Native(fsPath).constData(), R_OK) == 0;
}

bool PathEntryExists(const QString& fsPath) {
    struct stat st {};
    return !fsPath.isEmpty() && ::lstat(Native(fsPath).constData(), &st) == 0;
}

bool IsPlainRegularFile(const QString& fsPath) {
    struct stat st {};
    return !fsPath.isEmpty() && ::lstat(Native(fsPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsPlainFilePlace(const QString& fsPath) {
    struct stat st {};
    return IsPlainFilePlace(fsPath, st);
}

bool IsPlainFilePlace(const QString& fsPath, struct stat& found) {
    found = {};
    if (fsPath.isEmpty()) return false;
    if (::lstat(Native(fsPath).constData(), &found) != 0) {
        const bool nothingThere = errno == ENOENT || errno == ENOTDIR;
        found = {};
        return nothingThere;
    }
    return S_ISREG(found.st_mode);
}

namespace {

int OpenRegular(const QString& fsPath, qint64 maxBytes, FileRefusal* why, qint64* size, bool refuseLink) {
    Tell(why, FileRefusal::None);
    if (size) *size = 0;
    if (fsPath.isEmpty()) {
        Tell(why, FileRefusal::Missing);
        errno = ENOENT;
        return -1;
    }
    // O_NONBLOCK: opening a pipe that no writer holds would wait for one; the flag
    // makes the open return at once, and the file type is checked before any read.
    const int noFollow = refuseLink ? O_NOFOLLOW : 0;
    const int fd = ::open(Native(fsPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0) {
        if (errno == ELOOP && noFollow) Tell(why, FileRefusal::NotRegular);
        else Tell(why, errno == ENOENT || errno == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Tell(why, FileRefusal::NotRegular);
        errno = EINVAL;
        return -1;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        Tell(why, FileRefusal::TooLarge);
        errno = EFBIG;
        return -1;
    }
    // A regular file never blocks; reads go back to the ordinary mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) *size = st.st_size;
    return fd;
}

bool ReadRegular(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why, bool refuseLink) {
    out.clear();
    qint64 size = 0;
    const int fd = OpenRegular(fsPath, maxBytes, why, &size, refuseLink);
    if (fd < 0) return false;
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    // On a page boundary, as the file positions of its reads are (see ReadFileRange).
    alignas(kPageBytes) char chunk[kBounceBytes];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            Tell(why, FileRefusal::Unreadable);
            errno = err;
            return false;
        }
        if (bytes.size() + n > maxBytes) {  // it grew while being read
            ::close(fd);
            Tell(why, FileRefusal::TooLarge);
            errno = EFBIG;
            return false;
        }
        bytes.append(chunk, n);
    }
    ::close(fd);
    out = std::move(bytes);
    return true;
}

}  // namespace

int OpenRegularFile(const QString& fsPath, qint64 maxBytes, FileRefusal* why, qint64* size) {
    return OpenRegular(fsPath, maxBytes, why, size, false);
}

bool ReadRegularFile(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why) {
    return ReadRegular(fsPath, maxBytes, out, why, false);
}

int OpenPlainFile(const QString& fsPath, qint64 maxBytes, FileRefusal* why, qint64* size) {
    return OpenRegular(fsPath, maxBytes, why, size, true);
}

bool ReadPlainFile(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why) {
    return ReadRegular(fsPath, maxBytes, out, why, true);
}

namespace {

bool ReadDirect(int fd, qint64 offset, qint64 length, char* buffer) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

// Kept out of line: only a read placed badly pays for the block on the stack.
[[gnu::noinline]] bool ReadThroughBlock(int fd, qint64 offset, qint64 length, char* buffer) {
    alignas(kPageBytes) char block[kBounceBytes + kPageBytes];
    qint64 done = 0;
    while (done < length) {
        const qint64 inPage = (offset + done) % kPageBytes;
        const qint64 n = std::min(length - done, kBounceBytes);
        if (!ReadDirect(fd, offset + done, n, block + inPage)) return false;
        std::memcpy(buffer + done, block + inPage, size_t(n));
        done += n;
    }
    return true;
}

}  // namespace

bool ReadFileRange(int fd, qint64 offset, qint64 length, char* buffer) {
    if (length >= kPageBytes && CopiesSlowly(buffer, offset)) return ReadThroughBlock(fd, offset, length, buffer);
    return ReadDirect(fd, offset, length, buffer);
}

FdCloser::~FdCloser() {
    if (fd >= 0) ::close(fd);
}
