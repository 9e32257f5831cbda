#include "platform/db/DbWorkFiles.h"

#include "platform/db/DbCompanions.h"
#include "platform/db/DbFileLock.h"
#include "platform/RunTimeError.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Writes a file's contents, or a folder's entries, through to the disk; 0 or errno.
// A folder that cannot be opened is no failure: not every file system lets one be.
int SyncToDisk(const QByteArray& path, bool folder) {
    const int fd = ::open(path.constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return folder ? 0 : errno;
    const int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return folder ? 0 : rc;
}

}  // namespace

int DbMoveWorkFileIntoPlace(const QString& work, const QString& target, bool replace) {
    const QByteArray from = QFile::encodeName(work), to = QFile::encodeName(target);
    if (const int rc = SyncToDisk(from, false)) return rc;
    if (replace) {
        if (::rename(from.constData(), to.constData()) != 0) return errno;
    } else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) return EEXIST;
        // A file system without the no-replace rename: a hard link never replaces either.
        if (::link(from.constData(), to.constData()) != 0) return errno;
        ::unlink(from.constData());
    }
    return SyncToDisk(QFile::encodeName(QFileInfo(target).absolutePath()), true);
}

QString DbWorkFileName(const QString& target, const QString& kind) {
    for (;;) {
        const QString name =
            EngineWorkFileName(QFileInfo(target).absoluteFilePath(), kind, QRandomGenerator::global()->generate());
        if (!Exists(name)) return name;
    }
}

void DbRemoveWorkFile(const QString& work) {
    if (work.isEmpty()) return;
    QFile::remove(work);
    for (const char* c : kDbCompanionEndings) QFile::remove(work + QLatin1String(c));
}

void DbClearStaleWorkFiles(const QString& target) {
    const QFileInfo fi(target);
    const QDir folder(fi.absolutePath());
    const QString prefix = QStringLiteral(".") + fi.fileName() + QLatin1Char('.');
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        // Only the engine's work names of this target, read by the one parser of the
        // program's work names, with the journals and logs SQLite keeps beside them.
        WorkFileParts parts;
        if (!ParseWorkFileName(name, &parts) || parts.kind != WorkFileParts::Engine || parts.target != fi.fileName())
            continue;
        const QString work = folder.filePath(name.left(name.size() - parts.companion.size()));
        // An attempt still running holds its work file.
        if (Exists(work)) {
            try {
                DbFileLock probe = DbFileLock::Take(work, true);
            } catch (const RunTimeError&) {
                continue;
            }
        }
        DbRemoveWorkFile(work);
    }
}

QString DbFinalTarget(const QString& path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo fi(current);
        if (!fi.isSymLink()) return current;
        const QString next = QFile::symLinkTarget(current);
        if (next.isEmpty()) return current;
        current = next;
    }
    return current;
}
