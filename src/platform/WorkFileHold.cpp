#include "platform/WorkFileHold.h"

#include <QFile>
#include <QFileDevice>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

WorkFileHold::WorkFileHold(const QFileDevice& writer) {
    const int handle = writer.handle();
    if (handle < 0) return;
    // A copy of the writer's descriptor shares its lock, which lasts until the last
    // copy is closed: the writer's own close before its move keeps the file held.
    fd_ = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
}

WorkFileHold::~WorkFileHold() {
    if (fd_ >= 0) ::close(fd_);
}

FolderHold::FolderHold(const QString& fsPath, Mode mode) {
    fd_ = ::open(QFile::encodeName(fsPath).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) return;
    held_ = ::flock(fd_, mode == Alone ? LOCK_EX | LOCK_NB : LOCK_SH) == 0;
}

FolderHold::~FolderHold() {
    if (fd_ >= 0) ::close(fd_);
}
