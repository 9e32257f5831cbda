#include "platform/db/DbFileLock.h"

#include "platform/RunTimeError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

DbFileLock::~DbFileLock() { Release(); }

DbFileLock::DbFileLock(DbFileLock&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}

DbFileLock& DbFileLock::operator=(DbFileLock&& o) noexcept {
    if (this != &o) {
        Release();
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

DbFileLock DbFileLock::Take(const QString& path, bool exclusive) {
    DbFileLock lock;
    const QByteArray name = QFile::encodeName(path);
    lock.fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a pipe put in its place never blocks
    if (lock.fd_ < 0) RaiseError(errDbCannotOpen, path);
    int rc;
    do {
        rc = ::flock(lock.fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        lock.Release();
        RaiseError(busy ? errDbFileInUse : errDbIoError, path);
    }
    return lock;
}

bool DbFileLock::TryExclusive() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

void DbFileLock::BackToShared() {
    if (fd_ >= 0) ::flock(fd_, LOCK_SH | LOCK_NB);
}

void DbFileLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the description ends its lock
        fd_ = -1;
    }
}
