#include "render/styles/SpecialFontConv.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "render/styles/StyleSource.h"

#include <QHash>

#include <array>

namespace {

// Codes the key leaves out although the font shows them: the maqaf, which joins
// Hebrew words, and the bracket that begins a gap in "bwgrkl" (its closing one
// stays), as the keys of the glyph fonts have always been built, so that keys in
// files and dictionary indexes made before still match.
bool LeftOutOfKey(const QString& legacyName, int code) {
    if (legacyName == QLatin1String("bwgrkl") && code == 206) return true;
    return LegacyTableEntry(legacyName, code).display == QString(QChar(0x05BE));
}

// The key tables of the six glyph fonts, made from the fonts' own display tables:
// each code becomes the letters it shows in the script's code page; points, accents
// and breathings disappear.
const QHash<QString, SpecFontTable>& Tables() {
    static const QHash<QString, SpecFontTable> tables = [] {
        QHash<QString, SpecFontTable> t;
        for (const char* name : {"bwgrkl", "sgreek", "greek", "bwhebb", "shebrew", "shalom old style"}) {
            SpecFontTable table;
            table.FontName = QString::fromLatin1(name);
            table.Charset = LegacyScriptCodePage(table.FontName) == 1255 ? 177 : 161;
            for (int code = 0; code < 256; ++code)
                if (!LeftOutOfKey(table.FontName, code))
                    table.Letters[size_t(code)] = LegacyCodePageLetters(table.FontName, code);
            t.insert(table.FontName, table);
        }
        return t;
    }();
    return tables;
}

// Each code of text by the table; characters without an entry are dropped.
void ConvertByTable(QString& text, const SpecFontTable& table) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : std::as_const(text))
        if (HasCode1252(c)) out += table.Letters[size_t(Asc(c))];
    text.swap(out);
}

// Fonts whose text is already in the code page of the character set.
bool IsCodePageFont(const QString& f, int32_t charset) {
    const ResolvedFace face = ResolveFace(f, charset);
    return face.kind == FaceKind::CodePageFont && face.codePage == (charset == 161 ? 1253 : 1255);
}

bool IsEsperantoFont(const QString& f) {
    return f == QLatin1String("ariel sudeuro") || f == QLatin1String("publika") || f == QLatin1String("times sudeuro");
}

bool FileHasEsperanto(const OptTable* fileOpts) {
    if (!fileOpts) return false;
    const QLatin1String esperanto("esperanto");
    return fileOpts->Str(Opt_LangName1).toLower().startsWith(esperanto) ||
           fileOpts->Str(Opt_LangName2).toLower().startsWith(esperanto);
}

}  // namespace

const SpecFontTable* FindSpecFontTable(const QString& fontName) {
    const auto& tables = Tables();
    // A program family name stands for the legacy font it draws.
    const auto it = tables.find(LegacyNameOf(fontName));
    return it == tables.end() ? nullptr : &*it;
}

void FoldSpecFontText(QString& text, bool maskFlag, QString& keyText, QString& maskText, int32_t style,
                      bool noAccentFold, int32_t charset, const QString& accentFrom, const QString& accentTo,
                      const QString& pairFrom, const QString& pairTo, const StyleSource& styles) {
    // The font name of each style is lower-cased once, not for every run of text.
    struct LowerName {
        QString name, lower;
    };
    static std::array<LowerName, 64> lowerNames;
    static LowerName other;
    const QString name = styles.FontName(style);
    LowerName& cached = style >= 0 && style < int32_t(lowerNames.size()) ? lowerNames[size_t(style)] : other;
    if (name.constData() != cached.name.constData() && name != cached.name) {
        cached.name = name;
        cached.lower = name.toLower();
    }
    const QString& f = cached.lower;
    if (charset == 161 || charset == 177) {
        const SpecFontTable* table = FindSpecFontTable(f);
        if (table && table->Charset == charset) ConvertByTable(text, *table);
        else if (!IsCodePageFont(f, charset)) MapFontChars(text, noAccentFold, accentFrom, accentTo, pairFrom, pairTo);
    } else if (charset != 0) {
        MapFontChars(text, noAccentFold, accentFrom, accentTo, pairFrom, pairTo);
    } else if (IsEsperantoFont(f) && FileHasEsperanto(styles.FileOptions())) {
        ReplaceCharsByPairs(text, QStringLiteral("æÆøØ¶¦¼¬þÞýÝ"), QStringLiteral("cxCxgxGxhxHxjxJxsxSxuxUx"));
    }
    AppendFoldedRun(text, maskFlag, keyText, maskText);
}

