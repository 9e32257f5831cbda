#include "media/MedFolders.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptTable.h"
#include "platform/FsPath.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QFileInfo>
#include <QStringList>


namespace {
bool IsSep(QChar c) { return c == '\\' || c == '/'; }

// The folder above a folder path that ends in a separator; the root stays.
QString ParentFolder(const QString& folder) {
    QString f = folder;
    if (!f.isEmpty() && IsSep(f.back())) f.chop(1);
    int cut = -1;
    for (int i = f.size() - 1; i >= 0; --i)
        if (IsSep(f[i])) {
            cut = i;
            break;
        }
    if (cut < 0) return folder;
    return f.left(cut + 1);
}
}  // namespace

QString ResolveMedFolder(const QString& setting, bool emptyMeansOwn, const QString& vocFolder,
                         const QString& langFolder, const QString& fileName, bool isPrivate,
                         const QString& userMediaRoot) {
    QString s = setting;
    if (s.isEmpty()) {
        if (!emptyMeansOwn) return QString();
        s = "*";
    }
    // A full path: a drive, a network path or (here) a path from the root.
    if (s.contains(':') || s.startsWith("\\\\") || s.startsWith('/')) {
        AddBackslash(s);
        return s;
    }
    QString base;
    if (s.startsWith('*')) {
        base = (isPrivate ? userMediaRoot : Program().Paths.Media) + langFolder + "/" + fileName + "/";
        s.remove(0, 1);
    } else if (s.startsWith('$')) {
        base = Program().Paths.Prg;
        AddBackslash(base);
        s.remove(0, 1);
    } else {
        base = vocFolder;
        AddBackslash(base);
    }
    while (s.startsWith("..")) {
        s.remove(0, 2);
        if (!s.isEmpty() && IsSep(s.front())) s.remove(0, 1);
        base = ParentFolder(base);
    }
    if (!s.isEmpty() && IsSep(s.front())) s.remove(0, 1);
    QString out = base + s;
    AddBackslash(out);
    return out;
}

QString ResolveFileMedFolder(const OpenVocFile& file, const QString& userMediaRoot, const QString& setting,
                             bool emptyMeansOwn) {
    return ResolveMedFolder(setting, emptyMeansOwn, file.File.Folder, file.File.LangFolder, file.File.Name,
                            file.File.Private, userMediaRoot);
}

QString MediaLinkPath(const QString& folder, const QString& name) {
    if (name.contains(':') || name.startsWith("\\\\") || name.startsWith('/')) return QString();
    // The name's levels, whatever separators (doubled or mixed) stand between them.
    QStringList levels;
    for (const QString& part : QString(name).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        if (part == "..") return QString();
        if (part != ".") levels.append(part);
    }
    if (levels.isEmpty()) return QString();
    const QString path = JoinPath(folder, levels.join(name.contains('\\') ? '\\' : '/'));
    // After links are resolved the file must still lie in the folder.
    const QFileInfo file(ToFsPath(path));
    if (file.exists()) {
        const QString root = QFileInfo(ToFsPath(folder)).canonicalFilePath();
        const QString real = file.canonicalFilePath();
        if (root.isEmpty() || !real.startsWith(root + '/')) return QString();
    }
    return path;
}
