#include "platform/fonts/FontPresence.h"

#include "platform/fonts/ProgramFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Legacy fonts that hold Greek or Hebrew letters in Latin codes, and the Hebrew
// and Greek fonts whose text is already in its code page; the font module maps
// their codes to Unicode letters when it draws.
constexpr std::array kModuleFonts = {
    "bwgrkl",   "sgreek",   "greek",
    "sgfixed",                                   // Greek
    "bwhebb",   "shebrew",  "shalom old style",  // Hebrew, legacy codes
    "davidd__", "davidy",   "elronm",
    "elronp",   "globs3",   "globsb3",
    "globsi3",  "globsbi3", "ntextmon",
    "ntxtpro",  "wehad",    "wehm",  // Hebrew, code page 1255
};

struct Twin {
    const char* name;
    const char* twin;
};
// Fonts of the original platform and the installed families with the same metrics.
constexpr std::array kTwins = {
    Twin{"arial", "Liberation Sans"},
    Twin{"times new roman", "Liberation Serif"},
    Twin{"courier new", "Liberation Mono"},
    Twin{"ms sans serif", "DejaVu Sans"},
};

bool HasFamily(const QString& family) {
    LoadNotedProgramFonts();
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& f) { return f.compare(family, Qt::CaseInsensitive) == 0; });
}

}  // namespace

bool IsModuleFont(const QString& fontName) {
    const QString name = fontName.trimmed().toLower();
    return std::any_of(kModuleFonts.begin(), kModuleFonts.end(),
                       [&](const char* f) { return name == QLatin1String(f); });
}

bool IsFontPresent(const QString& fontName) {
    const QString name = fontName.trimmed();
    if (name.isEmpty()) return false;
    if (IsModuleFont(name)) return true;
    if (HasFamily(name)) return true;
    const QString lower = name.toLower();
    for (const Twin& t : kTwins)
        if (lower == QLatin1String(t.name)) return HasFamily(QString::fromLatin1(t.twin));
    return false;
}

QString FirstScreenFont() {
    // The family actually drawn for the desktop's general font, so that a style
    // stores a real family rather than an alias such as "Sans Serif".
    const QString general = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    if (!general.isEmpty() && HasFamily(general)) return general;
    QStringList families = QFontDatabase::families();
    if (families.isEmpty()) return QStringLiteral("Sans Serif");
    families.sort(Qt::CaseInsensitive);
    return families.first();
}
