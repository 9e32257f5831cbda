#include "core/files/PathHelpers.h"

#include "core/text/LocText.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool IsSep(QChar c) { return c == '\\' || c == '/'; }

qsizetype LastSep(const QString& path) { return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')); }

// The last "\"; in a path without any "\" (a Linux path) the last "/".
qsizetype LastBackslash(const QString& path) {
    const qsizetype p = path.lastIndexOf('\\');
    return p >= 0 ? p : path.lastIndexOf('/');
}

// A Linux-style path: it begins with "/", or it separates with "/" only.
bool UsesSlash(const QString& path) { return path.startsWith('/') || (path.contains('/') && !path.contains('\\')); }

QChar SepFor(const QString& path) { return UsesSlash(path) ? QChar('/') : QChar('\\'); }

}  // namespace

QString GetPathFolder(const QString& path) {
    const qsizetype p = LastSep(path);
    return p < 0 ? QString() : path.left(p);
}

QString GetPathFileName(const QString& path) { return path.mid(LastSep(path) + 1); }

void SplitPath(const QString& path, QString& folder, QString& name) {
    const qsizetype p = LastBackslash(path);
    folder = path.left(p + 1);
    name = path.mid(p + 1);
}

QString GetFileExt(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    if (dot < 0 || LastSep(path) > dot) return QString();
    return path.mid(dot + 1);
}

QString GetLastPathPart(const QString& path) {
    QString s = path;
    if (!s.isEmpty() && IsSep(s.back())) s.chop(1);
    return s.mid(LastBackslash(s) + 1);
}

void AddBackslash(QString& path) {
    if (!path.isEmpty() && !IsSep(path.back())) path += SepFor(path);
}

QString JoinPath(const QString& folder, const QString& fileName) {
    if (folder.isEmpty()) return fileName;
    if (fileName.isEmpty()) return folder;
    // A network path begins with the two backslashes; inside a name they are only a
    // doubled separator, and the name still belongs to the folder.
    if (fileName.startsWith(QStringLiteral("\\\\")) || fileName.contains(':') || fileName.startsWith('/'))
        return fileName;
    QString f = folder;
    if (IsSep(f.back())) f.chop(1);
    QString n = fileName;
    if (IsSep(n.front())) n.remove(0, 1);
    return f + SepFor(folder) + n;
}

QString CleanFolderPath(const QString& folderText, bool colonAllowed) {
    if (folderText.isEmpty() || folderText == "*") return folderText;
    const QChar sep = SepFor(folderText);
    QString s = folderText;
    // Blanks at both ends, then every separator at the end.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    s = s.mid(b, e - b);
    while (!s.isEmpty() && IsSep(s.back())) s.chop(1);

    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == '\'' || c == '?' || c == '<' || c == '>' || c == '|' || c == '"') continue;
        if (c == ':' && !colonAllowed) continue;
        out += c;
    }
    // Every "*" goes, except one at the first place.
    for (qsizetype i = out.size() - 1; i >= 0; --i)
        if (out[i] == '*' && i > 0) out.remove(i, 1);

    // A removed character may have uncovered a separator at the end: one is enough.
    if (!out.isEmpty() && out != "*" && !IsSep(out.back())) out += sep;
    return out;
}

bool FileExists(const QString& path) {
    try {
        if (path.isEmpty()) return false;
        // Tested without opening: opening a pipe put in a file's place would wait
        // for a writer, and a device is no file.
        return IsReadableRegularFile(ToFsPath(path));
    } catch (...) {
        // A path that cannot be tested counts as no file; nothing is changed.
        return false;
    }
}

bool DirExists(const QString& path) {
    try {
        if (path.isEmpty()) return false;
        return QFileInfo::exists(ToFsPath(path));
    } catch (...) {
        // A path that cannot be tested counts as no folder; nothing is changed.
        return false;
    }
}

void MakeDir(const QString& path) {
    try {
        if (!path.isEmpty()) QDir().mkdir(ToFsPath(path));
    } catch (...) {
        // The caller finds the folder missing and reports what it needed it for.
    }
}

