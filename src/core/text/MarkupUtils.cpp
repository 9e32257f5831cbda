#include "core/text/MarkupUtils.h"

#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String kMed("<med>");
const QLatin1String kMedEnd("</med>");
const QLatin1String kSrt("<srt>");
const QLatin1String kLt("<lt>");
const QLatin1String kGt("<gt>");
const QLatin1String kStyOpen("<sty ");
const QLatin1String kStyBase("<sty 0>");

// The start (0-based) of the last occurrence of needle that starts at or before
// maxStart, or -1.
qsizetype LastStartAtOrBefore(const QString& text, const QString& needle, qsizetype maxStart) {
    maxStart = std::min(maxStart, text.size() - needle.size());
    if (needle.isEmpty() || maxStart < 0) return -1;
    return text.lastIndexOf(needle, maxStart);
}

bool IsNestOpening(const QString& tag) {
    static const QStringList tags = {"<lin>", "<lin.c>", "<lin.f>", "<giv>", "<rig>", "<wro>", "<inf>", "<puz>"};
    return tags.contains(tag);
}

bool IsNestClosing(const QString& tag) {
    static const QStringList tags = {"</lin>", "</giv>", "</rig>", "</wro>", "</inf>", "</puz>"};
    return tags.contains(tag);
}

}  // namespace

QString RemovePartsFromStart(const QString& text, QLatin1String opener, QLatin1String closer) {
    QString t = text;
    if (opener.size() == 0) return t;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = t.indexOf(opener, from);
        if (p < 0) break;
        qsizetype end = p + opener.size();
        if (closer.size() > 0) {
            const qsizetype c = t.indexOf(closer, p);
            if (c < 0) break;
            end = c + closer.size();
        }
        t.remove(p, end - p);
        // No opener started before p; a new one can only begin where the cut
        // joined two pieces, at most the opener's length - 1 before p.
        from = std::max<qsizetype>(0, p - opener.size() + 1);
    }
    return t;
}

QString RemoveEnclosed(const QString& text, const QString& opener, const QString& closer) {
    if (opener.isEmpty() || closer.isEmpty()) return text;
    // Markup tags are one character each: those are found by the character search.
    auto find = [&text](const QString& what, qsizetype from) {
        return what.size() == 1 ? text.indexOf(what.front(), from) : text.indexOf(what, from);
    };
    // Searching goes on where the opener stood, so nothing before it is looked at
    // again: the result can be built in one pass over the original.
    // A text without a complete enclosed part is given back as it is, without a copy.
    qsizetype p = find(opener, 0);
    qsizetype c = p < 0 ? -1 : find(closer, p + 1);
    if (c < 0) return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (c >= 0) {
        out += QStringView(text).mid(i, p - i);
        i = c + closer.size();
        p = find(opener, i);
        c = p < 0 ? -1 : find(closer, p + 1);
    }
    out += QStringView(text).mid(i);
    return out;
}

QString RemoveMedParts(const QString& text) { return RemovePartsFromStart(text, kMed, kMedEnd); }

QString RemoveSrtTags(const QString& text) { return RemovePartsFromStart(text, kSrt, QLatin1String()); }

void EscapeTags(QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('<')) out += kLt;
        else if (c == QLatin1Char('>')) out += kGt;
        else out += c;
    }
    text = out;
}

void UnescapeTags(QString& text) {
    QString out;
    out.reserve(text.size());
    QStringView rest(text);
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView here = rest.mid(i);
        if (here.startsWith(kLt)) {
            out += QLatin1Char('<');
            i += 4;
        } else if (here.startsWith(kGt)) {
            out += QLatin1Char('>');
            i += 4;
        } else {
            out += text[i++];
        }
    }
    text = out;
}

