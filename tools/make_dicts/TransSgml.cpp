// The SGML dictionaries from the trans-de-en word list. Each line pairs parts
// ("|") of synonyms (";") in German and English; every synonym of a part becomes a
// headword whose entry lists the other side's synonyms of that part, one sense
// group per line where the headword occurs.
#include "DictBuild.h"

#include "dict/DictEntities.h"

#include <QFile>
#include <QHash>

namespace {

// Splits at the separator outside brackets of any kind.
QStringList SplitOutside(const QString& text, QChar sep) {
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && depth > 0) --depth;
        else if (c == sep && depth == 0) {
            parts << QStringView(text).mid(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    parts << QStringView(text).mid(start).trimmed().toString();
    return parts;
}

// One synonym: the words of the headword (with brackets inside words kept), its
// grammar ("{m}"), domains ("[Br.]") and free-standing notes ("(allein)").
struct Term {
    QString Words, Gram, Dom, Note;
};

Term ParseTerm(const QString& text) {
    Term t;
    QString words;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        const QChar close = c == u'{' ? u'}' : c == u'[' ? u']' : c == u'(' ? u')' : QChar();
        // "(s)" inside a word ("Schaden(s)ersatz") stays with the word.
        const bool standalone = c != u'(' || i == 0 || text[i - 1] == u' ';
        if (!close.isNull() && standalone) {
            const qsizetype end = text.indexOf(close, i + 1);
            if (end > i) {
                const QString inner = text.mid(i + 1, end - i - 1).trimmed();
                QString& into = c == u'{' ? t.Gram : c == u'[' ? t.Dom : t.Note;
                if (!into.isEmpty()) into += QLatin1Char(' ');
                into += c == u'{' ? inner : c + inner + close;
                i = end + 1;
                continue;
            }
        }
        words += c;
        ++i;
    }
    t.Words = words.simplified();
    return t;
}

// The display of a synonym as a translation.
QString TransText(const Term& t) {
    QString s = QStringLiteral("<trans>") + DictSafeText(t.Words, true);
    if (!t.Gram.isEmpty()) s += QStringLiteral(" <gram>") + DictSafeText(t.Gram, true) + QStringLiteral("</gram>");
    if (!t.Note.isEmpty()) s += QStringLiteral(" <note>") + DictSafeText(t.Note, true) + QStringLiteral("</note>");
    if (!t.Dom.isEmpty()) s += QStringLiteral(" <dom>") + DictSafeText(t.Dom, true) + QStringLiteral("</dom>");
    return s + QStringLiteral("</trans>");
}

struct Sense {
    Term Head;
    QStringList Trans;
};

}  // namespace

bool ReadTransList(const QString& path, bool germanFirst, std::vector<BuiltEntry>& out, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + ": cannot read (package trans-de-en)";
        return false;
    }
    QHash<QString, qsizetype> index;  // headword words -> position in heads
    std::vector<std::pair<QString, std::vector<Sense>>> heads;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype sep = line.indexOf(QLatin1String(" :: "));
        if (sep < 0) continue;
        const QString from = germanFirst ? line.left(sep) : line.mid(sep + 4);
        const QString to = germanFirst ? line.mid(sep + 4) : line.left(sep);
        const QStringList fromParts = from.split(QLatin1Char('|')), toParts = to.split(QLatin1Char('|'));
        for (qsizetype p = 0; p < fromParts.size() && p < toParts.size(); ++p) {
            QStringList trans;
            for (const QString& syn : SplitOutside(toParts[p], u';')) {
                const Term t = ParseTerm(syn);
                if (!t.Words.isEmpty()) trans << TransText(t);
            }
            if (trans.isEmpty()) continue;
            for (const QString& syn : SplitOutside(fromParts[p], u';')) {
                const Term head = ParseTerm(syn);
                if (head.Words.isEmpty()) continue;
                auto it = index.find(head.Words);
                if (it == index.end()) {
                    it = index.insert(head.Words, qsizetype(heads.size()));
                    heads.emplace_back(head.Words, std::vector<Sense>());
                }
                heads[size_t(*it)].second.push_back({head, trans});
            }
        }
    }
    out.reserve(out.size() + heads.size());
    for (const auto& [words, senses] : heads) {
        const QString lemma = DictSafeText(words, true);
        BuiltEntry e;
        e.Key = SgmlHeadword(lemma).toLower();
        if (e.Key.isEmpty()) continue;
        // The headword group holds the lemma, as the take-over expects it.
        QString t = QStringLiteral("<entry><lemma.grp><lemma>") + lemma + QStringLiteral("</lemma></lemma.grp>");
        auto senseText = [](const Sense& s) {
            QString r;
            if (!s.Head.Gram.isEmpty())
                r += QStringLiteral(" <gram>") + DictSafeText(s.Head.Gram, true) + QStringLiteral("</gram>");
            if (!s.Head.Note.isEmpty())
                r += QStringLiteral(" <note>") + DictSafeText(s.Head.Note, true) + QStringLiteral("</note>");
            if (!s.Head.Dom.isEmpty())
                r += QStringLiteral(" <dom>") + DictSafeText(s.Head.Dom, true) + QStringLiteral("</dom>");
            r += QLatin1Char(' ') + s.Trans.join(QStringLiteral("<sep.semicolon>"));
            return r;
        };
        if (senses.size() == 1) {
            t += senseText(senses[0]);
        } else {
            for (const Sense& s : senses)
                t += QStringLiteral(" <sense.1.grp>") + senseText(s) + QStringLiteral("</sense.1.grp>");
        }
        e.Text = t + QStringLiteral("</entry>");
        out.push_back(std::move(e));
    }
    return true;
}
