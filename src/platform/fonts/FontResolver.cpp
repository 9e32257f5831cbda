#include "platform/fonts/FontResolver.h"

#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/ScriptRanges.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

#include <array>
#include <utility>

namespace {

struct LegacyFont {
    const char* name;
    bool hebrew;
};
// The legacy glyph fonts: Latin codes stand for Hebrew or Greek glyphs.
constexpr std::array kLegacyFonts = {
    LegacyFont{"bwhebb", true},  LegacyFont{"shebrew", true}, LegacyFont{"shalom old style", true},
    LegacyFont{"bwgrkl", false}, LegacyFont{"sgreek", false}, LegacyFont{"greek", false},
};

// Hebrew fonts whose codes are code page 1255, and the Greek one with code page 1253.
constexpr std::array kHebrewCodePageFonts = {
    "davidd__", "davidy",   "elronm",   "elronp",  "globs3", "globsb3",
    "globsi3",  "globsbi3", "ntextmon", "ntxtpro", "wehad",  "wehm",
};

const QString kHebrewFace = QStringLiteral("Ezra SIL");
const QString kGreekFace = QStringLiteral("Galatia SIL");
const QString kGeneralFace = QStringLiteral("DejaVu Sans");
const QString kDefaultFace = QStringLiteral("Liberation Sans");

// Fonts of the original platform drawn by their metric twins; "MS Sans Serif" by
// one fixed sans face.
QString TwinOf(const QString& lower) {
    if (lower == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (lower == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (lower == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
    if (lower == QLatin1String("ms sans serif")) return QStringLiteral("DejaVu Sans");
    return {};
}

// What the resolver has found out, valid until the program adds fonts: the installed
// families by lower-case name (read when first asked for) and the faces already
// resolved by font name and character set, so that a text of many runs in a few
// fonts lowers and looks up each font name once.
struct ResolverCache {
    int generation = -1;
    bool familiesRead = false;
    QHash<QString, QString> families;
    QHash<std::pair<QString, int>, ResolvedFace> faces;
};
// A file may name any number of fonts: past this many faces the cache starts again.
constexpr qsizetype kMaxCachedFaces = 4096;

ResolverCache& Cache() {
    static ResolverCache cache;
    if (cache.generation != ProgramFontsGeneration()) {
        cache = ResolverCache();
        cache.generation = ProgramFontsGeneration();
    }
    return cache;
}

// Installed families by lower-case name, refreshed when the program adds fonts.
QString InstalledFamily(const QString& lower) {
    ResolverCache& cache = Cache();
    if (!cache.familiesRead) {
        for (const QString& f : QFontDatabase::families()) cache.families.insert(f.toLower(), f);
        cache.familiesRead = true;
    }
    return cache.families.value(lower);
}

// The name fonts are told apart by: lower case, without blanks around it, a
// generated family as the legacy font it stands for (it is drawn as that font).
// Lowered once: a generated family's legacy name is looked up by this same form,
// and a name without one comes back as given.
QString LowerFontName(const QString& fontName) {
    const QString lower = fontName.trimmed().toLower();
    const QString legacy = LegacyFontName(lower);
    return legacy == lower ? lower : legacy.trimmed().toLower();
}

const LegacyFont* FindLegacy(const QString& lower) {
    for (const LegacyFont& f : kLegacyFonts)
        if (lower == QLatin1String(f.name)) return &f;
    return nullptr;
}

bool FamilyHasCharacter(const QString& family, QChar c) {
    static QHash<QString, QRawFont> raws;
    auto it = raws.find(family);
    if (it == raws.end()) {
        QFont f(family);
        f.setPixelSize(12);
        it = raws.insert(family, QRawFont::fromFont(f));
    }
    return it->supportsCharacter(c);
}

// Characters that need no glyph of the face: controls, format characters and the
// private-use characters of unused bytes.
bool NeedsNoGlyph(QChar c) {
    const auto cat = c.category();
    return cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Other_PrivateUse || c == u' ';
}

}  // namespace

bool IsLegacyGlyphFont(const QString& fontName) { return !LegacyNameOf(fontName).isEmpty(); }

QString LegacyNameOf(const QString& fontName) {
    const QString lower = LowerFontName(fontName);
    return FindLegacy(lower) != nullptr ? lower : QString();
}

namespace {

ResolvedFace ResolveFaceOnce(const QString& fontName, int charset) {
    const QString lower = LowerFontName(fontName);
    ResolvedFace face;
    if (const LegacyFont* legacy = FindLegacy(lower)) {
        // The legacy table holds whatever the run's character set says.
        face.kind = FaceKind::Legacy;
        face.legacyName = lower;
        face.codePage = 1252;
        face.family = ProgramFontFamily(lower);
        if (face.family.isEmpty()) face.family = legacy->hebrew ? kHebrewFace : kGreekFace;
        return face;
    }
    for (const char* name : kHebrewCodePageFonts) {
        if (lower == QLatin1String(name)) {
            face.kind = FaceKind::CodePageFont;
            face.codePage = 1255;
            face.family = kHebrewFace;
            return face;
        }
    }
    if (lower == QLatin1String("sgfixed")) {
        face.kind = FaceKind::CodePageFont;
        face.codePage = 1253;
        face.family = kGreekFace;
        return face;
    }
    if (lower == QLatin1String("ariel sudeuro") || lower == QLatin1String("publika") ||
        lower == QLatin1String("times sudeuro")) {
        face.kind = FaceKind::Esperanto;
        face.codePage = 1252;
        face.family = lower.startsWith(QLatin1String("times")) ? QStringLiteral("Liberation Serif")
                                                               : QStringLiteral("Liberation Sans");
        return face;
    }
    face.kind = FaceKind::Ordinary;
    const int cp = CodePageOfCharset(charset);
    face.codePage = cp == 0 ? 1252 : cp;
    QString family = TwinOf(lower);
    if (family.isEmpty()) family = InstalledFamily(lower);
    face.family = family.isEmpty() ? kDefaultFace : family;
    return face;
}

}  // namespace

ResolvedFace ResolveFace(const QString& fontName, int charset) {
    const std::pair<QString, int> key(fontName, charset);
    const ResolverCache& before = Cache();
    if (const auto it = before.faces.constFind(key); it != before.faces.cend()) return *it;
    const int generation = before.generation;
    const ResolvedFace face = ResolveFaceOnce(fontName, charset);
    // A face found while the program's fonts were being loaded is not kept.
    ResolverCache& cache = Cache();
    if (cache.generation != generation) return face;
    if (cache.faces.size() >= kMaxCachedFaces) cache.faces.clear();
    cache.faces.insert(key, face);
    return face;
}

ResolvedFace ResolveFaceForText(const QString& fontName, int charset, const QString& display) {
    ResolvedFace face = ResolveFace(fontName, charset);
    if (face.kind == FaceKind::Legacy) return face;  // every code has a glyph there
    bool missing = false, hebrew = false, greek = false;
    for (QChar c : display) {
        const char16_t u = c.unicode();
        hebrew = hebrew || IsHebrewChar(u);
        greek = greek || IsGreekChar(u);
        if (!missing && !NeedsNoGlyph(c) && !FamilyHasCharacter(face.family, c)) missing = true;
    }
    if (missing) face.family = hebrew ? kHebrewFace : greek ? kGreekFace : kGeneralFace;
    return face;
}

QFont MakeQFont(const FontSpec& font, const QString& family) {
    QFont f(family);
    f.setPointSizeF(font.Size > 0 ? font.Size : 10);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strike);
    // Kerning would make a text's width depend on its neighbours, which the
    // character-by-character measuring of the layout does not expect.
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
