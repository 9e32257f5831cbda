#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    if (fsPath.isEmpty()) return false;
    if (::lstat(Native(fsPath).constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(st.st_mode);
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
    char chunk[65536];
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

bool ReadFileRange(int fd, qint64 offset, qint64 length, char* buffer) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

FdCloser::~FdCloser() {
    if (fd >= 0) ::close(fd);
}
