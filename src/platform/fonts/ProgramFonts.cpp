#include "platform/fonts/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QSet>

namespace {

QSet<QString>& LoadedFamilies() {
    static QSet<QString> families;
    return families;
}
QSet<QString>& LoadedFiles() {
    static QSet<QString> files;
    return files;
}
int gGeneration = 0;

}  // namespace

QString GeneratedFamilyName(const QString& legacyName) {
    return QStringLiteral("Glossa Legacy ") + legacyName.trimmed().toLower();
}

int RegisterProgramFonts(const QString& programFolder) {
    QString folder = programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    const QDir dir(folder + QStringLiteral("Data/Fonts"));
    if (!dir.exists()) return 0;
    int loaded = 0;
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = dir.absoluteFilePath(name);
        if (LoadedFiles().contains(path)) continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) continue;  // a broken file: its legacy font falls back to the SIL faces
        LoadedFiles().insert(path);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            LoadedFamilies().insert(family);
        ++loaded;
    }
    if (loaded > 0) ++gGeneration;
    return loaded;
}

QString ProgramFontFamily(const QString& legacyName) {
    const QString family = GeneratedFamilyName(legacyName);
    return LoadedFamilies().contains(family) ? family : QString();
}

int ProgramFontsGeneration() { return gGeneration; }
