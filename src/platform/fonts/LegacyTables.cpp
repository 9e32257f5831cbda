#include "platform/fonts/LegacyTables.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/ScriptRanges.h"

#include <QHash>

namespace {

struct RawEntry {
    const char* font;
    int code;
    int cls;
    const char16_t* display;
    int attach;
    const char* variant;
};

constexpr RawEntry kEntries[] = {
#include "platform/fonts/LegacyTablesData.inc"
};

struct FontTable {
    LegacyEntry entries[256];
    QHash<char16_t, int> codeOfLetter;
};

const QHash<QString, FontTable>& Tables() {
    static const QHash<QString, FontTable> tables = [] {
        QHash<QString, FontTable> t;
        for (const RawEntry& e : kEntries) {
            FontTable& table = t[QString::fromLatin1(e.font)];
            LegacyEntry& entry = table.entries[e.code];
            entry.cls = e.cls == 1 ? LegacyClass::Base : e.cls == 2 ? LegacyClass::Mark : LegacyClass::None;
            entry.display = QString::fromUtf16(e.display);
            entry.attach = e.attach == 1 ? LegacyAttach::Prev : e.attach == 2 ? LegacyAttach::Next : LegacyAttach::None;
            entry.variant = QString::fromLatin1(e.variant);
        }
        // A letter typed on a Hebrew or Greek keyboard takes the plainest code that
        // shows it: a small Latin letter first, then the other codes in order.
        QList<int> order;
        for (int c = 'a'; c <= 'z'; ++c) order.append(c);
        for (int c = 32; c < 256; ++c)
            if (c < 'a' || c > 'z') order.append(c);
        for (FontTable& table : t) {
            for (int c : order) {
                const LegacyEntry& entry = table.entries[c];
                // a mark's plain key, not its form for narrow letters, lamed or capitals
                const bool plainMark = entry.cls == LegacyClass::Mark && entry.attach == LegacyAttach::Prev &&
                                       entry.variant != QLatin1String("narrow") &&
                                       entry.variant != QLatin1String("lamed");
                if ((entry.cls == LegacyClass::Base || plainMark) && entry.display.size() == 1 &&
                    !table.codeOfLetter.contains(entry.display[0].unicode()))
                    table.codeOfLetter.insert(entry.display[0].unicode(), c);
            }
        }
        return t;
    }();
    return tables;
}

}  // namespace

LegacyEntry LegacyTableEntry(const QString& legacyName, int code) {
    const auto it = Tables().find(legacyName);
    if (it == Tables().end() || code < 0 || code > 255) return {};
    return it->entries[code];
}

int LegacyCodeOfLetter(const QString& legacyName, QChar letter) {
    const auto it = Tables().find(legacyName);
    if (it == Tables().end()) return -1;
    // Only letters and marks of the script: Latin characters are typed as codes themselves.
    const char16_t u = letter.unicode();
    if (!IsHebrewOrGreekChar(u) && !IsCombiningAccent(u)) return -1;
    return it->codeOfLetter.value(u, -1);
}

int LegacyCodeWithMark(const QString& legacyName, int letterCode, QChar mark) {
    const auto it = Tables().find(legacyName);
    if (it == Tables().end() || letterCode < 0 || letterCode > 255 || !mark.isMark()) return -1;
    const LegacyEntry& letter = it->entries[letterCode];
    if (letter.cls != LegacyClass::Base || letter.display.isEmpty() || letter.display.contains(mark)) return -1;
    // Marks compare in their canonical order, whichever order they came in.
    const QString wanted = (letter.display + mark).normalized(QString::NormalizationForm_D);
    for (int c = 32; c < 256; ++c) {
        const LegacyEntry& e = it->entries[c];
        if (e.cls == LegacyClass::Base && e.display.normalized(QString::NormalizationForm_D) == wanted) return c;
    }
    return -1;
}

QString LegacyBarCodes(const QString& legacyName) {
    if (legacyName == QLatin1String("bwhebb")) return QStringLiteral(";',ei]\\/ou.");
    if (legacyName == QLatin1String("bwgrkl")) return QStringLiteral(",./v`;:=[]-?<>+|j");
    return {};
}

int LegacyScriptCodePage(const QString& legacyName) {
    if (LegacyCodeOfLetter(legacyName, QChar(0x05D0)) >= 0) return 1255;  // alef
    if (LegacyCodeOfLetter(legacyName, QChar(0x03B1)) >= 0) return 1253;  // alpha
    return 0;
}

QString LegacyCodePageLetters(const QString& legacyName, int code) {
    const LegacyEntry e = LegacyTableEntry(legacyName, code);
    const int page = LegacyScriptCodePage(legacyName);
    if (e.cls != LegacyClass::Base || page == 0) return {};
    QString out;
    for (const QChar u : e.display.normalized(QString::NormalizationForm_D)) {
        if (u.isMark()) continue;
        const int byte = UnicodeToCodePage(page, u.unicode());
        if (byte < 0 || !IsDefinedByte(page, byte)) return {};
        out += Chr(byte);
    }
    return out;
}
