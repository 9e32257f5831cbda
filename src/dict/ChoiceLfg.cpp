#include "dict/ChoiceLfg.h"

#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "dict/ChoiceMarkup.h"
#include "dict/DictEntities.h"

#include <QSet>

namespace {

// The multi-word groups: a cross reference list in front of the group becomes one
// "<MWLF>" element.
void RewriteMultiWordGroups(QString& e) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = e.indexOf(QLatin1String("<MWG>"), from);
        if (open < 0) return;
        const qsizetype start = open + 5;
        const qsizetype close = e.indexOf(QLatin1String("</MWG>"), start);
        if (close < 0) return;
        const QString m = e.mid(start, close + 6 - start);
        const qsizetype sg = m.indexOf(QLatin1String("<SG>"));
        QString part = sg < 0 ? m : m.left(sg);
        const QString s = sg < 0 ? QString() : m.mid(sg);
        const qsizetype rr = part.indexOf(QLatin1String("<RR>"));
        if (part.contains(QLatin1String("<LFREF>")) && rr >= 0) {
            part = part.mid(rr);
            QString list = part;
            list.replace(QStringLiteral("</RR><RR>"), QStringLiteral("; "));
            list.remove(QStringLiteral("<RR>"));
            list.remove(QStringLiteral("</RR>"));
            const QString lf = QStringLiteral("<MWLF>") + list + QStringLiteral("</MWLF>");
            part = part.contains(QLatin1String("</RR><RR>")) ? lf + part : lf;
        }
        const QString group = part + s;
        e.replace(start, close + 6 - start, group);
        from = start + group.size();
    }
}

// Runs of adjacent label elements get one pair of parentheses.
void BracketLabelRuns(QString& e) {
    static const QSet<QString> kinds = {"NOTE", "DOM", "GEO", "ETYM", "ABBR", "CONT"};
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lt = e.indexOf(u'<', pos);
        if (lt < 0) return;
        const qsizetype gt = e.indexOf(u'>', lt);
        if (gt < 0) return;
        const QString name = e.mid(lt + 1, gt - lt - 1);
        if (!kinds.contains(name)) {
            pos = gt + 1;
            continue;
        }
        const qsizetype runStart = gt + 1;
        qsizetype lastClose = e.indexOf(QStringLiteral("</") + name + u'>', runStart);
        if (lastClose < 0) return;
        qsizetype after = lastClose + name.size() + 3;
        for (;;) {
            // A further element of a label kind directly after the closing tag joins the run.
            if (after >= e.size() || e[after] != u'<') break;
            const qsizetype g = e.indexOf(u'>', after);
            if (g < 0) break;
            const QString next = e.mid(after + 1, g - after - 1);
            if (!kinds.contains(next)) break;
            const qsizetype c = e.indexOf(QStringLiteral("</") + next + u'>', g + 1);
            if (c < 0) {
                e.insert(runStart, u'(');
                return;
            }
            lastClose = c;
            after = c + next.size() + 3;
        }
        e.insert(lastClose, u')');
        e.insert(runStart, u'(');
        pos = after + 2;
    }
}

// The items of one side, cut at "[,]" and "[;]"; each cut's character is the
// separator of the item after it.
void SplitSide(const QString& side, QStringList& items, QStringList& seps) {
    QString cur, sep;
    qsizetype i = 0;
    while (i < side.size()) {
        if (side[i] == u'[' && i + 2 < side.size() && side[i + 2] == u']' &&
            (side[i + 1] == u',' || side[i + 1] == u';')) {
            items << cur;
            seps << sep;
            sep = side[i + 1];
            cur.clear();
            i += 3;
        } else {
            cur += side[i++];
        }
    }
    items << cur;
    seps << sep;
}

void CutSides(const QString& part, QString& side1, QString& side2) {
    const qsizetype bar = part.indexOf(QLatin1String("[|]"));
    side1 = bar < 0 ? part : part.left(bar);
    side2 = bar < 0 ? QString() : part.mid(bar + 3);
}

}  // namespace

