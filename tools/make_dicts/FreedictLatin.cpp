// The Latin-German dictionary of dictd format: a gzip-compressed article file and
// its index of headword, base-64 offset and length.
#include "DictBuild.h"

#include "dict/EntryKeys.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <zlib.h>

namespace {

bool Gunzip(const QString& path, QByteArray& out) {
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz) return false;
    char buf[1 << 16];
    int n;
    while ((n = gzread(gz, buf, sizeof buf)) > 0) out.append(buf, n);
    const bool ok = n == 0;
    gzclose(gz);
    return ok;
}

qint64 DecodeB64(const QString& s) {
    static const QString kDigits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    qint64 v = 0;
    for (const QChar c : s) {
        const qsizetype d = kDigits.indexOf(c);
        if (d < 0) return -1;
        v = v * 64 + d;
    }
    return v;
}

// "<n, sg, m>" in German: the first place names the word class, later places
// number, gender and case ("n" is a noun first and neuter later).
QString GrammarText(const QString& inner) {
    const QStringList items = inner.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString it = items[i].trimmed();
        const bool first = i == 0 && items.size() > 1;
        if (it == "n") out << (first ? QStringLiteral("Subst.") : QStringLiteral("n"));
        else if (it == "v") out << QStringLiteral("Verb");
        else if (it == "adj") out << QStringLiteral("Adj.");
        else if (it == "adv") out << QStringLiteral("Adv.");
        else if (it == "conj") out << QStringLiteral("Konj.");
        else if (it == "num") out << QStringLiteral("Num.");
        else if (it == "prep") out << QStringLiteral("Präp.");
        else if (it == "pron") out << QStringLiteral("Pron.");
        else if (it == "int") out << QStringLiteral("Interj.");
        else if (it == "sg") out << QStringLiteral("Sg.");
        else if (it == "pl") out << QStringLiteral("Pl.");
        else if (it == "gen") out << QStringLiteral("Gen.");
        else if (it == "dat") out << QStringLiteral("Dat.");
        else if (it == "akk") out << QStringLiteral("Akk.");
        else if (it == "abl") out << QStringLiteral("Abl.");
        else if (it == "mm") out << QStringLiteral("m");
        else out << it;
    }
    return out.join(QStringLiteral(", "));
}

QString GrammarInText(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<([^<>]*)>"));
    QString out = text;
    for (;;) {
        const QRegularExpressionMatch m = tag.match(out);
        if (!m.hasMatch()) return out;
        out.replace(m.capturedStart(), m.capturedLength(), GrammarText(m.captured(1)));
    }
}

LatinArticle ParseArticle(const QString& text) {
    static const QRegularExpression ipa(QStringLiteral("\\s*/[^/]*/"));
    static const QRegularExpression senseNo(QStringLiteral("^\\d+\\.\\s*"));
    LatinArticle a;
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) return a;
    QString head = lines.takeFirst();
    head.remove(ipa);
    head = head.simplified();
    // Headword, then "(forms)", then "<grammar>".
    const qsizetype paren = head.indexOf(QLatin1Char('('));
    const qsizetype lastLt = head.lastIndexOf(QLatin1Char('<'));
    qsizetype wordEnd = head.size();
    if (paren >= 0) wordEnd = paren;
    if (lastLt >= 0 && lastLt < wordEnd) wordEnd = lastLt;
    a.Headword = head.left(wordEnd).trimmed();
    if (paren >= 0) {
        const qsizetype close = head.lastIndexOf(QLatin1Char(')'));
        if (close > paren) a.Forms = GrammarInText(head.mid(paren + 1, close - paren - 1)).simplified();
    }
    if (lastLt >= 0 && lastLt >= wordEnd && head.indexOf(QLatin1Char('>'), lastLt) > 0 &&
        head.lastIndexOf(QLatin1Char(')')) < lastLt)
        a.Grammar = GrammarText(head.mid(lastLt + 1, head.indexOf(QLatin1Char('>'), lastLt) - lastLt - 1));
    for (QString l : lines) {
        l = l.trimmed();
        l.remove(senseNo);
        if (l.isEmpty()) continue;
        QStringList trans;
        for (const QString& t : l.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!t.trimmed().isEmpty()) trans << t.trimmed();
        if (!trans.isEmpty()) a.Senses.push_back(trans);
    }
    return a;
}

}  // namespace

bool ReadFreedictLatin(const QString& dictPath, const QString& indexPath, std::vector<LatinArticle>& out,
                       QString& error) {
    QByteArray dict;
    if (!Gunzip(dictPath, dict)) {
        error = dictPath + ": cannot read (package dict-freedict-lat-deu)";
        return false;
    }
    QFile idx(indexPath);
    if (!idx.open(QIODevice::ReadOnly)) {
        error = indexPath + ": cannot read (package dict-freedict-lat-deu)";
        return false;
    }
    QSet<qint64> seen;
    while (!idx.atEnd()) {
        const QStringList f = QString::fromUtf8(idx.readLine()).trimmed().split(QLatin1Char('\t'));
        if (f.size() < 3 || f[0].startsWith(QLatin1String("00database"))) continue;
        const qint64 off = DecodeB64(f[1]), len = DecodeB64(f[2]);
        if (off < 0 || len <= 0 || off + len > dict.size() || seen.contains(off)) continue;
        seen.insert(off);
        LatinArticle a = ParseArticle(QString::fromUtf8(dict.mid(off, len)));
        if (!a.Headword.isEmpty() && !a.Senses.empty()) out.push_back(std::move(a));
    }
    return true;
}

std::vector<BuiltEntry> LatinLfgEntries(const std::vector<LatinArticle>& articles) {
    std::vector<BuiltEntry> out;
    int id = 0;
    for (const LatinArticle& a : articles) {
        QString fg = QStringLiteral("<LF><WORD>") + DictSafeText(a.Headword, false) + QStringLiteral("</WORD></LF>");
        QString t = QStringLiteral("<DE id=%1><FG>").arg(++id) + fg + QStringLiteral("</FG>");
        if (!a.Forms.isEmpty())
            t += QStringLiteral("<NOTE>") + DictSafeText(a.Forms, false) + QStringLiteral("</NOTE>");
        if (!a.Grammar.isEmpty())
            t += QStringLiteral("<GR>") + DictSafeText(a.Grammar, false) + QStringLiteral("</GR>");
        // A blank between the grammar note and the translations, as the dictionary
        // files have it; without it the shown entry runs "m" and "Freund" together.
        if (!a.Forms.isEmpty() || !a.Grammar.isEmpty()) t += QLatin1Char(' ');
        t += QStringLiteral("<SG>");
        for (size_t s = 0; s < a.Senses.size(); ++s) {
            if (a.Senses.size() > 1) t += QStringLiteral("<S id=%1>").arg(s + 1);
            for (const QString& tr : a.Senses[s])
                t += QStringLiteral("<TR>") + DictSafeText(tr, false) + QStringLiteral("</TR>");
        }
        t += QStringLiteral("</SG></DE>");
        BuiltEntry e;
        e.Key = LfgHeadword(fg).toLower();
        e.Text = t;
        if (!e.Key.isEmpty()) out.push_back(std::move(e));
    }
    return out;
}
