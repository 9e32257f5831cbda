#include "training/query/QueryHints.h"

#include <algorithm>

namespace {

// One text being read: its read position (0-based) and its current style tag.
struct Reader {
    QString text;
    qsizetype pos = 0;
    QString style;

    // The next unit: a character, or a tag up to the next ">" (a "<" without one is
    // a unit by itself); style tags only change the current style. "" at the end.
    QString Next() {
        while (pos < text.size()) {
            if (text[pos] != QLatin1Char('<')) return QString(text[pos++]);
            const qsizetype close = text.indexOf(QLatin1Char('>'), pos);
            const QString tag = close < 0 ? QStringLiteral("<") : text.mid(pos, close - pos + 1);
            pos += tag.size();
            if (!tag.startsWith(QLatin1String("<sty "))) return tag;
            style = tag;
        }
        return QString();
    }
};

}  // namespace

HintResult RevealHint(const QString& answer, const QString& solution, const QString& startTag, bool wholeWord) {
    Reader a{answer, 0, startTag};
    Reader s{solution, 0, startTag};
    int32_t n = 0;
    bool revealed = false;
    // Every round consumes a unit of one of the texts, so this bound is never reached.
    const qsizetype rounds = 2 * (answer.size() + solution.size()) + 4;
    for (qsizetype round = 0; round < rounds; ++round) {
        const qsizetype p = a.pos;
        const QString ua = a.Next();
        const QString us = s.Next();
        ++n;
        if (ua.isEmpty() && us.isEmpty()) break;
        if (ua == us) continue;
        if (wholeWord && revealed && us.isEmpty() && ua == QLatin1String(" ")) break;
        if (us.isEmpty()) {
            // A unit too many: it goes, the answer's style stays in force behind it.
            a.text = a.text.left(p) + a.style + a.text.mid(a.pos);
            a.pos = p + a.style.size();
            --n;
        } else {
            // The solution's unit goes in front of the answer's.
            const QString insert = s.style + us + a.style;
            a.text = a.text.left(p) + insert + a.text.mid(p);
            a.pos = p + insert.size();
        }
        if (wholeWord) {
            if (us == QLatin1String(" ") && revealed) break;
            revealed = true;
        } else {
            const bool blank = us == QLatin1String(" ");
            const bool before = revealed;
            revealed = true;
            if (!blank || before) break;
        }
    }
    return {a.text, std::max(n, 0), revealed};
}
