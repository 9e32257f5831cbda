#include "dict/ChoiceSgml.h"

#include "core/text/MarkupUtils.h"
#include "dict/ChoiceMarkup.h"
#include "dict/DictEntities.h"
#include "dict/DictFileRules.h"
#include "dict/EntryRtf.h"
#include "platform/Win1252.h"

namespace {

const QString kTrans = QStringLiteral("<trans");

QString Trim(const QString& t) {
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.mid(a, b - a);
}

// The styled text: tags turned into style codes, then every tag removed.
QString Styled(const QString& t) { return RemoveEnclosed(SgmlTagStyles(t), QStringLiteral("<"), QStringLiteral(">")); }

// Entities of a suggestion text; unknown ones are dropped.
QString Entities(const QString& t) { return ReplaceEntities(t, true, false); }

// A suggestion text as shown and its answer markup. The markup is made of the text
// with its entities replaced, so that no character an entity gives escapes the
// markup's escaping.
void TextAndMarkup(QString t, QString& display, QString& markup) {
    t = DropBlankAfterCodes(t);
    t.remove(QStringLiteral("()"));
    display = Entities(t);
    markup = SgmlAnswerMarkup(display);
}

const char* const kLevelMarks[] = {"i", "1", "a"};

// Cuts one sense (slot 3) into suggestions.
void SplitSense(ChoiceSet& set, QString slot, const QString& fileName, int32_t posIndex, int32_t letterGroup,
                int32_t senseNr) {
    QString pending = QStringLiteral(";");
    bool phraseSeen = false;
    do {
        QString part;
        bool drop = false;
        const qsizetype sep = slot.indexOf(QLatin1String("<sep."));
        if (sep < 0) {
            part = slot;
            slot.clear();
        } else {
            part = slot.left(sep);
            const qsizetype close = slot.indexOf(u'>', sep);
            const QString tag = close < 0 ? slot.mid(sep) : slot.mid(sep, close + 1 - sep);
            QString after = close < 0 ? QString() : slot.mid(close + 1);
            if (tag == QLatin1String("<sep.komma>")) {
                set.NextSep = QStringLiteral(", ");
                const qsizetype phr = slot.indexOf(QLatin1String("<phrase.grp"));
                if (phr >= 0 && phr < sep) {
                    // A phrase with several translations: one suggestion up to the next semicolon.
                    const qsizetype semi = slot.indexOf(QLatin1String("<sep.semicolon>"));
                    part = semi < 0 ? slot : slot.left(semi);
                    after = semi < 0 ? QString() : slot.mid(semi + 15);
                    part.replace(QStringLiteral("<sep.komma>"), QStringLiteral(", "));
                    part.remove(QStringLiteral("</phrase.grp>"));
                    part += QStringLiteral("</phrase.grp>");
                    set.NextSep = QStringLiteral("; ");
                }
            } else if (tag == QLatin1String("<sep.colon>")) {
                if (!part.contains(kTrans)) drop = true;  // a lone label before a colon
            } else {
                set.NextSep = QStringLiteral("; ");
            }
            slot = after;
        }
        if (!drop && !Trim(part).isEmpty()) {
            if (part.contains(kTrans)) {
                const qsizetype t = part.indexOf(kTrans);
                part = RemoveEnclosed(part.left(t), QStringLiteral("<paren.grp>"), QStringLiteral("</paren.grp>")) +
                       part.mid(t);
                MoveTransNote(part, fileName);
                part.remove(QStringLiteral("</phrase></phrase.grp><phrase.grp><phrase>"));
                part.remove(QStringLiteral("</phrase><phrase.grp><phrase>"));
                part.replace(QStringLiteral("</phrase>, <phrase.grp><phrase>"), QStringLiteral(", "));
            }
            ChoiceRec rec;
            rec.Sep = pending;
            rec.PosIndex = posIndex;
            rec.LetterGroup = letterGroup;
            rec.SenseNr = senseNr;
            bool keep = true;
            const qsizetype grp = part.indexOf(QLatin1String("<phrase.grp>"));
            if (grp >= 0) {
                phraseSeen = true;
                const qsizetype from = grp + 12;
                const qsizetype grpEnd = part.indexOf(QLatin1String("</phrase.grp>"), from);
                const QString content = grpEnd < 0 ? QString() : part.mid(from, grpEnd - from);
                const qsizetype a = content.indexOf(QLatin1String("<phrase>"));
                const qsizetype b = a < 0 ? -1 : content.indexOf(QLatin1String("</phrase>"), a + 8);
                if (grpEnd < 0 || b < 0) {
                    keep = false;
                } else {
                    TextAndMarkup(Styled(content.mid(a + 8, b - a - 8)), rec.Phrase, rec.PhraseMarkup);
                    part = content.mid(b + 9);
                }
            } else if (phraseSeen) {
                keep = false;  // after a phrase group only phrases belong to the sense
            }
            if (keep) {
                TextAndMarkup(Styled(part), rec.Trans, rec.TransMarkup);
                if (!rec.Trans.isEmpty()) set.ChoiceList.push_back(rec);
            }
        }
        pending = set.NextSep;
    } while (!slot.isEmpty());
}

}  // namespace

