#include "platform/SaveWorkFile.h"

#include "platform/WorkFileName.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a path names in the end (through a chain of links), or the path itself.
QString FinalTarget(const QString& path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo fi(current);
        if (!fi.isSymLink()) break;
        const QString next = fi.symLinkTarget();
        if (next.isEmpty()) break;
        current = next;
    }
    return current;
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // not every file system lets a folder be opened
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveWorkFile::SaveWorkFile(const QString& target) : target_(target) {}

SaveWorkFile::~SaveWorkFile() { Discard(); }

void SaveWorkFile::setTarget(const QString& target) { target_ = target; }

bool SaveWorkFile::open(OpenMode mode) {
    if (isOpen() || target_.isEmpty() || !(mode & WriteOnly)) return false;
    const QString target = FinalTarget(target_);
    struct stat old {};
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        setFileName(NewWorkFileName(target));
        if (QFile::open(mode | NewOnly)) {
            target_ = target;
            // A copy of the descriptor keeps the lock past the close before the move.
            hold_ = ::fcntl(handle(), F_DUPFD_CLOEXEC, 0);
            if (hold_ >= 0) ::flock(hold_, LOCK_EX | LOCK_NB);
            if (replaces) ::fchmod(handle(), old.st_mode & 07777);
            return true;
        }
        if (!QFileInfo::exists(fileName())) break;  // not a name taken: the folder refuses
    }
    setFileName(QString());
    return false;
}

bool SaveWorkFile::commit() {
    if (!isOpen()) return false;
    const bool written = flush() && ::fsync(handle()) == 0;
    QFile::close();
    if (!written || error() != NoError ||
        ::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(target_).constData()) != 0) {
        Discard();
        return false;
    }
    SyncFolder(QFileInfo(target_).absolutePath());
    setFileName(QString());
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
    return true;
}

void SaveWorkFile::cancelWriting() { Discard(); }

void SaveWorkFile::Discard() {
    if (isOpen()) QFile::close();
    if (!fileName().isEmpty()) ::unlink(QFile::encodeName(fileName()).constData());
    setFileName(QString());
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
}
