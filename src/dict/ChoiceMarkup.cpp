#include "dict/ChoiceMarkup.h"

#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "platform/Win1252.h"

namespace {

const QString kOpenK = QStringLiteral("{k}");

// A style code is "{", one character and "}".
bool IsCodeAt(const QString& t, qsizetype i) { return i >= 0 && i + 2 < t.size() && t[i] == u'{' && t[i + 2] == u'}'; }

// The next code at or after from; -1 when none.
qsizetype NextCode(const QString& t, qsizetype from) {
    for (qsizetype i = t.indexOf(u'{', from); i >= 0; i = t.indexOf(u'{', i + 1))
        if (IsCodeAt(t, i)) return i;
    return -1;
}

// Blanks only, as the dictionary texts know no other white space worth keeping.
QString TrimBlanks(const QString& t) {
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.mid(a, b - a);
}

// The style stack: a code other than "{-}" pushes its letter, "{-}" pops.
QString InForce(QString& stack, QChar letter) {
    if (letter == u'-') {
        if (!stack.isEmpty()) stack.chop(1);
    } else {
        stack += letter;
    }
    return stack.isEmpty() ? QString() : stack.right(1);
}

// Every code names the style that holds from there on (as InForce keeps it);
// codes that change nothing go. The letter in force is -1 once the stack is empty.
QString NormaliseCodes(const QString& text) {
    QString out, stack = QStringLiteral("n");
    out.reserve(text.size());
    int current = 'n';
    qsizetype plain = 0;
    for (qsizetype i = text.indexOf(u'{'); i >= 0; i = text.indexOf(u'{', i)) {
        if (!IsCodeAt(text, i)) {
            ++i;
            continue;
        }
        out += QStringView(text).mid(plain, i - plain);
        const QChar letter = text[i + 1];
        if (letter == u'-') {
            if (!stack.isEmpty()) stack.chop(1);
        } else {
            stack += letter;
        }
        const int force = stack.isEmpty() ? -1 : stack.back().unicode();
        if (force != current) {
            out += u'{';
            if (force >= 0) out += QChar(char16_t(force));
            out += u'}';
            current = force;
        }
        i += 3;
        plain = i;
    }
    out += QStringView(text).mid(plain);
    return out;
}

// Codes at the start skipped; one blank after them removed.
QString DropBlankAfterLeadingCodes(const QString& text) {
    qsizetype p = 0;
    while (p < text.size() && text[p] == u'{') {
        const qsizetype close = text.indexOf(u'}', p);
        if (close < 0) break;
        p = close + 1;
    }
    if (p < text.size() && text[p] == u' ') return text.left(p) + text.mid(p + 1);
    return text;
}

}  // namespace

QString StripStyleCodes(const QString& text) { return RemoveEnclosed(text, QStringLiteral("{"), QStringLiteral("}")); }