void CreateFolderPath(const QString& path, bool cutName) {
    try {
        // A Linux path is full when it begins with "/"; a stored path beginning with
        // one "\" is relative to a Windows drive, so it is no full path here either.
        const bool linuxFull = path.startsWith('/') && !path.startsWith(QStringLiteral("//"));
        QString p = path;
        p.replace('/', '\\');
        if (cutName) p.truncate(p.lastIndexOf('\\') + 1);

        qsizetype start = 0;  // index of the first character of the first level
        if (p.startsWith(QStringLiteral("\\\\"))) {
            // A network path ("\\server\share\..."): there are no servers on this
            // file system, and "//server" would be taken as the root folder.
            return;
        } else if (linuxFull) {
            start = 1;  // the levels begin after the root
        } else if (const qsizetype colon = p.indexOf(':'); colon >= 0) {
            const qsizetype bs = p.indexOf('\\', colon);
            if (bs < 0) return;
            start = bs + 1;
        } else {
            return;  // not a full path
        }

        for (qsizetype i = p.indexOf('\\', start); i >= 0; i = p.indexOf('\\', i + 1)) {
            const QString level = p.left(i);
            if (!DirExists(level)) MakeDir(level);
        }
        if (p.size() > start && !p.endsWith('\\') && !DirExists(p)) MakeDir(p);
    } catch (...) {
        // The caller finds the folders missing and reports what it needed them for.
    }
}

bool KillFile(const QString& path) {
    try {
        if (path.isEmpty() || path.contains('*')) return true;
        return !QFile::remove(ToFsPath(path));
    } catch (...) {
        // True tells the caller that the file could not be deleted.
        return true;
    }
}

namespace {

// Why a copy failed, from the error of the step that failed, in the user's words.
QString CopyFailure(int error, bool reading) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return LocText(QStringLiteral("der Datenträger ist voll"));
        case ENOENT:
        case ENOTDIR:
            return reading ? LocText(QStringLiteral("die Datei ist nicht mehr vorhanden"))
                           : LocText(QStringLiteral("der Zielordner fehlt"));
        case EACCES:
        case EPERM:
        case EROFS:
            return reading ? LocText(QStringLiteral("die Datei darf nicht gelesen werden"))
                           : LocText(QStringLiteral("der Zielordner ist schreibgeschützt"));
        case EIO: return LocText(QStringLiteral("der Datenträger meldet einen Lesefehler oder Schreibfehler"));
        default: return LocText(QStringLiteral("beim Kopieren trat ein Fehler auf"));
    }
}

}  // namespace

bool CopyFileReplacing(const QString& source, const QString& target, QString* why) {
    const auto failed = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    try {
        const QString src = ToFsPath(source), dst = ToFsPath(target);
        if (!IsRegularFile(src))
            return failed(PathEntryExists(src) ? LocText(QStringLiteral("sie ist keine gewöhnliche Datei"))
                                               : LocText(QStringLiteral("die Datei ist nicht mehr vorhanden")));
        // The source must be readable before a work file is made beside the target.
        const int probe = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC);
        if (probe < 0) return failed(CopyFailure(errno, true));
        ::close(probe);
        // A fresh name beside the target, so that the rename stays on one file system.
        // The work file stays locked while the copy runs: the start removes only
        // unlocked ones, left by a copy that was killed (ClearStaleWorkFiles).
        QTemporaryFile slot(WorkFileTemplate(QFileInfo(dst).absoluteFilePath()));
        slot.setAutoRemove(false);
        errno = 0;
        if (!slot.open()) return failed(CopyFailure(errno != 0 ? errno : EACCES, false));
        ::flock(slot.handle(), LOCK_EX);
        const QString tmp = slot.fileName();
        const auto fs = [](const QString& p) { return std::filesystem::path(QFile::encodeName(p).toStdString()); };
        std::error_code ec;
        std::filesystem::copy_file(fs(src), fs(tmp), std::filesystem::copy_options::overwrite_existing, ec);
        if (!ec) std::filesystem::last_write_time(fs(tmp), std::filesystem::last_write_time(fs(src)), ec);
        if (!ec) std::filesystem::rename(fs(tmp), fs(dst), ec);
        if (ec) {
            const int error = ec.value();
            std::filesystem::remove(fs(tmp), ec);
            return failed(CopyFailure(error, false));
        }
        return true;
    } catch (...) {
        // False tells the caller that the copy failed; the target stays as it was.
        return failed(CopyFailure(0, false));
    }
}

