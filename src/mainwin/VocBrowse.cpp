// The folder and file lists of the browser; see VocBrowse.h.
#include "mainwin/VocBrowse.h"

#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "mainwin/FileList.h"
#include "platform/FsPath.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

const QString kPersonalRowText = QStringLiteral("Persönlicher Wortschatz");

namespace {

QCollator& Collator() {
    static QCollator c = [] {
        QCollator col;
        col.setCaseSensitivity(Qt::CaseInsensitive);
        return col;
    }();
    return c;
}

// The entries of a root folder of one kind (folders or files), sorted by nothing;
// a missing folder gives none.
QStringList ListDir(const QString& folder, QDir::Filters kind) {
    if (folder.isEmpty()) return {};
    QDir dir(ToFsPath(folder));
    if (!dir.exists()) return {};
    return dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
}

}  // namespace

QString PublicVocRoot() { return Program().Paths.Voc; }

QString PrivateVocRoot(const UserRec& user) { return user.ShortName.isEmpty() ? QString() : user.VocPath; }

bool IsInsideVocRoot(const UserRec& user, const QString& folder, const QString& fileName, bool isPrivate) {
    const QString root = isPrivate ? PrivateVocRoot(user) : PublicVocRoot();
    if (root.isEmpty() || !folder.startsWith(root, Qt::CaseInsensitive)) return false;
    QString lang = folder.mid(root.size());
    if (lang.endsWith('/') || lang.endsWith('\\')) lang.chop(1);
    if (!lang.isEmpty() && !IsListableName(lang)) return false;
    if (!IsListableName(fileName)) return false;
    const QFileInfo file(ToFsPath(folder + fileName));
    if (!file.exists()) return true;
    const QString realRoot = QFileInfo(ToFsPath(root)).canonicalFilePath();
    return !realRoot.isEmpty() && file.canonicalFilePath().startsWith(realRoot + '/');
}

void NetworkSort(std::vector<int32_t>& idx, int32_t count, const std::function<bool(int32_t, int32_t)>& greater) {
    int32_t b = 2;
    do {
        for (int32_t g = b / 2; g >= 1; g /= 2) {
            for (int32_t j = 1; j <= count; j += b) {
                const int32_t last = std::min(j + b - g - 1, count - g);
                for (int32_t k = j; k <= last; ++k)
                    if (greater(idx[size_t(k)], idx[size_t(k + g)])) std::swap(idx[size_t(k)], idx[size_t(k + g)]);
            }
        }
        b *= 2;
    } while (b / 2 < count);
}

void BuildFolderList(BrowserLists& lists, const QString& publicRoot, const QString& privateRoot, bool sort,
                     QStringList* skipped) {
    LangFolderList& fl = lists.Folders;
    fl.Count = 0;
    for (const QString& root : {publicRoot, privateRoot}) {
        for (const QString& name : ListDir(root, QDir::Dirs)) {
            if (!IsListableName(name)) {
                if (skipped) skipped->append(name);
                continue;
            }
            bool known = false;
            for (int32_t i = 1; i <= fl.Count && !known; ++i)
                known = fl.Names[size_t(i)].compare(name, Qt::CaseInsensitive) == 0;
            if (known) continue;
            ++fl.Count;
            if (fl.Count >= int32_t(fl.Names.size())) {
                fl.Names.resize(size_t(fl.Count + 11));
                fl.Index.resize(size_t(fl.Count + 11));
            }
            fl.Names[size_t(fl.Count)] = name;
        }
    }
    lists.OneLangFolder = fl.Count == 1;
    if (!sort) return;
    for (int32_t p = 1; p <= fl.Count; ++p) fl.Index[size_t(p)] = p;
    NetworkSort(fl.Index, fl.Count,
                [&](int32_t a, int32_t b) { return Collator().compare(fl.Names[size_t(a)], fl.Names[size_t(b)]) > 0; });
}

