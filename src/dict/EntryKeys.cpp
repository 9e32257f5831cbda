#include "dict/EntryKeys.h"

#include "dict/DictEntities.h"
#include "dict/DictFileRules.h"
#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "platform/Win1252.h"

#include <algorithm>

namespace {

QString TrimBlanks(const QString& t) {
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == QLatin1Char(' ')) ++a;
    while (b > a && t[b - 1] == QLatin1Char(' ')) --b;
    return t.mid(a, b - a);
}

// Headwords whose bracketed part is not simply dropped.
QString LfgHeadwordException(const QString& t, bool& listed) {
    static const std::pair<const char*, const char*> kRows[] = {
        {"Betriebswirtschaft(slehre)", "Betriebswirtschaft"},
        {"Dispo(sitions)kredit", "Dispokredit"},
        {"Eingangs(steuer)satz", "Eingangs(steuer)satz"},
        {"kurzfristige (hochliquide) Anlagen", "kurzfristige Anlagen"},
        {"Schaden(s)aufnahme", "Schadenaufnahme"},
        {"Schaden(s)begleichung", "Schadenbegleichung"},
        {"Schaden(s)begrenzung", "Schadenbegrenzung"},
        {"Schaden(s)bericht", "Schadenbericht"},
        {"Schaden(s)ersatz", "Schadenersatz"},
        {"Schaden(s)ersatzanspruch", "Schadenersatzanspruch"},
        {"Schaden(s)ersatzklage", "Schadenersatzklage"},
        {"Schaden(s)ersatzzahlung", "Schadenersatzzahlung"},
        {"schaden(s)frei", "schadenfrei"},
        {"Schaden(s)freiheitsrabatt", "Schadenfreiheitsrabatt"},
        {"Schaden(s)höhe", "Schadenhöhe"},
        {"Schaden(s)minderung", "Schadenminderung"},
        {"Schaden(s)ursache", "Schadenursache"},
    };
    for (const auto& [from, to] : kRows) {
        if (t == QString::fromUtf8(from)) {
            listed = true;
            return QString::fromUtf8(to);
        }
    }
    listed = false;
    return t;
}

// Lower case and accents folded, as the key comparison walks the keys.
const QString& FoldFrom() {
    static const QString s = QString::fromUtf8("àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ");
    return s;
}
QChar Fold(QChar c) {
    static const QString to = QStringLiteral("aaaaaaceeeeiiiinoooooouuuuyy");
    const qsizetype i = FoldFrom().indexOf(c);
    return i >= 0 ? to[i] : c;
}

// Steps 2 and 3 of the key comparison.
QString StripKey(const QString& k, bool hyphenAsBlank) {
    QString t = k;
    for (const QChar c : {QChar(u' '), Chr(180), Chr(146), QChar(u'`'), QChar(u'\'')}) t.remove(c);
    if (hyphenAsBlank) t.replace(QLatin1Char('-'), QLatin1Char(' '));
    else t.remove(QLatin1Char('-'));
    for (const QChar c : {QChar(u'.'), QChar(u'&'), QChar(u'~'), Chr(176), Chr(191), Chr(161), Chr(183)}) t.remove(c);
    return t;
}
QString FoldLigatures(const QString& k, bool caseSensitive) {
    QString t = k;
    t.replace(Chr(223), QLatin1String("ss"));
    t.replace(Chr(230), QLatin1String("ae"));
    t.replace(Chr(156), QLatin1String("oe"));
    if (caseSensitive) {
        t.replace(Chr(198), QLatin1String("Ae"));
        t.replace(Chr(140), QLatin1String("Oe"));
    }
    return t;
}

}  // namespace

DictEntryTags DictTagsOf(int16_t kind) {
    if (kind == 0)
        return {QStringLiteral("<entry>"), QStringLiteral("</entry>"), QStringLiteral("<lemma"),
                QStringLiteral("</lemma")};
    return {QStringLiteral("<DE "), QStringLiteral("</DE>"), QStringLiteral("<FG"), QStringLiteral("</FG")};
}