namespace {

// The names used in one folder, read once, compared without regard to case as the
// file-system form of a stored path is looked up that way.
class UsedNames {
public:
    explicit UsedNames(const QString& folder) {
        const QStringList entries =
            QDir(ToFsPath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entries) {
            names_.insert(e.toCaseFolded());
            const qsizetype dot = e.indexOf('.');
            stems_.insert((dot < 0 ? e : e.left(dot)).toCaseFolded());
        }
    }
    qsizetype size() const { return names_.size(); }
    bool has(const QString& name) const { return names_.contains(name.toCaseFolded()); }
    // The name with any extension, or none ("name.*").
    bool hasWithAnyExt(const QString& stem) const { return stems_.contains(stem.toCaseFolded()); }

private:
    QSet<QString> names_;
    QSet<QString> stems_;
};

// Characters a counter must not step into: separators, the extension's ".", and
// characters that no file name can hold on Windows, where data folders travel.
bool IsNameChar(char16_t c) {
    if (c < 32) return false;
    switch (c) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
        case '.': return false;
        default: return true;
    }
}

// Steps a counter from its last character on: "9" becomes "0" and "z" becomes "a"
// with a carry, any other character takes the next code and the stepping stops; a
// carry out of the first character puts "1" or "a" in front ("999" -> "1000",
// "zz" -> "aaa").
QString StepCounter(QString counter) {
    for (qsizetype i = counter.size() - 1; i >= 0; --i) {
        const char16_t c = counter[i].unicode();
        if (c == '9') {
            counter[i] = '0';
            continue;
        }
        if (c == 'z') {
            counter[i] = 'a';
            continue;
        }
        char16_t next = char16_t(c + 1);
        while (!IsNameChar(next)) ++next;
        counter[i] = QChar(next);
        return counter;
    }
    counter.prepend(counter.front() == '0' ? QChar('1') : QChar('a'));
    return counter;
}

// A name that is to be one path element: no separators, no drive colon, not "." or "..".
bool IsOneElement(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('\\') && !name.contains('/') &&
           !name.contains(':');
}

}  // namespace

QString MakeUniqueFileName(QString& folder, const QString& fileName) {
    try {
        if (!DirExists(folder)) CreateFolderPath(folder, false);
        if (!folder.isEmpty() && IsSep(folder.back())) folder.chop(1);
        if (folder.isEmpty() || !IsOneElement(fileName)) return QString();

        const qsizetype dot = fileName.indexOf('.');
        QString base = dot < 0 ? fileName : fileName.left(dot);
        const QString ext = dot < 0 ? QString() : fileName.mid(dot);
        if (ext.contains('*')) return QString();

        const UsedNames used(folder);
        // A name without extension stands for itself with any extension once it
        // gets a letter or a counter.
        auto taken = [&](const QString& candidate) {
            return dot < 0 ? used.hasWithAnyExt(candidate) : used.has(candidate + ext);
        };

        if (const qsizetype star = base.indexOf('*'); star >= 0) {
            const QString stem = base.left(star);
            for (char letter = 'a'; letter <= 'z'; ++letter)
                if (!taken(stem + QChar(letter))) return stem + QChar(letter) + ext;
            for (int n = 1; n <= 999; ++n) {
                const QString candidate = stem + 'z' + QString::number(n).rightJustified(3, '0');
                if (!taken(candidate)) return candidate + ext;
            }
            return QString();
        }

        if (!base.contains('_')) {
            if (!used.has(fileName)) return fileName;
            base += QStringLiteral("_001");
        }
        const qsizetype us = base.lastIndexOf('_');
        const QString head = base.left(us + 1);
        QString counter = base.mid(us + 1).toLower();
        if (counter.isEmpty()) counter = QStringLiteral("0000");

        // Every taken candidate is a different used name, so the search ends within
        // the folder's size; the bound only guards against a counter running round.
        for (qsizetype steps = 0; taken(head + counter); ++steps) {
            if (steps > used.size()) return QString();
            counter = StepCounter(counter);
        }
        return head + counter + ext;
    } catch (...) {
        // No free name: the caller reports that nothing could be saved.
        return QString();
    }
}
