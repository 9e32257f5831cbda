#include "dict/SearchTermKey.h"

#include "dict/PastedText.h"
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
    if (charset == 0 || CodePageOfCharset(charset) == 0) return key;
    // The letters of the key without their points and accents (a spacing accent,
    // standing alone, goes too), back through the one conversion of the fonts.
    const FontSpec font{QStringLiteral("Arial"), charset};
    QString bare;
    for (const QChar u : UnicodeForCodes(font, key).normalized(QString::NormalizationForm_D))
        if (!u.isMark() && u.category() != QChar::Symbol_Modifier) bare += u;
    return CodesForUnicode(font, bare).codes;
}

QString CodesToUnicode(const QString& codes, int16_t charset) {
    if (charset == 0 || CodePageOfCharset(charset) == 0) return codes;
    return UnicodeForCodes(FontSpec{QStringLiteral("Arial"), charset}, codes);
}
