#include "render/composer/Template.h"

#include "core/text/NumberRules.h"
#include "vocdb/EntryParser.h"

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String kSep("<+>");

// An item number of a range ("2-5"): the leading number, bounded before it becomes
// a whole number ("1e300" would not fit), so that offsets added to it cannot overflow.
int32_t ItemNumber(const QString& text) {
    constexpr double kMost = 32767;
    const double v = LeadingNumber(text);
    if (std::isnan(v)) return 0;
    return int32_t(std::clamp(v, -kMost, kMost));
}

int16_t FirstDigit(QStringView t, qsizetype i) { return i < t.size() ? DigitValue(t[i]) : 0; }

// The text from after the marker at `from` (of length 3) to `to`; false when it
// would run backwards.
bool Cut(QStringView t, qsizetype from, qsizetype to, QString& out) {
    const qsizetype start = from + 3;
    if (to < start) return false;
    out = t.mid(start, to - start).toString();
    return true;
}

// The first of the positions that is present (>= 0), else the fallback.
qsizetype FirstPresent(std::initializer_list<qsizetype> ps, qsizetype fallback) {
    for (qsizetype p : ps)
        if (p >= 0) return p;
    return fallback;
}

// Texts "<a>", "<b>", "<c>" up to the end marker `end` (its position, the end of
// the text when it is missing).
bool ParseTexts(QStringView t, qsizetype a, qsizetype b, qsizetype c, qsizetype end, QString& textA, QString& textB,
                QString& textC) {
    if (c >= 0 && !Cut(t, c, end, textC)) return false;
    if (b >= 0 && !Cut(t, b, FirstPresent({c}, end), textB)) return false;
    if (a >= 0 && !Cut(t, a, FirstPresent({b, c}, end), textA)) return false;
    return true;
}

// The mask of a section-0 item: one display digit per entry line of the column.
QString BuildMask(const ParsedEntry& parsed, const QString& digits, bool phrases, int32_t slot) {
    const ParsedSlot& p = parsed[size_t(slot)];
    const int32_t lines = p.LineCount;
    QString mask;
    mask.reserve(lines);
    int32_t from = 1, to = p.WordLineCount;
    if (phrases) {
        mask.fill(QLatin1Char('0'), p.WordLineCount);
        from = p.WordLineCount + 1;
        to = lines;
    }
    qsizetype next = 0;
    QChar lastMain;
    for (int32_t e = from; e <= to && size_t(e) < p.Lines.size(); ++e) {
        const int32_t kind = p.Lines[size_t(e)].Kind;
        if (kind == 0 || kind == 3) {
            if (next >= digits.size()) break;
            lastMain = digits[next++];
            mask += lastMain;
        } else {
            mask += lastMain.isNull() ? QLatin1Char('2') : lastMain;
        }
    }
    if (mask.size() < lines) mask += QString(lines - mask.size(), QLatin1Char('0'));
    return mask;
}

bool ParseSection(ParsedTemplate& out, const ParsedEntry& parsed, QStringView t, int k, int32_t slot) {
    TemplateSection& s = out.sections[size_t(k)];
    s = TemplateSection();
    s.digit = FirstDigit(t, 0);
    const qsizetype p = t.indexOf(QLatin1String("<p>"));
    auto before = [&](qsizetype m) { return p >= 0 && m > p ? qsizetype(-1) : m; };
    const qsizetype a = before(t.indexOf(QLatin1String("<a>")));
    const qsizetype b = before(t.indexOf(QLatin1String("<b>")));
    const qsizetype c = before(t.indexOf(QLatin1String("<c>")));
    if (!ParseTexts(t, a, b, c, p >= 0 ? p : t.size(), s.textA, s.textB, s.textC)) return false;
    if (p < 0) return true;
    s.firstItem = out.itemCount + 1;
    qsizetype from = p + 3;
    for (;;) {
        const qsizetype next = t.indexOf(QLatin1String("<p>"), from);
        const QStringView item = t.mid(from, (next < 0 ? t.size() : next) - from);
        if (!ParseTemplateItem(out, parsed, item.toString(), k, slot)) return false;
        if (next < 0) break;
        from = next + 3;
    }
    s.lastItem = out.itemCount;
    return true;
}

}  // namespace

int16_t DigitValue(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? int16_t(c.unicode() - '0') : int16_t(0);
}

