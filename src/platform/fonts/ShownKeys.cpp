#include "platform/fonts/ShownKeys.h"

#include "platform/Win1252.h"
#include "platform/fonts/CanonicalCodes.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/UnicodeCodes.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Keys of codes whose display is a sequence start here, offset by the first code
// that shows the sequence; codes without an identity keep a key of their own.
constexpr char16_t kSequenceKeys = 0xE000;
constexpr char16_t kUnknownKeys = 0xE100;

// What the codes of one legacy glyph font show, and their keys.
struct GlyphFont {
    QString legacyName;
    GlyphScript script = GlyphScript::None;
    std::array<QChar, 256> keys[2];  // [foldCase]
    std::array<QChar, 256> first;    // the first character a code shows (null: nothing)
};

// What a code shows, in small letters when capitals fold. Lower case applies
// only to letters: a combining breathing or point has no case.
QString Shown(const LegacyEntry& e, bool foldCase) { return foldCase ? e.display.toLower() : e.display; }

std::unique_ptr<GlyphFont> MakeGlyphFont(const QString& legacyName) {
    auto f = std::make_unique<GlyphFont>();
    f->legacyName = legacyName;
    // Every legacy glyph font writes Hebrew or Greek.
    f->script = IsHebrewGlyphFont(legacyName) ? GlyphScript::Hebrew : GlyphScript::Greek;
    for (int fold = 0; fold < 2; ++fold) {
        QHash<QString, int> firstCode;  // shown sequence -> first code showing it
        for (int c = 0; c < 256; ++c) {
            const LegacyEntry e = LegacyTableEntry(legacyName, c);
            const QString shown = Shown(e, fold);
            QChar key;
            if (e.cls == LegacyClass::None || shown.isEmpty()) key = QChar(char16_t(kUnknownKeys + c));
            else if (shown.size() == 1) key = shown[0];
            else key = QChar(char16_t(kSequenceKeys + firstCode.value(shown, c)));
            if (!firstCode.contains(shown)) firstCode.insert(shown, c);
            f->keys[fold][size_t(c)] = key;
            if (!fold) f->first[size_t(c)] = e.display.isEmpty() ? QChar() : e.display[0];
        }
    }
    return f;
}

// The glyph font of a font name, or nullptr for any other font. Asked for every
// style at every entry a search walks: the answer per name is kept.
const GlyphFont* GlyphFontOf(const QString& fontName) {
    static QHash<QString, const GlyphFont*> byName;
    static QHash<QString, std::shared_ptr<GlyphFont>> byLegacy;
    const auto known = byName.constFind(fontName);
    if (known != byName.cend()) return *known;
    const GlyphFont* font = nullptr;
    if (IsLegacyGlyphFont(fontName)) {
        const QString legacy = ResolveFace(fontName, 0).legacyName;
        auto it = byLegacy.find(legacy);
        if (it == byLegacy.end()) it = byLegacy.insert(legacy, std::shared_ptr<GlyphFont>(MakeGlyphFont(legacy)));
        font = it->get();
    }
    byName.insert(fontName, font);
    return font;
}

}  // namespace

bool HasShownKeys(const QString& fontName) { return GlyphFontOf(fontName) != nullptr; }

QChar ShownKey(const QString& fontName, QChar code, bool foldCase) {
    const GlyphFont* f = GlyphFontOf(fontName);
    // Codes are held as their Windows-1252 characters; anything else is no code.
    if (!f || !HasCode1252(code)) return code;
    return f->keys[foldCase ? 1 : 0][size_t(Asc(code))];
}

QString ShownKeys(const QString& fontName, const QString& codes, bool foldCase) {
    const GlyphFont* f = GlyphFontOf(fontName);
    if (!f) return codes;
    QString out = codes;
    for (QChar& c : out)
        if (HasCode1252(c)) c = f->keys[foldCase ? 1 : 0][size_t(Asc(c))];
    return out;
}

QChar ShownCapital(const QString& fontName, QChar code) {
    const GlyphFont* f = GlyphFontOf(fontName);
    if (!f || !HasCode1252(code)) return code;
    const QString shown = LegacyTableEntry(f->legacyName, Asc(code)).display;
    const QString upper = shown.toUpper();
    // A capital only where it folds back to the same letter.
    if (shown.size() != 1 || upper.size() != 1 || upper == shown || upper.toLower() != shown) return code;
    const int capital = LegacyCodeOfLetter(f->legacyName, upper[0]);
    return capital >= 0 ? Chr(capital) : code;
}

bool ShownIsLetter(const QString& fontName, QChar code) {
    const GlyphFont* f = GlyphFontOf(fontName);
    if (!f) return code.isLetter();
    return HasCode1252(code) && f->first[size_t(Asc(code))].isLetter();
}

bool ShownIsDigit(const QString& fontName, QChar code) {
    const GlyphFont* f = GlyphFontOf(fontName);
    if (!f) return code.isDigit();
    return HasCode1252(code) && f->first[size_t(Asc(code))].isDigit();
}

GlyphScript GlyphFontScript(const QString& fontName) {
    const GlyphFont* f = GlyphFontOf(fontName);
    return f ? f->script : GlyphScript::None;
}

QString ShownText(const QString& fontName, int charset, const QString& codes) {
    const GlyphFont* f = GlyphFontOf(fontName);
    if (!f) return CodesToDisplay(ResolveFace(fontName, charset), codes);
    QString out;
    out.reserve(codes.size());
    for (QChar c : codes)
        if (HasCode1252(c)) out += LegacyTableEntry(f->legacyName, Asc(c)).display;
    return out;
}

QString ShownSortText(const FontSpec& font, const QString& codes) {
    return UnicodeForCodes(font, codes, CodeOrder::Reading).normalized(QString::NormalizationForm_D);
}

QList<ShownLetter> ShownLetters(const FontSpec& font, const QString& codes, CodeOrder order) {
    const QList<int> letterOf = LetterOfCodes(font, codes, order);
    // The codes of each letter, in the order of the text.
    QList<ShownLetter> letters;
    QList<QString> given;
    QList<int> slot;  // letter number -> index in letters
    for (int i = 0; i < codes.size() && i < letterOf.size(); ++i) {
        const int n = letterOf[i];
        if (n >= slot.size()) slot.resize(n + 1, -1);
        if (slot[n] < 0) {
            slot[n] = int(letters.size());
            letters.append({i, i + 1, QString()});
            given.append(QString());
        }
        ShownLetter& l = letters[slot[n]];
        l.from = std::min(l.from, i);
        l.to = std::max(l.to, i + 1);
        given[slot[n]] += codes[i];
    }
    // A text holds few different letters with marks, and a search asks for every
    // entry: what each shows is kept per font and order.
    static thread_local QHash<QString, QHash<QString, QString>> shownOf;
    const QString prefix = font.Name + QChar(font.Backwards ? u'1' : u'0') + QChar(char16_t(font.Charset)) +
                           QChar(order == CodeOrder::Reading ? u'r' : u'd');
    if (shownOf.size() > 16) shownOf.clear();
    QHash<QString, QString>& kept = shownOf[prefix];
    for (qsizetype k = 0; k < letters.size(); ++k) {
        auto it = kept.constFind(given[k]);
        if (it == kept.cend()) {
            if (kept.size() > 4096) kept.clear();
            it = kept.insert(given[k], UnicodeForCodes(font, given[k], order).normalized(QString::NormalizationForm_D));
        }
        letters[k].shown = *it;
    }
    return letters;
}
