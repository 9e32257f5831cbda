#include "platform/fonts/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <utility>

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
QString gNotedFolder;  // fonts noted, not yet loaded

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

QString LegacyFontName(const QString& fontName) {
    // The legacy names in the spelling the shipped files use.
    static const QHash<QString, QString> legacy = {
        {QStringLiteral("glossa hebrew a"), QStringLiteral("Bwhebb")},
        {QStringLiteral("glossa hebrew b"), QStringLiteral("SHebrew")},
        {QStringLiteral("glossa hebrew c"), QStringLiteral("Shalom Old Style")},
        {QStringLiteral("glossa greek a"), QStringLiteral("Bwgrkl")},
        {QStringLiteral("glossa greek b"), QStringLiteral("SGreek")},
        {QStringLiteral("glossa greek c"), QStringLiteral("Greek")},
    };
    return legacy.value(fontName.trimmed().toLower(), fontName);
}

bool IsHebrewGlyphFont(const QString& fontName) {
    const QString lower = LegacyFontName(fontName).trimmed().toLower();
    return lower == QLatin1String("bwhebb") || lower == QLatin1String("shebrew") ||
           lower == QLatin1String("shalom old style");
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
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) LoadedFamilies().insert(family);
        ++loaded;
    }
    if (loaded > 0) ++gGeneration;
    return loaded;
}

void NoteProgramFonts(const QString& programFolder) { gNotedFolder = programFolder; }

void LoadNotedProgramFonts() {
    if (gNotedFolder.isEmpty()) return;
    const QString folder = std::exchange(gNotedFolder, QString());
    RegisterProgramFonts(folder);
}

QString ProgramFontFamily(const QString& legacyName) {
    LoadNotedProgramFonts();
    const QString family = GeneratedFamilyName(legacyName);
    return !family.isEmpty() && LoadedFamilies().contains(family) ? family : QString();
}

bool IsProgramFontFamily(const QString& family) {
    return family.startsWith(QLatin1String("Glossa Hebrew "), Qt::CaseInsensitive) ||
           family.startsWith(QLatin1String("Glossa Greek "), Qt::CaseInsensitive);
}

int ProgramFontsGeneration() {
    LoadNotedProgramFonts();
    return gGeneration;
}
