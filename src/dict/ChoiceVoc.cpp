#include "dict/ChoiceVoc.h"

#include "core/text/MarkupUtils.h"
#include "dict/TagText.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"

namespace {

// The plain key text of a small entry holding one line.
QString LineKey(const QString& lines, int16_t charset, const StyleSource& styles) {
    const QString entry = QStringLiteral("\r\n<ent>\r\n <wrd>") + lines + QStringLiteral("\r\n </wrd>\r\n</ent>");
    int16_t restart = -2;
    return MakeKeyText(entry, 0, charset, restart, styles);
}

}  // namespace

void AddVocChoice(ChoiceSet& set, int16_t half, bool phrase, int32_t ordinal, const QString current[2],
                  const int16_t charsets[2], const StyleSource& styles) {
    const int16_t cs[2] = {charsets ? charsets[0] : int16_t(-2), charsets ? charsets[1] : int16_t(-2)};
    VocChoiceRec r;
    if (phrase) {
        // Each half's key in its own code page; the line reads the line of half 1,
        // " = ", the line of half 2, as one key of both lines would.
        for (int h = 0; h < 2; ++h)
            r.HalfText[h] =
                current[h].isEmpty()
                    ? QString()
                    : LineKey(QStringLiteral("\r\n  <lin>") + current[h] + QStringLiteral("</lin>"), cs[h], styles);
        r.Text = r.HalfText[0] + QStringLiteral(" = ") + r.HalfText[1];
    } else {
        r.HalfText[half - 1] =
            LineKey(QStringLiteral("\r\n  <lin>") + current[half - 1] + QStringLiteral("</lin>"), cs[half - 1], styles);
        r.Text = r.HalfText[half - 1];
    }
    r.Half = phrase ? 3 : half;
    r.Phrase = phrase;
    r.Ordinal = ordinal;
    set.VocChoices.push_back(r);
}

void AddVocChoiceSeparator(ChoiceSet& set, bool phrase) {
    VocChoiceRec r;
    r.Text = phrase ? QString(39, u'=') : QString(78, u'-');
    r.Phrase = phrase;
    set.VocChoices.push_back(r);
}

QStringList HalfLines(const QString& t, qsizetype& firstPhraseLine) {
    QStringList lines;
    const qsizetype phr = t.indexOf(QLatin1String("<phr>"));
    const qsizetype phraseStart = phr < 0 ? t.size() : phr;
    firstPhraseLine = -1;
    for (qsizetype from = 0;;) {
        const qsizetype a = t.indexOf(QLatin1String("<lin"), from);
        if (a < 0) break;
        const qsizetype b = t.indexOf(QLatin1String("</lin>"), a);
        if (b < 0) break;
        if (a > phraseStart && firstPhraseLine < 0) firstPhraseLine = lines.size();
        lines << t.mid(a, b + 6 - a);
        from = a + 1;
    }
    if (firstPhraseLine < 0) firstPhraseLine = lines.size();
    return lines;
}

namespace {

// The content of a line: behind its opening tag, before "</lin>".
QString LineContent(const QString& line) {
    const qsizetype gt = line.indexOf(u'>');
    return line.mid(gt + 1, line.size() - 6 - gt - 1);
}

}  // namespace

void MakeChoiceVoc(ChoiceSet& set, const QString shownTexts[2], const int16_t charsets[2], const StyleSource& styles) {
    set.VocChoices.clear();
    QStringList words[2], phrases[2];
    for (int p = 0; p < 2; ++p) {
        int32_t start = 1;
        QString t = GetTagContent(start, shownTexts[p], QStringLiteral("<ent>"), QStringLiteral("</ent>"));
        t = RemoveEnclosed(t, QStringLiteral("<sep>"), QStringLiteral("</sep>"));
        t = RemoveGapTags(RemoveMedParts(RemoveAddTags(t)));
        t.remove(QStringLiteral("<srt>"));
        qsizetype firstPhrase = 0;
        const QStringList lines = HalfLines(t, firstPhrase);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QLatin1String("<lin.c>"))) continue;  // a comment line
            (i < firstPhrase ? words[p] : phrases[p]) << LineContent(lines[i]);
        }
    }
    for (int p = 0; p < 2; ++p) {
        for (qsizetype k = 0; k < words[p].size(); ++k) {
            QString cur[2];
            cur[p] = words[p][k];
            AddVocChoice(set, int16_t(p + 1), false, int32_t(k + 1), cur, charsets, styles);
        }
        if (p == 0) AddVocChoiceSeparator(set, false);
    }
    const qsizetype pairs = std::max(phrases[0].size(), phrases[1].size());
    if (pairs > 0) AddVocChoiceSeparator(set, true);
    for (qsizetype k = 0; k < pairs; ++k) {
        const QString cur[2] = {phrases[0].value(k), phrases[1].value(k)};
        AddVocChoice(set, 3, true, int32_t(k + 1), cur, charsets, styles);
    }
    set.GroupCount = 0;
}
