#include "dict/SearchTermKey.h"

#include "dict/PastedText.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/UnicodeCodes.h"

QString SearchTermCodes(const QString& term, int16_t preferredCharset, int16_t& charset) {
    charset = 0;
    QString codes;
    for (const PastedRun& run : PastedTextRuns(term, preferredCharset)) {
        if (run.Charset != 0 && charset == 0) charset = run.Charset;
        codes += run.Codes;
    }
    return charset == 0 ? term : codes;
}

QString BareLetterKey(const QString& key, int16_t charset) {
    const int page = CodePageOfCharset(charset);
    if (charset == 0 || page == 0) return key;
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (!HasCode1252(c)) {
            out += c;
            continue;
        }
        const QChar u(CodePageToUnicode(page, Asc(c)));
        // A mark of its own (a vowel point, a spacing accent) has no base letter.
        const QChar::Category cat = u.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Symbol_Modifier) continue;
        const QString parts = QString(u).normalized(QString::NormalizationForm_D);
        const int base = parts.size() > 1 ? UnicodeToCodePage(page, parts[0].unicode()) : -1;
        out += base >= 0 ? Chr(base) : c;
    }
    return out;
}

QString CodesToUnicode(const QString& codes, int16_t charset) {
    if (charset == 0 || CodePageOfCharset(charset) == 0) return codes;
    return UnicodeForCodes(FontSpec{QStringLiteral("Arial"), charset}, codes);
}