QString DropFinalPeriod(const QString& entryText, const QString& fileName) {
    if (!DictRuleOf(fileName).FinalPeriod) return entryText;
    static const QString kEndings[] = {
        "</trans></sense.grp></entry>",
        "</trans></sense.1.grp></entry>",
        "</trans></sense.a.grp></sense.grp></entry>",
        "</trans></phrase.grp></sense.grp></entry>",
        "</trans></phrase.grp></sense.1.grp></entry>",
        "</trans></phrase.grp></sense.a.grp></sense.grp></entry>",
        "</trans></sense.grp>",
        "</trans></sense.1.grp>",
        "</trans></sense.a.grp></sense.grp>",
        "</trans></phrase.grp></sense.grp>",
        "</trans></phrase.grp></sense.1.grp>",
        "</trans></phrase.grp></sense.a.grp></sense.grp>",
    };
    for (const QString& ending : kEndings) {
        if (!entryText.endsWith(ending)) continue;
        const QStringView before = QStringView(entryText).chopped(ending.size());
        if (before.endsWith(u'.') && !before.endsWith(QLatin1String(".."))) {
            QString t = entryText;
            t.remove(t.size() - ending.size() - 1, 1);
            return t;
        }
    }
    return entryText;
}

void MoveTransNote(QString& part, const QString& fileName) {
    const qsizetype trans = part.indexOf(kTrans);
    if (trans < 0) return;
    const qsizetype note = part.indexOf(QLatin1String("<note>"));
    if (note < 0 || note > trans) return;
    const qsizetype close = part.indexOf(QLatin1String("</note>"), note + 6);
    if (close < 0) return;
    const qsizetype again = part.indexOf(QLatin1String("<note>"), close + 7);
    if (again >= 0 && again < trans) {
        // Two notes before the translation: both go, nothing is put back.
        part = RemoveEnclosed(part.left(trans), QStringLiteral("<note>"), QStringLiteral("</note>")) + part.mid(trans);
        return;
    }
    QString n = Trim(part.mid(note + 6, close - note - 6));
    part.remove(note, close + 7 - note);
    if (part.mid(note).startsWith(QLatin1String("<sep.colon>"))) {
        part.remove(note, 11);
        n += u':';
    }
    if (n.endsWith(QLatin1String(": a."))) n = n.left(n.size() - 4) + u':';
    bool colon = false, bracketed = false;
    if (n.endsWith(u':')) {
        n.chop(1);
        colon = true;
    }
    if (n.size() >= 2 && n.startsWith(u'(') && n.endsWith(u')')) {
        n = n.mid(1, n.size() - 2);
        bracketed = true;
    }
    bool back = false;
    switch (DictRuleOf(fileName).Notes) {
        case DictNoteRule::Always: back = true; break;
        case DictNoteRule::NotBracketed: back = !bracketed; break;
        case DictNoteRule::ColonNotBracketed: back = colon && !bracketed; break;
        case DictNoteRule::ColonNote: back = colon; break;
        case DictNoteRule::None: back = n != QLatin1String("od."); break;
    }
    const qsizetype last = part.lastIndexOf(QLatin1String("</trans>"));
    // A part without a closing translation tag has no place for the note: it stays dropped.
    if (back && last >= 0) part.insert(last, QStringLiteral("<note> (") + n + QStringLiteral(")</note>"));
}

