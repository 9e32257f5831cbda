#include "platform/FsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The path of the first `count` levels; "/" for the root of an absolute path and
// "." for the start of a relative one.
QString LevelPath(const QStringList& levels, qsizetype count, bool absolute) {
    if (count == 0 || (absolute && count == 1)) return absolute ? QStringLiteral("/") : QStringLiteral(".");
    return levels.first(count).join('/');
}

QString Child(const QString& dir, const QString& name) { return dir.endsWith('/') ? dir + name : dir + '/' + name; }

// The name in folder `dir` that equals `name` without regard to case; "" when none.
QString FindNoCase(const QString& dir, const QString& name) {
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e == name) return e;
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return QString();
}

}  // namespace

QString ToFsPath(const QString& path) {
    if (path.isEmpty()) return path;
    QString p = path;
    p.replace('\\', '/');
    if (QFileInfo::exists(p)) return p;

    QStringList levels = p.split('/');
    const bool absolute = p.startsWith('/');
    const qsizetype first = absolute ? 1 : 0;  // levels[0] of an absolute path is the root

    // The deepest level that exists as written; usually the folder of the path.
    qsizetype known = levels.size() - 1;
    while (known > first && !QFileInfo::exists(LevelPath(levels, known, absolute))) --known;

    for (qsizetype i = known; i < levels.size(); ++i) {
        const QString& name = levels[i];
        if (name.isEmpty() || name == "." || name == "..") continue;
        const QString dir = LevelPath(levels, i, absolute);
        if (QFileInfo::exists(Child(dir, name))) continue;
        const QString match = FindNoCase(dir, name);
        if (match.isEmpty()) break;  // the rest stays as written
        levels[i] = match;
    }
    return levels.join('/');
}
