#include "core/files/UsersFolderGuard.h"

#include "core/settings/ProgramData.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The real path of path: the nearest part of it that exists, resolved, followed
// by the rest as written. Empty when a link on the way leads nowhere.
QString RealPath(const QString& path) {
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    for (;;) {
        const QFileInfo info(probe);
        if (info.exists()) return QDir::cleanPath(info.canonicalFilePath() + rest);
        if (info.isSymLink()) return QString();  // a dangling link
        const int cut = probe.lastIndexOf('/');
        if (cut <= 0) return QDir::cleanPath(probe + rest);
        rest.prepend(probe.mid(cut));
        probe.truncate(cut);
    }
}

bool IsWithin(const QString& path, const QString& root) { return path == root || path.startsWith(root + '/'); }

}  // namespace

bool WriteStaysInUsersFolder(const QString& path) {
    if (Program().Paths.UserRoot.isEmpty() || path.isEmpty()) return true;
    const QString root = QDir::cleanPath(QFileInfo(Program().Paths.UserRoot).absoluteFilePath());
    const QString written = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!IsWithin(written, root) || written == root) return true;
    // The entry of the users folder the path lies in (a user's folder): the path must
    // end up inside that same entry, never in another user's folder or beside it.
    const qsizetype cut = written.indexOf('/', root.size() + 1);
    const QString own = cut < 0 ? written.mid(root.size()) : written.mid(root.size(), cut - root.size());
    const QString realRoot = RealPath(root);
    const QString real = RealPath(written);
    return !real.isEmpty() && !realRoot.isEmpty() && IsWithin(real, realRoot + own);
}