int RankClass(const QString&, const QString&) {
    // No standard basic-vocabulary or course files ship with this edition.
    return 3;
}

int32_t BuildFileList(BrowserLists& lists, const QString& folder, const QString& publicRoot, const QString& privateRoot,
                      QStringList* skipped) {
    lists.ListedFolder = folder;
    FileList& files = lists.Files;
    files.Count = 0;
    bool anyPrivate = false;
    auto append = [&](const FileListEntry& e) {
        ++files.Count;
        files.Grow(files.Count);
        if (files.SortIdx.size() < files.Entries.size()) files.SortIdx.resize(files.Entries.size());
        files.Entries[size_t(files.Count)] = e;
    };
    if (IsListableName(folder)) {
        const QString roots[2] = {publicRoot, privateRoot};
        for (int r = 0; r < 2; ++r) {
            if (roots[r].isEmpty()) continue;
            const QString path = roots[r] + folder + "/";
            for (const QString& file : ListDir(path, QDir::Files)) {
                if (!file.endsWith(".vt2", Qt::CaseInsensitive)) continue;
                const QString name = file.left(file.size() - 4);
                if (!IsListableName(name)) {
                    if (skipped) skipped->append(file);
                    continue;
                }
                FileListEntry e;
                e.Path = path;
                e.Folder = folder;
                e.Private = r == 1 ? -1 : 0;
                // Public files sort before private ones, by their class.
                e.Name = r == 1 ? name : QChar(10) + QString::number(RankClass(folder, name)) + name;
                anyPrivate = anyPrivate || r == 1;
                append(e);
            }
        }
    }
    if (!anyPrivate) {
        FileListEntry e;
        e.Name = QString(2, QChar(255)) + kPersonalRowText;
        e.Folder = folder;
        e.Private = -1;
        append(e);
    }
    // Private keys have no prefix: the line feed and the two 255s put the public
    // files first and the personal row last. The prefixes decide by their codes, the
    // names by the collation. Both parts of each key are taken once here, not at every
    // comparison of the sort.
    std::vector<uint64_t> groups(size_t(files.Count) + 1);
    std::vector<QStringView> names(size_t(files.Count) + 1);
    for (int32_t p = 1; p <= files.Count; ++p) {
        files.SortIdx[size_t(p)] = p;
        const FileListEntry& e = files.Entries[size_t(p)];
        const bool prefixed = !e.Private || e.Path.isEmpty();
        const QStringView key(e.Name);
        const QStringView group = prefixed ? key.left(2) : QStringView(u"\x0b");
        names[size_t(p)] = prefixed ? key.mid(std::min<qsizetype>(2, key.size())) : key;
        // The first two codes as one number in the order of the texts: a missing
        // second code sorts before any.
        groups[size_t(p)] = (group.isEmpty() ? 0 : (uint64_t(group[0].unicode()) + 1) << 32) |
                            (group.size() > 1 ? uint64_t(group[1].unicode()) + 1 : 0);
    }
    const QCollator& collator = Collator();
    NetworkSort(files.SortIdx, files.Count, [&](int32_t a, int32_t b) {
        if (groups[size_t(a)] != groups[size_t(b)]) return groups[size_t(a)] > groups[size_t(b)];
        return collator.compare(names[size_t(a)], names[size_t(b)]) > 0;
    });
    for (int32_t i = 1; i <= files.Count; ++i) {
        FileListEntry& e = files.Entries[size_t(i)];
        if (!e.Private || e.Path.isEmpty()) e.Name = e.Name.mid(2);
    }
    return files.Count;
}

bool LangFolderIsEmpty(const UserRec& user, const QString& folder) {
    if (!IsListableName(folder)) return true;
    for (const QString& root : {PublicVocRoot(), PrivateVocRoot(user)})
        if (!root.isEmpty() && !ListDir(root + folder + "/", QDir::Files).isEmpty()) return false;
    return true;
}