void MakeChoiceLfg(ChoiceSet& set, QString& e) {
    // The form group: cross references of the headword are kept only as text.
    const qsizetype fg = e.indexOf(QLatin1String("</FG>"));
    if (fg >= 0) {
        QString h = e.left(fg + 5);
        if (!h.contains(QLatin1String("<LFT>"))) {
            h = RemoveEnclosed(h, QStringLiteral("<RR>"), QStringLiteral("</RR>"));
        } else {
            h = RemoveEnclosed(h, QStringLiteral("<LFT>"), QStringLiteral("</LFT>"));
            h.replace(QStringLiteral("</RR><RR>"), QStringLiteral("[,]"));
            h.replace(QStringLiteral("<RR>"), QStringLiteral("<ST>"));
            h.replace(QStringLiteral("</RR>"), QStringLiteral("</ST>"));
        }
        e = h + e.mid(fg + 5);
    }
    RewriteMultiWordGroups(e);
    BracketLabelRuns(e);
    static const std::pair<const char*, const char*> kMarkers[] = {
        {"<SG>", "[|]<SG>"},
        {"</DOM><DOM>", ",</DOM><DOM>"},
        {"</TR><TR>", "</TR>[,]<TR>"},
        {"</GR><GR>", ",</GR><GR>"},
        {"<TRSUB>", "[;]<TRSUB>"},
        {"</SG><MWG>", "</SG>[phr]<MWG>"},
        {"</MWG><MWG>", "</MWG>[phr]<MWG>"},
        {"</FG><MWG>", "</FG>[phr]<MWG>"},
        {"</REFSNO><REFSNO>", "</REFSNO>,<REFSNO>"},
    };
    for (const auto& [a, b] : kMarkers) ReplaceAll(e, QString::fromLatin1(a), QString::fromLatin1(b));
    for (int n = 1; n <= 101; ++n) {
        const QString s = QStringLiteral("<S id=%1>").arg(n);
        if (!e.contains(s)) break;
        if (n >= 2) ReplaceAll(e, s, QStringLiteral("[;]") + s);
    }
    for (const char* tag : {"<ST>", "<ANTE>", "<WORD>", "<BIT>", "<NOTE>", "<GEO>", "<DOM>", "<ETYM>", "<GR>", "<DEF>",
                            "<CONT>", "<MWG>", "<REFSNO>"})
        ReplaceAll(e, QString::fromLatin1(tag), QString::fromLatin1(tag) + u' ');
    ReplaceAll(e, QStringLiteral("<REF>"), QStringLiteral("<REF> s. "));
    for (const char* name : {"FG", "MWLF", "SG", "MWG"}) {
        ReplaceAll(e, QStringLiteral("<%1>").arg(QLatin1String(name)),
                   QStringLiteral("{n}<%1>").arg(QLatin1String(name)));
    }
    for (const char* name : {"DOM", "ETYM", "GEO", "GR", "NOTE", "CONT", "ABBR", "DEF"}) {
        ReplaceAll(e, QStringLiteral("<%1>").arg(QLatin1String(name)),
                   QStringLiteral("{k}<%1>").arg(QLatin1String(name)));
    }
    for (const char* name : {"FG", "MWLF", "SG", "MWG", "DOM", "ETYM", "GEO", "GR", "NOTE", "CONT", "ABBR", "DEF"}) {
        ReplaceAll(e, QStringLiteral("</%1>").arg(QLatin1String(name)),
                   QStringLiteral("{-}</%1>").arg(QLatin1String(name)));
    }
    ReplaceAll(e, QStringLiteral("<LFREF>"), QStringLiteral(" ~"));
    ReplaceAll(e, QStringLiteral("<RR>"), QStringLiteral("{RR}"));
    ReplaceAll(e, QStringLiteral("</RR>"), QStringLiteral("{/RR}"));
    e = RemoveEnclosed(e, QStringLiteral("<"), QStringLiteral(">"));
    e = ReplaceEntities(e, false, true);
    {
        qsizetype p = 0;
        while (p < e.size() && e[p] == u'{') {
            const qsizetype close = e.indexOf(u'}', p);
            if (close < 0) break;
            p = close + 1;
        }
        if (p < e.size() && e[p] == u' ') e.remove(p, 1);
    }

    set.HeadList.clear();
    set.ChoiceList.clear();
    set.GroupCount = 0;
    const QStringList parts = e.split(QStringLiteral("[phr]"));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        QString side1, side2;
        CutSides(parts[k], side1, side2);
        if (k == 0) {
            QStringList items, seps;
            SplitSide(side1, items, seps);
            for (const QString& item : items) {
                ChoiceHeadRec h;
                SplitChoiceItem(item, h.Text, h.Markup);
                set.HeadList.push_back(h);
            }
            if (side2.isEmpty()) continue;
            items.clear();
            seps.clear();
            SplitSide(side2, items, seps);
            for (qsizetype i = 0; i < items.size(); ++i) {
                ChoiceRec r;
                r.Sep = seps[i];
                SplitChoiceItem(items[i], r.Trans, r.TransMarkup);
                set.ChoiceList.push_back(r);
            }
        } else {
            for (QString* side : {&side1, &side2}) {
                side->replace(QStringLiteral("[,]"), QStringLiteral(","));
                side->replace(QStringLiteral("[;]"), QStringLiteral(";"));
            }
            ChoiceRec r;
            r.Sep = QStringLiteral("\r\n");
            SplitChoiceItem(side1, r.Phrase, r.PhraseMarkup);
            SplitChoiceItem(side2, r.Trans, r.TransMarkup);
            set.ChoiceList.push_back(r);
        }
    }
}
