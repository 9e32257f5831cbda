#include "dict/EntryPrepare.h"

#include <array>

namespace {

bool IsAfterChar(QChar c) { return QStringLiteral("< ,.;:!?)").contains(c); }

// Shortened pronouns written with "&dash;", written out where they stand alone.
void ExpandPronouns(QString& t) {
    static const std::array<std::pair<const char*, const char*>, 19> kRows = {{
        {"e&dash;e", "eine"},     {"e&dash;m", "einem"},  {"e&dash;n", "einen"},    {"e&dash;r", "einer"},
        {"e&dash;s", "eines"},    {"j&dash;d", "jemand"}, {"j&dash;m", "jemandem"}, {"j&dash;n", "jemanden"},
        {"j&dash;s", "jemandes"}, {"m&dash;e", "meine"},  {"m&dash;m", "meinem"},   {"m&dash;n", "meinen"},
        {"m&dash;r", "meiner"},   {"m&dash;s", "meines"}, {"s&dash;e", "seine"},    {"s&dash;m", "seinem"},
        {"s&dash;n", "seinen"},   {"s&dash;r", "seiner"}, {"s&dash;s", "seines"},
    }};
    for (const auto& [abbr, full] : kRows) {
        const QString a = QString::fromLatin1(abbr), f = QString::fromLatin1(full);
        qsizetype from = 0;
        for (;;) {
            const qsizetype p = t.indexOf(a, from);
            if (p < 0) break;
            const qsizetype after = p + a.size();
            const bool beforeOk =
                p > 0 && (t[p - 1] == QLatin1Char('>') || t[p - 1] == QLatin1Char(' ') || t[p - 1] == QLatin1Char('('));
            const bool afterOk = after >= t.size() || IsAfterChar(t[after]);
            if (beforeOk && afterOk) {
                t.replace(p, a.size(), f);
                from = p + f.size();
            } else {
                from = p + 1;
            }
        }
    }
}

// Blanks before the first visible character go; line ends and whole tags are
// passed over (a tag keeps its own blanks: "<DE " is the LFG entry tag).
void DropLeadingBlanks(QString& t) {
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
        } else if (c == QLatin1Char(' ')) {
            t.remove(i, 1);
        } else if (c == QLatin1Char('<')) {
            const qsizetype gt = t.indexOf(QLatin1Char('>'), i);
            if (gt < 0) return;
            i = gt + 1;
        } else {
            return;
        }
    }
}

// Numbered inflection notes such as "<flex> (2) Haus</flex>": the number goes.
void TidyFlexNotes(QString& t) {
    static const QString kOpen = QStringLiteral("<flex> ("), kClose = QStringLiteral("</flex>");
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = t.indexOf(kOpen, from);
        if (p < 0) return;
        const qsizetype close = t.indexOf(kClose, p + kOpen.size());
        if (close < 0) return;
        const qsizetype digit = p + kOpen.size();
        const qsizetype paren = t.indexOf(QLatin1Char(')'), digit);
        if (digit < t.size() && t[digit].isDigit() && paren >= 0 && paren < close) {
            if (paren + 1 == close) t.remove(p, close + kClose.size() - p);
            else t.remove(p + 6, paren - (p + 6) + 1);
            from = p;
        } else {
            from = p + 1;  // this one does not qualify: go on behind it
        }
    }
}

void TidyDashes(QString& t) {
    static const QString kOpen = QStringLiteral("<dash>"), kClose = QStringLiteral("</dash>");
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = t.indexOf(kOpen, from);
        if (p < 0) return;
        const qsizetype close = t.indexOf(kClose, p + kOpen.size());
        if (close < 0) return;
        t.replace(p + kOpen.size(), close - p - kOpen.size(), QStringLiteral("-"));
        from = p + kOpen.size() + 1 + kClose.size();
    }
}

}  // namespace

QString PrepareEntryText(const QString& entryText) {
    QString t = entryText;
    ExpandPronouns(t);
    DropLeadingBlanks(t);
    TidyFlexNotes(t);
    TidyDashes(t);
    return t;
}
