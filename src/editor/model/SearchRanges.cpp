#include "editor/model/SearchRanges.h"

#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include <algorithm>

namespace {

int32_t Len(const QString& s) { return int32_t(s.size()); }

// 1-based position of what at or after from (1-based), or 0.
int32_t InStr(int32_t from, const QString& text, QLatin1String what) {
    if (from < 1) from = 1;
    if (from > Len(text)) return 0;
    const qsizetype p = text.indexOf(what, from - 1);
    return p < 0 ? 0 : int32_t(p) + 1;
}
int32_t InStr(int32_t from, const QString& text, QChar what) {
    if (from < 1) from = 1;
    if (from > Len(text)) return 0;
    const qsizetype p = text.indexOf(what, from - 1);
    return p < 0 ? 0 : int32_t(p) + 1;
}
// 1-based position of the last what that starts at or before `atOrBefore`, or 0.
int32_t InStrRev(const QString& text, QLatin1String what, int32_t atOrBefore) {
    if (atOrBefore < 1) return 0;
    const qsizetype from = std::min<qsizetype>(atOrBefore - 1, text.size() - 1);
    if (from < 0) return 0;
    const qsizetype p = text.lastIndexOf(what, from);
    return p < 0 ? 0 : int32_t(p) + 1;
}

bool At(const QString& text, int32_t pos, QLatin1String tag) {
    return pos >= 1 && QStringView(text).mid(pos - 1).startsWith(tag);
}

// The common walk of the page and media-element finders.
void FindKindRange(const QString& text, int32_t blockStart, int32_t blockEnd, int16_t k, int16_t n,
                   const QLatin1String* open, const QLatin1String* close, bool mediaDefault, int32_t& start,
                   int32_t& end) {
    start = end = blockEnd;
    if (k < 0 || k > 4 || n <= 0 || (mediaDefault && blockStart == 0)) return;
    int32_t p = blockStart - 1;
    bool found = true;
    for (int16_t i = 0; i < n; ++i) {
        p = InStr(p + 1, text, open[k]);
        if (p == 0 || p > blockEnd) {
            found = false;
            break;
        }
    }
    if (found) {
        start = p + int32_t(open[k].size());
        const int32_t c = InStr(start, text, close[k]);
        end = c == 0 ? blockEnd : c;
        return;
    }
    for (int later = k + 1; later <= 4; ++later) {
        const int32_t q = InStr(blockStart, text, open[later]);
        if (q != 0 && q < blockEnd) {
            start = end = q + int32_t(open[later].size());
            return;
        }
    }
    start = end = mediaDefault ? blockStart : blockEnd;
}

}  // namespace

void FindGapRange(const ParsedEntry& parsed, const QString& text, int16_t g, int32_t lineStart, int32_t lineEnd,
                  int16_t part, int16_t line, int32_t& start, int32_t& end) {
    start = end = lineEnd;
    QString model;
    if ((part == 1 || part == 2) && line >= 1 && line <= parsed[size_t(part)].LineCount)
        model = parsed[size_t(part)].Lines[size_t(line)].Text;
    const qsizetype at = model.indexOf(MarkupTag::GapStart + QString::number(g) + QLatin1Char('>'));
    // Counted by hand: the library's count returns -1 when the text is shorter than the tag.
    const int32_t k = at <= 0 ? 0 : CountOccur(model.left(at), MarkupTag::GapStart, 1, 0);
    int32_t p = lineStart - int32_t(MarkupTag::Gap.size());
    for (int32_t i = 0; i <= k; ++i) {
        p = InStr(p + int32_t(MarkupTag::Gap.size()), text, MarkupTag::Gap);
        if (p == 0 || p + int32_t(MarkupTag::Gap.size()) - 1 > lineEnd) return;
    }
    const int32_t s = p + int32_t(MarkupTag::Gap.size());
    const int32_t e = InStr(s, text, MarkupTag::GapEnd);
    if (e == 0) return;
    start = s;
    end = e;
}

void FindAddRange(const ParsedEntry& parsed, const QString& text, int32_t lineStart, int32_t lineEnd, int16_t part,
                  int16_t line, int16_t e, int16_t& gapNo, int32_t& gapStart, int32_t& gapEnd, int32_t& start,
                  int32_t& end) {
    int32_t g = 0;
    if ((part == 1 || part == 2) && e >= 1 && e <= parsed[size_t(part)].GapCount)
        g = parsed[size_t(part)].Gaps[size_t(e)].GapNo;
    int32_t b = 0;
    if (g == 0) {
        b = InStrRev(text, MarkupTag::Add, lineEnd);
        if (b != 0) {
            const int32_t ge = InStr(b, text, MarkupTag::GapEnd);
            if (ge != 0 && ge > lineStart && ge < lineEnd) b = 0;
        }
    } else {
        gapNo = int16_t(g);
        FindGapRange(parsed, text, int16_t(g), lineStart, lineEnd, part, line, gapStart, gapEnd);
        b = gapEnd < 1 ? 0 : InStrRev(text, MarkupTag::Add, gapEnd);
    }
    if (b != 0 && b >= lineStart && b <= lineEnd) {
        start = b + int32_t(MarkupTag::Add.size());
        const int32_t c = InStr(start, text, MarkupTag::AddEnd);
        end = c == 0 ? lineEnd : c;
    } else {
        start = end = lineEnd;
    }
}

void FindInfoRange(const QString& text, int32_t blockStart, int32_t blockEnd, int16_t k, int16_t n, int32_t& start,
                   int32_t& end) {
    FindKindRange(text, blockStart, blockEnd, k, n, MarkupTag::Result, MarkupTag::ResultEnd, false, start, end);
}

