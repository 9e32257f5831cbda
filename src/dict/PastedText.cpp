#include "dict/PastedText.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/UnicodeCodes.h"

namespace {

// The code (0-255) of c in the character set's code page, or -1.
int CodeIn(int16_t charset, QChar c) {
    if (c.unicode() < 128) return c.unicode();
    if (charset != 0 && CodePageOfCharset(charset) == 0) return -1;
    const UnicodeCodes u = CodesForUnicode(FontSpec{QStringLiteral("Arial"), charset}, QString(c));
    if (!u.ok() || u.codes.size() != 1) return -1;
    // An unused byte's stand-in is no letter of pasted text.
    const int code = Asc(u.codes[0]);
    return charset == 0 || IsDefinedByte(CodePageOfCharset(charset), code) ? code : -1;
}

// The character set that holds c: the current one when it can (punctuation and
// blanks stay in the run they stand in), else the first of the candidates.
int16_t CharsetFor(QChar c, int16_t current, int16_t preferred) {
    if (CodeIn(current, c) >= 0) return current;
    for (int16_t cs : {int16_t(0), preferred, int16_t(161), int16_t(177), int16_t(204), int16_t(238), int16_t(162),
                       int16_t(186), int16_t(178)})
        if (CodeIn(cs, c) >= 0) return cs;
    return -1;
}

}  // namespace

std::vector<PastedRun> PastedTextRuns(const QString& text, int16_t preferred, QString* leftOut) {
    std::vector<PastedRun> runs;
    int16_t current = 0;
    const auto append = [&](int16_t cs, const QString& codes) {
        if (runs.empty() || cs != current) runs.push_back({cs, QString()});
        current = cs;
        runs.back().Codes += codes;
    };
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.remove(QLatin1Char('\r'));
    for (const QChar c : lines.normalized(QString::NormalizationForm_C)) {
        if (c == QLatin1Char('\n')) {
            if (runs.empty()) runs.push_back({current, QString()});
            runs.back().Codes += QLatin1String("\r\n");
            continue;
        }
        // A letter with marks no code page here holds as one character goes into
        // the code page of its letter through the one conversion of the fonts:
        // the letter with the marks that page has; the others are left out.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        const int16_t cs = CharsetFor(c, current, preferred);
        const int16_t letterCs = cs < 0 && parts.size() > 1 ? CharsetFor(parts[0], current, preferred) : cs;
        if (letterCs < 0) {
            if (leftOut != nullptr) *leftOut += c;
            continue;
        }
        if (cs >= 0) {
            append(cs, QString(Chr(CodeIn(cs, c))));
            continue;
        }
        const UnicodeCodes u = CodesForUnicode(FontSpec{QStringLiteral("Arial"), letterCs}, QString(c));
        append(letterCs, u.codes);
        if (leftOut != nullptr) *leftOut += u.unencodable;
    }
    return runs;
}