namespace {

// What accent folding does with each character below 256, made once per set of
// lists: keep it, replace it by one character, drop it, or write a pair.
struct FoldTable {
    enum Action : uint8_t { Keep, One, Drop, Pair };
    QString accentFrom, accentTo, pairFrom, pairTo;
    std::array<Action, 256> action{};
    std::array<char16_t, 256> to{};  // One: the character; Pair: the index into pairTo

    bool Matches(const QString& af, const QString& at, const QString& pf, const QString& pt) const {
        return af == accentFrom && at == accentTo && pf == pairFrom && pt == pairTo;
    }
    void Build(const QString& af, const QString& at, const QString& pf, const QString& pt) {
        accentFrom = af;
        accentTo = at;
        pairFrom = pf;
        pairTo = pt;
        for (int c = 0; c < 256; ++c) {
            action[size_t(c)] = Keep;
            const qsizetype a = af.indexOf(QChar(char16_t(c)));
            if (a >= 0) {
                action[size_t(c)] = a < at.size() ? One : Drop;
                if (a < at.size()) to[size_t(c)] = at[a].unicode();
                continue;
            }
            const qsizetype n = c == ' ' ? -1 : pf.indexOf(QChar(char16_t(c)));
            if (n >= 0) {
                action[size_t(c)] = Pair;
                to[size_t(c)] = char16_t(n);
            }
        }
    }
};

}  // namespace

void MapFontChars(QString& text, bool off, const QString& accentFrom, const QString& accentTo, const QString& pairFrom,
                  const QString& pairTo) {
    if (off) return;
    static FoldTable table;
    if (!table.Matches(accentFrom, accentTo, pairFrom, pairTo)) table.Build(accentFrom, accentTo, pairFrom, pairTo);
    // The action of one character; those above 255 are looked up in the lists.
    auto actionOf = [&](QChar c, char16_t& to) -> FoldTable::Action {
        if (c.unicode() < 256) {
            to = table.to[c.unicode()];
            return table.action[c.unicode()];
        }
        const qsizetype a = accentFrom.indexOf(c);
        if (a >= 0) {
            if (a >= accentTo.size()) return FoldTable::Drop;
            to = accentTo[a].unicode();
            return FoldTable::One;
        }
        const qsizetype n = pairFrom.indexOf(c);
        to = char16_t(n);
        return n >= 0 ? FoldTable::Pair : FoldTable::Keep;
    };
    // Most runs hold nothing to fold and are left as they are.
    const qsizetype size = text.size();
    qsizetype first = 0;
    char16_t to = 0;
    while (first < size && actionOf(text[first], to) == FoldTable::Keep) ++first;
    if (first == size) return;
    // The result is built in a buffer kept from run to run and swapped in.
    static QString out;
    out.resize(0);
    out.reserve(size + 8);
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < size; ++i) {
        const QChar c = text[i];
        switch (actionOf(c, to)) {
            case FoldTable::Keep: out.append(c); break;
            case FoldTable::One: out.append(QChar(to)); break;
            case FoldTable::Drop: break;
            case FoldTable::Pair: out.append(QStringView(pairTo).mid(to, 2)); break;
        }
    }
    text.swap(out);
}

void ReplaceCharsByPairs(QString& text, const QString& chars, const QString& pairs) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        const qsizetype n = chars.indexOf(c);
        if (n >= 0) out.append(pairs.mid(2 * n, 2).trimmed());
        else out.append(c);
    }
    text = out;
}

void AppendFoldedRun(const QString& text, bool maskFlag, QString& keyText, QString& maskText) {
    keyText += text;
    maskText.resize(maskText.size() + text.size(), maskFlag ? QLatin1Char('x') : QLatin1Char(' '));
}
