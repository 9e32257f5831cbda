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

std::vector<PastedRun> PastedTextRuns(const QString& text, int16_t preferred) {
    std::vector<PastedRun> runs;
    int16_t current = 0;
    const auto add = [&](QChar c) {
        const int16_t cs = CharsetFor(c, current, preferred);
        if (cs < 0) return false;
        if (runs.empty() || cs != current) runs.push_back({cs, QString()});
        current = cs;
        runs.back().Codes += Chr(CodeIn(cs, c));
        return true;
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
        if (add(c)) continue;
        // A letter with marks no code page here has as one: the letter and the marks
        // its code page has. A Greek vowel with an accent of the old script keeps
        // it as the one accent of the modern script.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() < 2) continue;
        const bool accented =
            parts.contains(QChar(0x0300)) || parts.contains(QChar(0x0301)) || parts.contains(QChar(0x0342));
        const QString tonos = (QString(parts[0]) + QChar(0x0301)).normalized(QString::NormalizationForm_C);
        if (accented && tonos.size() == 1 && add(tonos[0])) continue;
        for (const QChar p : parts) add(p);
    }
    return runs;
}