bool ParseTemplateItem(ParsedTemplate& out, const ParsedEntry& parsed, const QString& t, int section, int32_t slot) {
    ++out.itemCount;
    if (size_t(out.itemCount) >= out.items.size()) out.items.resize(size_t(out.itemCount) + 11);
    TemplateItem& it = out.items[size_t(out.itemCount)];
    it = TemplateItem();
    it.digit1 = FirstDigit(t, 0);
    it.digit2 = FirstDigit(t, 1);
    it.textA = it.textB = QStringLiteral("<=>");
    const qsizetype e = t.indexOf(QLatin1String("<e>"));
    // A text marker after "<e>" makes its text run backwards: a failure.
    const qsizetype a = t.indexOf(QLatin1String("<a>"));
    const qsizetype b = t.indexOf(QLatin1String("<b>"));
    const qsizetype c = t.indexOf(QLatin1String("<c>"));
    if (!ParseTexts(t, a, b, c, e >= 0 ? e : t.size(), it.textA, it.textB, it.textC)) return false;
    // Without its own "<b>" text, every further element is preceded like the first.
    if (a >= 0 && b < 0) it.textB = it.textA;
    if (e < 0) return true;  // no selector: the item selects nothing

    const qsizetype s0 = t.indexOf(QLatin1Char('<'), e + 3);
    const qsizetype s1 = s0 < 0 ? -1 : t.indexOf(QLatin1Char('>'), s0);
    if (s1 < 0) return true;
    it.selector = t.mid(s0, s1 - s0 + 1);
    const qsizetype dash = t.indexOf(QLatin1Char('-'), s1 + 1);
    if (dash >= 0) {
        it.rangeFrom = ItemNumber(t.mid(s1 + 1, dash - s1 - 1));
        it.rangeTo = ItemNumber(t.mid(dash + 1));
        return true;
    }
    const qsizetype mx = t.indexOf(QLatin1String("Mx"), s1 + 1);
    if (mx < 0) return true;
    it.masked = true;
    if (section == 0 && slot >= 0 && slot < kParsedSlots) {
        if (it.selector == QLatin1String("<wrd>")) it.mask = BuildMask(parsed, t.mid(mx + 2), false, slot);
        else if (it.selector == QLatin1String("<phr>")) it.mask = BuildMask(parsed, t.mid(mx + 2), true, slot);
    }
    return true;
}

bool ParseTemplate(ParsedTemplate& out, const ParsedEntry& parsed, const QString& tpl, int32_t slot) {
    out.itemCount = 0;
    qsizetype seps[6];
    qsizetype from = 0;
    for (qsizetype& s : seps) {
        s = tpl.indexOf(kSep, from);
        if (s < 0) return false;
        from = s + 3;
    }
    const QStringView t(tpl);
    qsizetype start = 0;
    for (int k = 0; k < 5; ++k) {
        if (!ParseSection(out, parsed, t.mid(start, seps[k] - start), k, slot)) return false;
        start = seps[k] + 3;
    }

    const QStringView tr = t.mid(start, seps[5] - start);
    GapTrailer& g = out.trailer;
    g = GapTrailer();
    g.gapActive = FirstDigit(tr, 0);
    g.gapKindCode = FirstDigit(tr, 1) == 0 ? -1 : 2;
    g.gapShow = FirstDigit(tr, 2);
    g.gapShowMode = FirstDigit(tr, 3);
    const qsizetype b = tr.indexOf(QLatin1String("<b>"));
    const qsizetype a = tr.indexOf(QLatin1String("<a>"));
    if (b >= 0) g.textB = tr.mid(b + 3).toString();
    if (a >= 0 && !Cut(tr, a, b >= 0 ? b : tr.size(), g.textA)) return false;

    const QStringView op = t.mid(seps[5] + 3);
    TemplateOptions& o = out.options;
    o = TemplateOptions();
    o.medSection = FirstDigit(op, 0);
    o.medTextKind = FirstDigit(op, 1);
    o.medDisplay = FirstDigit(op, 2);
    o.medFirst = FirstDigit(op, 3) != 0;
    o.unescape = FirstDigit(op, 4);
    o.srtMode = FirstDigit(op, 5);
    o.srtText = op.size() > 6 ? op.mid(6).toString() : QString();
    return true;
}