QString StripTags(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = text.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = text.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;  // a "<" without ">" stays, and so does everything after it
        out += QStringView(text).mid(i, a - i);
        const QStringView tag = QStringView(text).mid(a, b - a + 1);
        if (tag == kLt) out += QLatin1Char('<');
        else if (tag == kGt) out += QLatin1Char('>');
        i = b + 1;
    }
    out += QStringView(text).mid(i);
    return out;
}

QString GetStyAt(const QString& text, qsizetype position, const QString& defaultText) {
    // "<sty " ends at or before the position (1-based) when it starts at or before
    // index position - 5 (0-based).
    const qsizetype s = LastStartAtOrBefore(text, kStyOpen, position - kStyOpen.size());
    if (s < 0) return defaultText;
    const qsizetype from = s + kStyOpen.size();
    const qsizetype g = text.indexOf(QLatin1Char('>'), from);
    if (g < 0) return defaultText;
    return text.mid(from, g - from);
}

QString RemoveRedundantSty(const QString& text) {
    QString inForce[3] = {kStyBase, kStyBase, kStyBase};
    int level = 0;
    // Removed tags are not looked at again and nothing before the walk's place
    // changes, so the result is built in one pass.
    QString out;
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = text.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = text.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        const QString tag = text.mid(a, b - a + 1);
        if (tag.startsWith(kStyOpen)) {
            out += QStringView(text).mid(i, a - i);
            const bool nextIsStyle = QStringView(text).mid(b + 1).startsWith(kStyOpen);
            if (!nextIsStyle && tag != inForce[level]) {
                inForce[level] = tag;
                out += tag;
            }
            i = b + 1;
        } else if (IsNestOpening(tag)) {
            if (level + 1 > 2) break;
            inForce[++level] = kStyBase;
            out += QStringView(text).mid(i, b + 1 - i);
            i = b + 1;
        } else if (IsNestClosing(tag)) {
            if (level - 1 < 0) break;
            --level;
            out += QStringView(text).mid(i, b + 1 - i);
            i = b + 1;
        } else {
            out += QStringView(text).mid(i, b + 1 - i);
            i = b + 1;
        }
    }
    out += QStringView(text).mid(i);
    return out;
}

bool IsInsideTag(const QString& text, qsizetype position, const QString& openTag, const QString& closeTag) {
    if (openTag.isEmpty() || closeTag.isEmpty()) return false;
    // Tags ending at or before the position (1-based) start at or before index
    // position - length; tags starting at or after it start at index position - 1.
    const qsizetype open = LastStartAtOrBefore(text, openTag, position - openTag.size());
    if (open < 0) return false;
    const qsizetype lastClose = LastStartAtOrBefore(text, closeTag, position - closeTag.size());
    if (lastClose >= 0 && lastClose >= open) return false;
    const qsizetype from = std::clamp<qsizetype>(position - 1, 0, text.size());
    const qsizetype nextClose = text.indexOf(closeTag, from);
    if (nextClose < 0) return false;
    const qsizetype nextOpen = text.indexOf(openTag, from);
    return nextOpen < 0 || nextClose < nextOpen;
}

FirstWord FindFirstWord(qsizetype start, const QString& text, const QString& wordList, bool missingAsEnd) {
    FirstWord found;
    const qsizetype from = std::max<qsizetype>(start, 1) - 1;
    const qsizetype end = text.size() + 1;
    qsizetype best = 0;  // 1-based; 0 none yet
    for (const QString& word : wordList.split(QLatin1Char('&'))) {
        if (word.isEmpty()) continue;  // an empty word would match everywhere
        const qsizetype p = from <= text.size() ? text.indexOf(word, from) : -1;
        qsizetype pos;
        if (p >= 0) pos = p + 1;
        else if (missingAsEnd) pos = end;
        else continue;
        if (best == 0 || pos < best) {
            best = pos;
            found.Word = p >= 0 ? word : QString();
        }
    }
    if (best == 0) best = missingAsEnd ? end : 0;
    found.Position = QString::number(best);
    return found;
}
