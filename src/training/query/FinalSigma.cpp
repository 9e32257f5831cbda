#include "training/query/FinalSigma.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"

namespace {

constexpr char16_t kMedial = 0x03C3, kFinal = 0x03C2;

// What a code shows: its entry in a legacy glyph font, its character in the
// code page of a non-Western character set, else the code itself.
struct Shown {
    QString text;
    bool mark = false;
};

Shown ShownOf(const TypedCode& c) {
    if (IsLegacyGlyphFont(c.font)) {
        const LegacyEntry e = LegacyTableEntry(LegacyNameOf(c.font), c.code.unicode());
        return {e.display, e.cls == LegacyClass::Mark};
    }
    QChar u = c.code;
    if (const int page = CodePageOfCharset(c.charset); page != 0 && HasCode1252(c.code)) {
        const char16_t v = CodePageToUnicode(page, Asc(c.code));
        if (v != 0) u = QChar(v);
    }
    return {QString(u), u.category() == QChar::Mark_NonSpacing};
}

bool IsLetterShown(const Shown& s) { return !s.mark && s.text.size() == 1 && s.text[0].isLetter(); }

}  // namespace

SigmaCodes SigmaCodesOf(const QString& font, int16_t charset) {
    if (IsLegacyGlyphFont(font)) {
        const QString name = LegacyNameOf(font);
        const int medial = LegacyCodeOfLetter(name, QChar(kMedial)), final = LegacyCodeOfLetter(name, QChar(kFinal));
        if (medial > 0 && final > 0) return {QChar(ushort(medial)), QChar(ushort(final))};
        return {};
    }
    if (const int page = CodePageOfCharset(charset); page != 0) {
        const int medial = UnicodeToCodePage(page, kMedial), final = UnicodeToCodePage(page, kFinal);
        if (medial > 0 && final > 0) return {Chr(medial), Chr(final)};
        return {};
    }
    return {};
}

std::vector<int32_t> WordEndSigmas(const std::vector<TypedCode>& text) {
    std::vector<int32_t> found;
    const int32_t n = int32_t(text.size());
    for (int32_t i = 1; i < n; ++i) {
        const SigmaCodes sigma = SigmaCodesOf(text[size_t(i)].font, text[size_t(i)].charset);
        if (sigma.medial.isNull() || text[size_t(i)].code != sigma.medial) continue;
        // The letter before the sigma, across the accents and breathings that
        // stand between them (θεόσ holds omicron, then its accent, then σ).
        int32_t before = i - 1;
        while (before > 0 && ShownOf(text[size_t(before)]).mark) --before;
        if (!IsLetterShown(ShownOf(text[size_t(before)]))) continue;
        if (i + 1 < n) {
            const Shown next = ShownOf(text[size_t(i + 1)]);
            if (next.mark || IsLetterShown(next)) continue;
        }
        found.push_back(i);
    }
    return found;
}