void ExtractSgmlChoices(ChoiceSet& set, QString t, const QString& fileName) {
    const qsizetype entry = t.indexOf(QLatin1String("<entry>"));
    if (entry >= 0) t = t.mid(entry + 7);
    const qsizetype entryEnd = t.indexOf(QLatin1String("</entry>"));
    if (entryEnd >= 0) t = t.left(entryEnd);
    for (const auto& [a, b] : {std::pair{"<pron>", "</pron>"}, std::pair{"<flex>", "</flex>"},
                               std::pair{"<ref.grp>", "</ref.grp>"}, std::pair{"<number.hom>", "</number.hom>"}})
        t = RemoveEnclosed(t, QString::fromLatin1(a), QString::fromLatin1(b));
    for (const char* mark : {"&amp;middot;", "&amp;middot2;", "&middot;", "|"}) t.remove(QLatin1String(mark));

    const qsizetype lg = t.indexOf(QLatin1String("<lemma.grp>"));
    const qsizetype lgEnd = lg < 0 ? -1 : t.indexOf(QLatin1String("</lemma.grp>"), lg + 11);
    if (lgEnd < 0) return;
    QString head = t.mid(lg + 11, lgEnd - lg - 11);
    QString slot[4] = {t.mid(lgEnd + 12), {}, {}, {}};

    head = RemoveEnclosed(head, QStringLiteral("<paren.grp>"), QStringLiteral("</paren.grp>"));
    head = RemoveEnclosed(head, QStringLiteral("<note>"), QStringLiteral("</note>"));
    ChoiceHeadRec hr;
    const qsizetype pos = head.indexOf(QLatin1String("<pos>"));
    const qsizetype posEnd = pos < 0 ? -1 : head.indexOf(QLatin1String("</pos>"), pos + 5);
    if (posEnd >= 0) hr.Pos = head.mid(pos + 5, posEnd - pos - 5);
    head.remove(u'`');
    head.remove(u'|');
    head.remove(Chr(183));
    head.replace(QStringLiteral("<sep.komma>"), QStringLiteral(", "));
    head.replace(QStringLiteral("<sep.semicolon>"), QStringLiteral("; "));
    head.replace(QStringLiteral("<sep.colon>"), QStringLiteral(": "));
    hr.Text = Entities(Styled(head));
    hr.Markup = SgmlAnswerMarkup(hr.Text);
    set.HeadList.push_back(hr);

    const qsizetype frame = slot[0].indexOf(QLatin1String("<sense.grp>"));
    if (frame >= 0) slot[0] = slot[0].mid(frame + 11);
    slot[0].remove(QStringLiteral("</sense.grp>"));

    set.GroupLabels.clear();
    set.GroupCount = 0;
    int32_t senseCounter = 0, deepest = 0, start = 1;
    do {
        for (int level = std::max(start, 1); level <= 3; ++level) {
            QString& above = slot[level - 1];
            const QString open =
                QStringLiteral("<sense.") + QLatin1String(kLevelMarks[level - 1]) + QStringLiteral(".grp");
            const QString close =
                QStringLiteral("</sense.") + QLatin1String(kLevelMarks[level - 1]) + QStringLiteral(".grp");
            const qsizetype o = above.indexOf(open);
            if (o < 0) {
                slot[level] = above;
                above.clear();
                continue;
            }
            const qsizetype gt = above.indexOf(u'>', o);
            const qsizetype c = gt < 0 ? -1 : above.indexOf(close, gt + 1);
            const qsizetype cEnd = c < 0 ? -1 : above.indexOf(u'>', c);
            if (cEnd < 0) return;  // a sense group without its end: what was found stays
            slot[level] = above.mid(gt + 1, c - gt - 1);
            deepest = level;
            above = above.mid(cEnd + 1);
        }
        ++senseCounter;
        const int32_t letterGroup = set.GroupCount;
        int32_t posIndex = 0;
        QString& s3 = slot[3];
        const qsizetype p = s3.indexOf(QLatin1String("<pos>"));
        const qsizetype ph = s3.indexOf(QLatin1String("<phrase"));
        const qsizetype tr = s3.indexOf(kTrans);
        const qsizetype pe = p < 0 ? -1 : s3.indexOf(QLatin1String("</pos>"), p + 5);
        if (p >= 0 && (ph < 0 || p < ph) && (tr < 0 || p < tr) && pe >= 0) {
            QString label = s3.mid(p + 5, pe - p - 5);
            const QString boxed = QStringLiteral("</pos><gram> &amp;box;</gram>");
            if (s3.mid(pe, boxed.size()) == boxed) {
                label += QStringLiteral(" reg");
                s3.remove(p, pe + boxed.size() - p);
            } else {
                s3.remove(p, pe + 6 - p);
            }
            set.GroupLabels << RemoveEnclosed(label, QStringLiteral("<"), QStringLiteral(">"));
            posIndex = int32_t(set.GroupLabels.size());
        }
        SplitSense(set, s3, fileName, posIndex, letterGroup, senseCounter);
        if (deepest == 3) ++set.GroupCount;
        s3.clear();
        start = 3;
        while (start > 0 && slot[start - 1].isEmpty()) --start;
    } while (!slot[0].isEmpty() || !slot[1].isEmpty() || !slot[2].isEmpty());
}
