#include "core/files/Housekeeping.h"

#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "core/text/Random.h"
#include "platform/FsPath.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int32_t GetFileLen(const QString& path) {
    const QFileInfo info(ToFsPath(path));
    if (!info.isFile() || !info.isReadable()) return 0;
    const qint64 size = info.size();
    return size > INT32_MAX ? 0 : int32_t(size);
}

int32_t CountUsers() {
    const QDir root(ToFsPath(Program().Paths.UserRoot));
    int32_t count = 0;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QLatin1String("anonym"), Qt::CaseInsensitive) != 0) ++count;
    return count;
}

int32_t MakeRandomId() {
    // The generator is seeded from the clock once; seeding it again on every call
    // from the time of day would give two users made within a second one identity.
    static bool seeded = false;
    if (!seeded) {
        Randomize();
        seeded = true;
    }
    int32_t high = int32_t(Rnd() * 32768.0f);
    int32_t low = int32_t(Rnd() * 65536.0f);
    high = high < 0 ? 0 : (high > 32767 ? 32767 : high);
    low = low < 0 ? 0 : (low > 65535 ? 65535 : low);
    return high * 65536 + low;
}

namespace {
QString UserFolder(const UserRec& rec) { return ToFsPath(Program().Paths.UserRoot + rec.ShortName); }
}  // namespace

void HoldUserFolder(UserRec& rec) {
    rec.FolderInUse.reset();
    if (rec.ShortName.isEmpty() || Program().Paths.UserRoot.isEmpty()) return;
    rec.FolderInUse = std::make_shared<const FolderHold>(UserFolder(rec), FolderHold::Together);
}

void DeleteTempFiles(UserRec& user) {
    user.FolderInUse.reset();
    if (user.ShortName.isEmpty() || user.TempPath.isEmpty() || Program().Paths.UserRoot.isEmpty()) return;
    // Judged on the resolved folders, so that neither ".." nor a link leads the
    // deletion out of the users folder.
    const QString temp = QFileInfo(ToFsPath(user.TempPath)).canonicalFilePath();
    const QString root = QFileInfo(ToFsPath(Program().Paths.UserRoot)).canonicalFilePath();
    if (temp.isEmpty() || root.isEmpty() || !temp.startsWith(root + '/')) return;
    // Another running instance in which the user is signed in may be working with
    // the files: they stay until the session that ends is the last one.
    const FolderHold alone(UserFolder(user), FolderHold::Alone);
    if (!alone.Held()) return;
    // Only the program's own files go, by their Temp work names: a learner's
    // "Notiz.tmp" in the folder stays.
    const QDir dir(temp);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        WorkFileParts parts;
        if (ParseWorkFileName(name, &parts) && parts.kind == WorkFileParts::Temp) QFile::remove(dir.filePath(name));
    }
}
