#include "core/files/PathConfig.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/ProgramData.h"
#include "core/text/TextHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QDir>

namespace {

// The root folder for a resolved UserPath.dat entry, in file-system form and
// ending in "/". Only a full path of this file system can move a root folder: a
// drive-letter path names nothing here and would turn into a folder below the
// working folder, so it keeps the default. The path is tidied ("*/Anwender"
// gives no doubled "/"), so the root compares equal to paths built from it.
bool ToRootFolder(const QString& resolved, QString& root) {
    QString fs = ToFsPath(resolved);
    if (!fs.startsWith('/')) return false;
    fs = QDir::cleanPath(fs);
    if (!fs.endsWith('/')) fs += '/';
    root = fs;
    return true;
}

}  // namespace

QString ResolveUserPath(const QString& prgPath, const QString& text) {
    QString path;
    if (text.startsWith(QStringLiteral("*\\"))) path = prgPath + text.mid(2);
    else if (text.startsWith('*')) path = prgPath + text.mid(1);
    else path = text;
    AddBackslash(path);
    // Only folders of this file system are created: a drive-letter path would
    // otherwise turn into folders below the working folder.
    if (ToFsPath(path).startsWith('/')) CreateFolderPath(path, false);
    return path;
}

void LoadUserPath(ProgramPaths& paths) {
    const QString path = paths.Cfg + QStringLiteral("UserPath.dat");
    if (!FileExists(path)) return;

    QString users, media, voc;
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        const int32_t version = in.Header().version;
        users = in.Str();
        if (!in.AtEnd() && version >= 20022) {
            media = in.Str();
            voc = in.Str();
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadUserPath"), path);
        return;
    }

    // Resolving or creating a folder is not reported; what was set stays set.
    try {
        if (!users.isEmpty()) ToRootFolder(ResolveUserPath(paths.Prg, users), paths.UserRoot);
        if (!media.isEmpty()) ToRootFolder(ResolveUserPath(paths.Prg, media), paths.Media);
        if (!voc.isEmpty()) ToRootFolder(ResolveUserPath(paths.Prg, voc), paths.Voc);
    } catch (...) {
        // A folder that cannot be resolved keeps its former setting.
    }
}

void LoadInstallPath(ProgramPaths& paths) {
    try {
        SeqReader in;
        in.Open(ToFsPath(paths.Data + QStringLiteral("InstallPath.dat")));
        int32_t format = 0, version = 0;
        in.Header(format, version);
        paths.Install = in.Str();
        for (int i = 0; i < 4; ++i) in.Long();
        // The flag is taken only from a file read to its end.
        const bool isPrg = version >= 20014 ? in.Int() != 0 : false;
        paths.InstallIsPrg = isPrg;
    } catch (...) {
        // A missing or damaged file leaves the installation folder unknown, as without it.
        paths.Install.clear();
    }
}

QString ExpandInstPath(const QString& path, bool* expanded) {
    if (!path.startsWith(QStringLiteral("0:"))) return path;
    const QString rest = path.mid(2);
    QString base;
    const ProgramPaths& paths = Program().Paths;
    if (paths.InstallIsPrg) base = QStringLiteral("$");
    else if (!paths.Install.isEmpty()) base = paths.Install;
    else base = QStringLiteral("d:\\");
    if (expanded) *expanded = true;
    return JoinPath(base, rest);
}

QString ForceSuffix(const QString& text, const QString& suffix) { return StripSuffix(text, suffix) + suffix; }
