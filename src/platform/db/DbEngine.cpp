#include "platform/db/DbEngine.h"

#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbWorkFiles.h"
#include "platform/RunTimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString dbLangGeneral = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

namespace {

int gFailCompactionAt = 0;

void FaultPoint(int step) {
    if (gFailCompactionAt == step) {
        gFailCompactionAt = 0;
        RaiseError(errDbIoError, QStringLiteral("compaction made to fail at step %1").arg(step));
    }
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

// Writes the compacted copy of an open connection to temp and checks it. The copy
// keeps the permission bits of the source.
void WriteCheckedCopy(DbConnection& source, const QString& temp) {
    {
        DbConnection::Internal in(source);
        source.Exec(QStringLiteral("VACUUM INTO ?"), {DbValue(temp)});
    }
    FaultPoint(1);
    struct stat st {};
    if (::stat(Native(source.Path()).constData(), &st) == 0) ::chmod(Native(temp).constData(), st.st_mode & 07777);
    auto copy = DbConnection::Open(temp, true, true);
    {
        DbConnection::Internal in(*copy);
        const DbValue check = copy->Scalar(QStringLiteral("PRAGMA quick_check"));
        if (!check.isText() || check.asText() != QLatin1String("ok")) RaiseError(errDbCorrupt, temp);
    }
    copy->Close();
    FaultPoint(2);
}

// Gives temp the name target (written through to the disk first); without replace,
// an existing target is kept and refused.
void Rename(const QString& temp, const QString& target, bool replace) {
    FaultPoint(3);
    const int rc = DbMoveWorkFileIntoPlace(temp, target, replace);
    if (rc == EEXIST && !replace) RaiseError(errDbDatabaseExists, target);
    if (rc != 0) RaiseError(errDbIoError, target);
}

}  // namespace

DbDatabase DbCreateDatabase(const QString& path, const QString& locale) {
    if (QString(locale).remove(QLatin1Char(' ')).compare(dbLangGeneral, Qt::CaseInsensitive) != 0)
        RaiseError(errInvalidProcCall, QStringLiteral("locale ") + locale);
    return DbDatabase(DbConnection::Create(path));
}

DbDatabase DbOpenDatabase(const QString& path, bool exclusive, bool readOnly) {
    return DbDatabase(DbConnection::Open(path, exclusive, readOnly));
}

void DbCompactDatabase(const QString& source, const QString& destination) {
    if (Exists(destination)) RaiseError(errDbDatabaseExists, destination);
    if (!QFileInfo(QFileInfo(destination).absolutePath()).isDir()) RaiseError(errDbInvalidPath, destination);
    auto conn = DbConnection::Open(source, true, true);
    DbClearStaleWorkFiles(destination);
    const QString temp = DbWorkFileName(destination, QStringLiteral("compact"));
    try {
        WriteCheckedCopy(*conn, temp);
        conn->Close();
        Rename(temp, destination, false);
    } catch (...) {
        conn->Close();
        DbRemoveWorkFile(temp);
        throw;
    }
    DbRememberClosed(destination);
}

void DbCompactDatabaseInPlace(const QString& path) {
    // A link is written through: the copy takes the place of the file it points to.
    const QString target = DbFinalTarget(path);
    auto conn = DbConnection::Open(target, true, true);
    const QString temp = DbWorkFileName(target, QStringLiteral("compact"));
    try {
        WriteCheckedCopy(*conn, temp);
        // The file stays locked until the copy has replaced it: nobody writes to the
        // old file in between.
        DbFileLock lock = conn->CloseKeepingLock();
        Rename(temp, target, true);
    } catch (...) {
        conn->Close();
        DbRemoveWorkFile(temp);
        throw;
    }
    DbRememberClosed(target);
}

void DbCloseWorkspace() {
    for (const auto& c : DbConnection::OpenConnections()) c->Close();
}

int DbOpenDatabaseCount() { return int(DbConnection::OpenConnections().size()); }

void DbFailNextCompactionAt(int step) { gFailCompactionAt = step; }