QString ChoiceListLine(const QString& text) {
    QString t = StripStyleCodes(text);
    t.replace(Chr(133), QStringLiteral("..."));
    t.replace(Chr(171), QStringLiteral("\""));
    t.replace(Chr(187), QStringLiteral("\""));
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

QString DropBlankAfterCodes(const QString& text) {
    if (text.isEmpty()) return text;
    qsizetype p = 0;
    while (IsCodeAt(text, p)) p += 3;
    if (p < text.size() && text[p] == u' ') return text.left(p) + text.mid(p + 1);
    return text;
}

QString RightAnswerMarkup(const QString& text, bool withPuzzle) {
    QString t = StripStyleCodes(text);
    t.remove(QStringLiteral("()"));
    t = TrimBlanks(t);
    if (t.isEmpty()) return {};
    EscapeTags(t);
    QString r = QStringLiteral("<rig>") + t + QStringLiteral("</rig>");
    if (withPuzzle) r += QStringLiteral("<puz>") + t + QStringLiteral("</puz>");
    return r;
}

QString SgmlAnswerMarkup(const QString& text) {
    const QString t = NormaliseCodes(TrimBlanks(text));
    const qsizetype first = t.indexOf(kOpenK);
    if (first < 0) return {};
    if (first == 0) {
        const qsizetype second = t.indexOf(kOpenK, 3);
        const qsizetype afterLabel = NextCode(t, 3);
        if (second < 0) return afterLabel < 0 ? QString() : RightAnswerMarkup(t.mid(afterLabel), true);
        if (t.indexOf(u'{', second + 3) < 0) {
            // Label, words, label: the words alone, with the first label, with the last.
            const QString middle = afterLabel < 0 ? QString() : t.mid(afterLabel, second - afterLabel);
            const QString rest = afterLabel < 0 ? QString() : t.mid(afterLabel);
            return RightAnswerMarkup(middle, true) + RightAnswerMarkup(t.left(second), false) +
                   RightAnswerMarkup(rest, false);
        }
    }
    // Every label goes: from "{k}" to the next "{".
    QString rest;
    qsizetype i = 0;
    for (qsizetype k = t.indexOf(kOpenK); k >= 0; k = t.indexOf(kOpenK, i)) {
        rest += QStringView(t).mid(i, k - i);
        const qsizetype next = t.indexOf(u'{', k + 3);
        i = next < 0 ? t.size() : next;
    }
    rest += QStringView(t).mid(i);
    return RightAnswerMarkup(rest, true);
}

void LfgAnswerMarkup(const QString& segment, QString& display, QString& markup) {
    QString seg = segment, rights, puzzle;
    // Variants between "{RR}" and "{/RR}" are right answers; the first is the puzzle word.
    for (;;) {
        const qsizetype a = seg.indexOf(QLatin1String("{RR}"));
        if (a < 0) break;
        const qsizetype b = seg.indexOf(QLatin1String("{/RR}"), a + 4);
        if (b < 0) break;
        QString v = StripStyleCodes(seg.mid(a + 4, b - a - 4));
        v.replace(QStringLiteral("  "), QStringLiteral(" "));
        EscapeTags(v);
        seg.remove(a, b + 5 - a);
        rights += QStringLiteral("<rig>") + v + QStringLiteral("</rig>");
        if (puzzle.isEmpty()) puzzle = QStringLiteral("<puz>") + v + QStringLiteral("</puz>");
    }
    seg = DropBlankAfterLeadingCodes(seg);

    // The text without labels.
    QString plain, stack = QStringLiteral("n");
    qsizetype from = 0;
    QString force = QStringLiteral("n");
    for (;;) {
        const qsizetype c = NextCode(seg, from);
        const qsizetype end = c < 0 ? seg.size() : c;
        QStringView piece = QStringView(seg).mid(from, end - from);
        // "{-},{k}" joins two labels: that comma belongs to neither text.
        const bool joinComma =
            from >= 3 && piece == u"," && seg.mid(from - 3, 3) == QLatin1String("{-}") && seg.mid(end, 3) == kOpenK;
        if (force != QLatin1String("k") && !joinComma) plain += piece;
        if (c < 0) break;
        const QChar letter = seg[c + 1];
        if (letter == u'-') {
            if (!stack.isEmpty()) stack.chop(1);
        } else if (QStringLiteral("anfkugp").contains(letter)) {
            stack += letter;
        }
        force = stack.isEmpty() ? QString() : stack.right(1);
        from = c + 3;
    }
    plain = StripStyleCodes(plain);
    for (const char* empty : {"(,,,)", "(,,)", "(,)", "()"}) plain.remove(QLatin1String(empty));
    plain.replace(QStringLiteral("  "), QStringLiteral(" "));
    plain = TrimBlanks(plain);
    if (!plain.isEmpty() && seg.contains(kOpenK)) {
        EscapeTags(plain);
        rights += QStringLiteral("<rig>") + plain + QStringLiteral("</rig>");
        puzzle = QStringLiteral("<puz>") + plain + QStringLiteral("</puz>");
    }
    display = seg;
    markup = rights + puzzle;
}

QString StyleCodesToMarkup(const QString& text) {
    QString result, stack = QStringLiteral("n");
    QString current = QStringLiteral("<sty 0>"), written = current;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype brace = text.indexOf(u'{', from);
        const qsizetype end = brace < 0 ? text.size() : brace;
        if (end > from) {
            if (current != written) {
                result += current;
                written = current;
            }
            QString run = text.mid(from, end - from);
            EscapeTags(run);
            result += run;
        }
        if (brace < 0 || brace >= text.size() - 2) break;
        const QString force = InForce(stack, text[brace + 1]);
        if (force.isEmpty() || force == QLatin1String("n") || force == QLatin1String("p"))
            current = QStringLiteral("<sty 0>");
        else if (force == QLatin1String("a") || force == QLatin1String("g") || force == QLatin1String("f"))
            current = QStringLiteral("<sty f>");
        else if (force == QLatin1String("u")) current = QStringLiteral("<sty o>");
        else if (force == QLatin1String("k")) current = QStringLiteral("<sty k>");
        from = brace + 3;
    }
    return result;
}
