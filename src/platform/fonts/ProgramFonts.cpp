#include "platform/fonts/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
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
    // Neutral names of our own (the generator in tools/fonts gives the fonts these).
    static const QHash<QString, QString> families = {
        {QStringLiteral("bwhebb"), QStringLiteral("Glossa Hebrew A")},
        {QStringLiteral("shebrew"), QStringLiteral("Glossa Hebrew B")},
        {QStringLiteral("shalom old style"), QStringLiteral("Glossa Hebrew C")},
        {QStringLiteral("bwgrkl"), QStringLiteral("Glossa Greek A")},
        {QStringLiteral("sgreek"), QStringLiteral("Glossa Greek B")},
        {QStringLiteral("greek"), QStringLiteral("Glossa Greek C")},
    };
    return families.value(legacyName.trimmed().toLower());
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
    return !family.isEmpty() && LoadedFamilies().contains(family) ? family : QString();
}

bool IsProgramFontFamily(const QString& family) {
    return family.startsWith(QLatin1String("Glossa Hebrew "), Qt::CaseInsensitive) ||
           family.startsWith(QLatin1String("Glossa Greek "), Qt::CaseInsensitive);
}

int ProgramFontsGeneration() { return gGeneration; }