void FindMedKindRange(const QString& text, int32_t blockStart, int32_t blockEnd, int16_t k, int16_t n, int32_t& start,
                      int32_t& end) {
    FindKindRange(text, blockStart, blockEnd, k, n, MarkupTag::Media, MarkupTag::MediaEnd, true, start, end);
}

void FindMedBlockRange(const QString& text, int32_t rangeStart, int32_t rangeEnd, int16_t n, int32_t& start,
                       int32_t& end) {
    start = end = rangeEnd;
    if (rangeStart == 0) return;
    int32_t b = std::max<int32_t>(n, 1);
    int32_t pos = rangeStart;
    while (b > 0 && pos < rangeEnd) {
        const int32_t lt = InStr(pos, text, QLatin1Char('<'));
        if (lt == 0 || lt > rangeEnd) break;
        const int32_t gt = InStr(lt, text, QLatin1Char('>'));
        if (gt == 0) break;
        const QStringView tag = QStringView(text).mid(lt - 1, gt - lt + 1);
        if (IsTag(tag, MarkupTag::Add) || IsTag(tag, MarkupTag::Gap)) {
            const QLatin1String close = IsTag(tag, MarkupTag::Add) ? MarkupTag::AddEnd : MarkupTag::GapEnd;
            const int32_t c = InStr(gt + 1, text, close);
            pos = c == 0 ? gt + 1 : c + int32_t(close.size());
        } else if (IsTag(tag, MarkupTag::Med)) {
            const int32_t c = InStr(gt + 1, text, MarkupTag::MedEnd);
            if (c != 0) {
                if (b == 1) {
                    start = gt + 1;
                    end = c;
                }
                pos = c + int32_t(MarkupTag::MedEnd.size());
            } else {
                pos = gt + 1;
            }
            --b;
        } else {
            pos = gt + 1;
        }
    }
}

void CaretToTextPos(const QString& text, int32_t rangeStart, int32_t rangeEnd, int16_t plain, int32_t c,
                    int32_t& position) {
    const int32_t len = Len(text);
    position = rangeStart;
    if (plain != 0) {
        if (!At(text, rangeStart, MarkupTag::Sep)) return;
        position = rangeStart + int32_t(MarkupTag::Sep.size());
        const int32_t se = InStr(position, text, MarkupTag::SepEnd);
        const int32_t limit = se == 0 ? len + 1 : se;
        for (int32_t i = 0; i < c && position < limit; ++i) {
            if (text[position - 1] != QLatin1Char('<')) {
                ++position;
            } else {
                const int32_t gt = InStr(position, text, QLatin1Char('>'));
                position = gt == 0 || gt >= limit ? limit : gt + 1;
            }
        }
        return;
    }
    if (At(text, rangeStart, MarkupTag::Sep)) {
        const int32_t se = InStr(rangeStart, text, MarkupTag::SepEnd);
        position = se == 0 ? rangeEnd : se + int32_t(MarkupTag::SepEnd.size());
    }
    static const QLatin1String kOneChar[] = {MarkupTag::Lt,  MarkupTag::Gt,  MarkupTag::Par,   MarkupTag::Tab,
                                             MarkupTag::Srt, MarkupTag::Gap, MarkupTag::GapEnd};
    for (int32_t i = 0; i < c; ++i) {
        if (position >= rangeEnd) break;
        for (;;) {
            if (position >= rangeEnd) break;
            const int32_t gt = text[position - 1] == QLatin1Char('<') ? InStr(position, text, QLatin1Char('>')) : 0;
            if (gt == 0 || gt >= rangeEnd) {
                ++position;
                break;
            }
            const QStringView tag = QStringView(text).mid(position - 1, gt - position + 1);
            if (IsTag(tag, MarkupTag::Add)) {
                const int32_t ae = InStr(gt + 1, text, MarkupTag::AddEnd);
                if (ae == 0 || ae >= rangeEnd) {
                    position = rangeEnd;
                    break;
                }
                position = ae + int32_t(MarkupTag::AddEnd.size());
                continue;
            }
            if (IsTag(tag, MarkupTag::Med)) {
                const int32_t me = InStr(gt + 1, text, MarkupTag::MedEnd);
                position = me == 0 || me >= rangeEnd ? rangeEnd : me + int32_t(MarkupTag::MedEnd.size());
                break;
            }
            const bool one =
                std::any_of(std::begin(kOneChar), std::end(kOneChar), [&](QLatin1String t) { return IsTag(tag, t); });
            position = gt + 1;
            if (one) break;
        }
    }
    position = std::clamp(position, 0, len + 1);
}

QStringList SpecialCharItems() {
    return {
        LocText(QStringLiteral("(Joker und Sonstiges:)")),     LocText(QStringLiteral("Absatzmarke / Zeilenvorschub")),
        LocText(QStringLiteral("Tabstopzeichen / Tabulator")), LocText(QStringLiteral("Beliebiges Zeichen")),
        LocText(QStringLiteral("Beliebige Ziffer")),           LocText(QStringLiteral("Beliebiger Buchstabe"))};
}

QString SpecialCode(int16_t item) {
    switch (item) {
        case 1: return QStringLiteral("^a");
        case 2: return QStringLiteral("^t");
        case 3: return QStringLiteral("^?");
        case 4: return QStringLiteral("^#");
        case 5: return QStringLiteral("^$");
        default: return QString();
    }
}

void InsertSpecialCode(int16_t item, QString& text, int32_t& selStart, int32_t& selLength) {
    const QString code = SpecialCode(item);
    if (code.isEmpty()) return;
    selStart = std::clamp(selStart, 0, Len(text));
    selLength = std::clamp(selLength, 0, Len(text) - selStart);
    text.replace(selStart, selLength, code);
    selStart += Len(code);
    selLength = 0;
}