QString LfgHeadword(const QString& content) {
    QString t;
    if (!content.contains(QLatin1String("<LFT>"))) {
        t = RemoveEnclosed(content, QStringLiteral("<RR>"), QStringLiteral("</RR>"));
        t = RemoveEnclosed(t, QStringLiteral("<GR>"), QStringLiteral("</GR>"));
        ReplaceAll(t, QStringLiteral("</WORD><WORD>&comma; "), QStringLiteral(", "));
        ReplaceAll(t, QStringLiteral("</WORD><WORD>"), QStringLiteral(" "));
        t = RemoveEnclosed(t, QStringLiteral("<ETYM>"), QStringLiteral("</ETYM>"));
        ReplaceAll(t, QStringLiteral("</LF><LF>"), QStringLiteral(", "));
        ReplaceAll(t, QStringLiteral("</WORD>, </GR>"), QStringLiteral(" "));
        const qsizetype ante = t.indexOf(QLatin1String("</ANTE>"));
        if (ante >= 0) t = t.mid(ante + 7) + QStringLiteral(": ") + t;
        ReplaceAll(t, QStringLiteral("</ANTE>"), QStringLiteral(" "));
        t = RemoveEnclosed(t, QStringLiteral("<"), QStringLiteral(">"));
    } else {
        const qsizetype rr = content.indexOf(QLatin1String("<RR>"));
        const qsizetype rrEnd = rr < 0 ? -1 : content.indexOf(QLatin1String("</RR>"), rr + 4);
        if (rrEnd < 0) return QString();
        t = content.mid(rr + 4, rrEnd - rr - 4);
        t = RemoveEnclosed(t, QStringLiteral(" <GR>"), QStringLiteral("</GR>"));
        t = RemoveEnclosed(t, QStringLiteral("<GR>"), QStringLiteral("</GR>"));
        const qsizetype a = content.indexOf(QLatin1String("<ANTE>"));
        const qsizetype b = a < 0 ? -1 : content.indexOf(QLatin1String("</ANTE>"), a + 6);
        if (b >= 0) {
            const QString head = content.mid(a + 6, b - a - 6);
            if (t.startsWith(head)) t = TrimBlanks(t.mid(head.size())) + QStringLiteral(": ") + t;
        }
    }
    for (const QChar c : {QChar(u'`'), Chr(180), QChar(u'|')}) t.remove(c);
    t = ReplaceEntities(t, false, true);
    t.remove(QLatin1Char(';'));
    t.remove(QLatin1Char(','));
    t = TrimBlanks(t);
    bool listed = false;
    t = LfgHeadwordException(t, listed);
    if (!listed) {
        t.remove(QLatin1Char('('));
        t.remove(QLatin1Char(')'));
    }
    return t;
}

PreparedKey PrepareKey(const QString& key, bool caseSensitive, bool hyphenAsBlank) {
    PreparedKey k;
    k.Raw = key;
    k.Stripped = StripKey(key, hyphenAsBlank);
    k.Folded = FoldLigatures(k.Stripped, caseSensitive);
    return k;
}

int ComparePrepared(const PreparedKey& sk, const PreparedKey& hk) {
    if (sk.Raw == hk.Raw || sk.Stripped == hk.Stripped) return 0;
    const QString& s = sk.Folded;
    const QString& h = hk.Folded;
    if (s == h) return s == sk.Raw ? 1 : -1;
    const qsizetype n = std::min(s.size(), h.size());
    int tie = 0;  // 1: the headword sorts after, -1 before
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == h[i]) continue;
        const QChar ls = s[i].toLower(), lh = h[i].toLower();
        const QChar fs = Fold(ls), fh = Fold(lh);
        if (fs != fh) return fh.unicode() > fs.unicode() ? 1 : -1;
        if (fs == QLatin1Char('n') && ls != lh && (ls == Chr(241) || lh == Chr(241))) return lh == Chr(241) ? 1 : -1;
        if (tie == 0 && ls != lh) {
            const bool accS = fs != ls, accH = fh != lh;
            if (accS != accH) tie = accH ? 1 : -1;
            else tie = lh.unicode() > ls.unicode() ? 1 : -1;
        }
    }
    if (s.size() != h.size()) return h.size() > s.size() ? 1 : -1;
    if (tie != 0) return tie;
    return sk.Raw > hk.Raw ? -1 : 1;
}

int CompareKeys(const QString& searchKey, const QString& headwordKey, bool caseSensitive, bool hyphenAsBlank) {
    if (searchKey == headwordKey) return 0;
    return ComparePrepared(PrepareKey(searchKey, caseSensitive, hyphenAsBlank),
                           PrepareKey(headwordKey, caseSensitive, hyphenAsBlank));
}

void CompareEntryKey(DictSearchState& st) {
    const DictEntryTags& tg = st.Tags;
    const qsizetype s = st.EntryStart - 1, e = st.EntryEnd - 1;  // 0-based in Text
    if (s < 0 || e < s) return;
    const int32_t endLen = int32_t(tg.EntryEnd.size());
    const bool hyphen = DictRuleOf(st.FileName).HyphenAsBlank;
    qsizetype from = s;
    bool first = true;
    for (;;) {
        const qsizetype ls = st.Text.indexOf(tg.LemmaStart, from);
        if (ls < 0 || ls >= e) break;
        const qsizetype gt = st.Text.indexOf(QLatin1Char('>'), ls + tg.LemmaStart.size());
        if (gt < 0 || gt >= e) break;
        const qsizetype le = st.Text.indexOf(tg.LemmaEnd, gt + 1);
        if (le < 0 || le >= e) break;
        const QString content = st.Text.mid(gt + 1, le - gt - 1);
        const QString headword = st.Kind == 0 ? SgmlHeadword(content) : LfgHeadword(content);
        if (!st.Linear) {
            st.NearestHeadword = headword;
            st.NearestPosition = st.Base + st.EntryStart - 1;
            st.NearestEntry = st.Text.mid(s, e - s + endLen);
        }
        const QString key = st.CaseSensitive ? headword : headword.toLower();
        const int cmp = CompareKeys(st.Key, key, st.CaseSensitive, hyphen);
        if (cmp == 0) {
            st.Found = true;
            st.Stop = true;
            st.Headword = headword;
            return;
        }
        if (first && !st.Linear) {
            if (cmp > 0) {
                st.High = st.Probe;
                return;
            }
            st.Low = st.Base + st.EntryEnd + endLen - 1;
        }
        first = false;
        from = le + tg.LemmaEnd.size();
    }
    if (first) return;  // no headword: nothing changes
    if (st.Linear) st.Low = st.Base + st.EntryEnd + endLen - 1;
}
