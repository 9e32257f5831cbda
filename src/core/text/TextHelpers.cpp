#include "core/text/TextHelpers.h"

#include "core/text/NumberRules.h"
#include "platform/Win1252.h"

void ReplaceAll(QString& text, const QString& search, const QString& replacement) {
    if (search.isEmpty()) return;
    qsizetype pos = 0;
    while ((pos = text.indexOf(search, pos, Qt::CaseSensitive)) >= 0) {
        text.replace(pos, search.size(), replacement);
        // Go on after the inserted text, so that a replacement holding the search
        // text is not searched again.
        pos += replacement.size();
    }
}

QString CutRange(const QString& text, int32_t first, int32_t last) {
    if (first < 1) first = 1;
    if (last > text.size()) last = int32_t(text.size());
    if (first > last) return text;
    return text.left(first - 1) + text.mid(last);
}

QString StripSuffix(const QString& text, const QString& ending) {
    if (ending.isEmpty() || !text.endsWith(ending, Qt::CaseInsensitive)) return text;
    return text.left(text.size() - ending.size());
}

bool StartsWith(const QString& text, const QString& part) {
    return part.isEmpty() || text.startsWith(part, Qt::CaseSensitive);
}

bool EndsWith(const QString& text, const QString& part) {
    return part.isEmpty() || text.endsWith(part, Qt::CaseSensitive);
}

int32_t CountOccur(const QString& text, const QString& search, int32_t start, int32_t limit) {
    // An empty search text would be found at every position without end.
    if (search.isEmpty()) return 0;
    qsizetype from = start < 1 ? 0 : qsizetype(start) - 1;
    int32_t count = 0;
    qsizetype pos;
    while (from < text.size() && (pos = text.indexOf(search, from, Qt::CaseSensitive)) >= 0) {
        const qsizetype endPos = pos + search.size();  // 1-based position of its last character
        if (limit > 0 && endPos > limit) break;
        ++count;
        from = pos + 1;
    }
    return count;
}

void SetStrLen(QString& text, int32_t length) {
    if (length <= 0) {
        text.clear();
    } else if (text.size() > length) {
        text.truncate(length);
    } else if (text.size() < length) {
        text += QString(length - text.size(), QChar(' '));
    }
}

QString FormatThousands(int32_t value) {
    try {
        QString s = LongToText(value);
        const qsizetype digitsStart = s.startsWith('-') ? 1 : 0;
        // Insert "." before the last three digits of the part before the last inserted "."
        qsizetype groupEnd = s.size();
        while (groupEnd - digitsStart > 3) {
            groupEnd -= 3;
            s.insert(groupEnd, '.');
        }
        return s;
    } catch (...) {
        // A number that cannot be shown shows empty; nothing is stored.
        return QString();
    }
}

QString PickSgPl(const QString& singular, const QString& plural, float number) {
    return (number == 1.0f || number == -1.0f) ? singular : plural;
}

int16_t AscFirst(const QString& text) { return text.isEmpty() ? 0 : int16_t(Asc(text[0])); }

int32_t Str4ToLong(const QString& text) {
    // Characters 4, 3, 2, 1 in that order, each added and the sum shifted by a byte
    // before the next; the sum is a Long, so a fourth character of 128 or more overflows.
    double sum = 0;
    for (int i = 3; i >= 0; --i) {
        if (i < text.size()) sum += Asc(text[i]);
        if (i > 0) sum = double(CLng(sum * 256));
    }
    return CLng(sum);
}

int16_t GetCmpMode(int16_t charSet) {
    switch (charSet) {
        case 128:
        case 129:
        case 134:
        case 136:
        case 161:
        case 177:
        case 178:
        case 204: return kCompareExact;
        default: return kCompareNoCase;
    }
}

namespace {

// Takes the first item off the list, with its separator. Without the separator the
// item is the whole list when wholeIfMissing is set (the list then becomes ""),
// else there is no item and the list stays unchanged.
bool TakeItem(const QString& list, const QString& separator, bool wholeIfMissing, QString& item, QString& rest) {
    const qsizetype p = separator.isEmpty() ? -1 : list.indexOf(separator, 0, Qt::CaseSensitive);
    if (p < 0) {
        if (!wholeIfMissing) return false;
        item = list;
        rest.clear();
        return true;
    }
    item = list.left(p);
    rest = list.mid(p + separator.size());
    return true;
}

template <typename Convert>
auto PopNumber(QString& list, const QString& separator, Convert convert) {
    QString item, rest;
    TakeItem(list, separator, true, item, rest);
    // Convert before the list changes, so an overflow leaves the list as it was.
    const auto value = convert(LeadingNumber(item));
    list = rest;
    return value;
}

QString PopText(QString& list, const QString& separator) {
    QString item, rest;
    if (!TakeItem(list, separator, false, item, rest)) return QString();
    list = rest;
    return item;
}

const QString kSlash = QStringLiteral("/");
const QString kNul = QString(QChar(0));

}  // namespace

int16_t PopListInt(QString& list) { return PopNumber(list, kSlash, CInt); }
int32_t PopListLong(QString& list) { return PopNumber(list, kSlash, CLng); }
float PopListSng(QString& list) { return PopNumber(list, kSlash, CSng); }
QString PopListStr(QString& list) { return PopText(list, kSlash); }
int16_t PopNulInt(QString& list) { return PopNumber(list, kNul, CInt); }
int32_t PopNulLong(QString& list) { return PopNumber(list, kNul, CLng); }
float PopNulSng(QString& list) { return PopNumber(list, kNul, CSng); }
QString PopNulStr(QString& list) { return PopText(list, kNul); }
QString PopItem(QString& list, const QString& separator) { return PopText(list, separator); }
