#include "SwordLex.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <cstdio>
#include <zlib.h>

namespace {

bool ReadAll(const QString& path, QByteArray& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    return true;
}

// A little-endian pair at byte offset at of data; false when it does not fit.
bool Pair(const QByteArray& data, qint64 at, quint32& a, quint32& b) {
    if (at < 0 || at + 8 > data.size()) return false;
    a = qFromLittleEndian<quint32>(data.constData() + at);
    b = qFromLittleEndian<quint32>(data.constData() + at + 4);
    return true;
}

QString Plain(QString t) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    t.remove(tag);
    t.replace(QLatin1Char('{'), QString()).replace(QLatin1Char('}'), QString());
    t.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    return t.simplified();
}

QString Cut(const QString& t, int max) {
    if (t.size() <= max) return t;
    const qsizetype sp = t.lastIndexOf(QLatin1Char(' '), max);
    return t.left(sp > 0 ? sp : max) + QStringLiteral(" ...");
}

// A place-holder record for a number the source leaves out ("Not Used").
bool IsPlaceholder(const QString& text) {
    return !text.contains(QLatin1String("<orth>")) &&
           Plain(text).compare(QLatin1String("Not Used"), Qt::CaseInsensitive) == 0;
}

// The definition of a Greek entry: from its first <def> to the entry's end. Some
// entries close the definition early, name other forms (Greek words in <orth>
// with their transcription and pronunciation) and open a second <def>; those
// forms are left out, the text around them kept.
QString GreekBody(const QString& text) {
    static const QRegularExpression orig(QStringLiteral("<orig>.*?</orig>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression form(QStringLiteral("<(orth|pron)[^>]*>.*?</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const qsizetype from = text.indexOf(QLatin1String("<def>"));
    qsizetype to = text.lastIndexOf(QLatin1String("</entryFree>"));
    if (to < from) to = text.size();
    QString body = text.mid(from, to - from);
    body.remove(orig);
    body.remove(form);
    return Plain(body);
}

bool ParseEntry(const QString& text, bool greek, LexEntry& e) {
    static const QRegularExpression orth(QStringLiteral("<orth>(.*?)</orth>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression def(QStringLiteral("<def>(.*?)</def>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression super(QStringLiteral("<hi rend=\"super\">.*?</hi>"));
    static const QRegularExpression italic(QStringLiteral("<hi rend=\"italic\">(.*?)</hi>"));
    static const QRegularExpression bold(QStringLiteral("<hi rend=\"bold\">(.*?)</hi>"));
    const QRegularExpressionMatch o = orth.match(text), d = def.match(text);
    if (!o.hasMatch() || !d.hasMatch()) return false;
    QString lemma = o.captured(1);
    lemma.remove(super);
    e.Lemma = Plain(lemma);
    if (greek) {
        // The English words follow "--" (mostly ":--"); without them the whole
        // definition is the gloss.
        const QString plain = GreekBody(text);
        const qsizetype dash = plain.indexOf(QLatin1String("--"));
        if (dash >= 0) {
            QString info = plain.left(dash).trimmed();
            while (info.endsWith(QLatin1Char(':')) || info.endsWith(QLatin1Char(';'))) info.chop(1);
            e.Info = Cut(info.trimmed(), 120);
            e.Gloss = plain.mid(dash + 2).trimmed();
        } else {
            e.Gloss = plain;
        }
    } else {
        // The meaning stands in italics, the words of the translation after ": -"
        // (tags may stand between the colon and the dash, so the plain text is read).
        const QString body = d.captured(1), plain = Plain(body);
        const QRegularExpressionMatch it = italic.match(body);
        e.Gloss = it.hasMatch() ? Plain(it.captured(1)) : QString();
        qsizetype dash = plain.lastIndexOf(QLatin1String(": -"));
        qsizetype skip = 3;
        if (dash < 0) {
            dash = plain.lastIndexOf(QLatin1String(" - "));
            skip = 3;
        }
        e.Info = dash >= 0 ? Cut(plain.mid(dash + skip).trimmed(), 120) : QString();
        if (e.Gloss.isEmpty()) e.Gloss = e.Info;
        if (e.Gloss.isEmpty()) {
            const QRegularExpressionMatch b = bold.match(body);
            e.Gloss = b.hasMatch() ? Plain(b.captured(1)) : plain;
        }
    }
    while (e.Gloss.endsWith(QLatin1Char('.')) || e.Gloss.endsWith(QLatin1Char(':'))) e.Gloss.chop(1);
    e.Gloss = Cut(e.Gloss.trimmed(), 80);
    return !e.Lemma.isEmpty() && !e.Gloss.isEmpty();
}

}  // namespace

bool ReadSwordLexicon(const QString& folder, bool greek, std::vector<LexEntry>& out, int& sourceCount, QString& error) {
    sourceCount = 0;
    QByteArray idx, dat, zdx, zdt;
    if (!ReadAll(folder + "/dict.idx", idx) || !ReadAll(folder + "/dict.dat", dat) ||
        !ReadAll(folder + "/dict.zdx", zdx) || !ReadAll(folder + "/dict.zdt", zdt)) {
        error = folder + ": cannot read the module";
        return false;
    }
    std::vector<QByteArray> blocks(size_t(zdx.size() / 8));
    QSet<QByteArray> keys;
    for (qint64 i = 0; i < idx.size() / 8; ++i) {
        // Every record counts until it shows itself a place-holder: one that cannot
        // be read is missing from what is shipped, and the check says so.
        ++sourceCount;
        quint32 off, size, block, entry;
        if (!Pair(idx, i * 8, off, size) || qint64(off) + size > dat.size()) continue;
        const QByteArray rec = dat.mid(off, size);
        const qsizetype nl = rec.indexOf('\n');
        if (nl < 0 || !Pair(rec, nl + 1, block, entry) || block >= blocks.size()) continue;
        // The Hebrew module lists one number twice, with the same text: one entry.
        const QByteArray key = rec.left(nl).trimmed();
        if (keys.contains(key)) {
            --sourceCount;
            continue;
        }
        keys.insert(key);
        QByteArray& b = blocks[block];
        if (b.isEmpty()) {
            quint32 zo, zs;
            if (!Pair(zdx, qint64(block) * 8, zo, zs) || qint64(zo) + zs > zdt.size()) continue;
            uLongf len = 1 << 22;
            b.resize(qsizetype(len));
            if (uncompress(reinterpret_cast<Bytef*>(b.data()), &len,
                           reinterpret_cast<const Bytef*>(zdt.constData() + zo), zs) != Z_OK) {
                error = folder + ": a damaged block";
                return false;
            }
            b.resize(qsizetype(len));
        }
        quint32 eo, es;
        if (b.size() < 4 || entry >= qFromLittleEndian<quint32>(b.constData()) ||
            !Pair(b, 4 + qint64(entry) * 8, eo, es) || qint64(eo) + es > b.size())
            continue;
        QString text = QString::fromUtf8(b.mid(eo, es));
        while (text.endsWith(QChar(0))) text.chop(1);  // the entries end with a NUL
        if (IsPlaceholder(text)) {
            --sourceCount;
            continue;
        }
        LexEntry e;
        if (ParseEntry(text, greek, e)) out.push_back(e);
        else std::fprintf(stderr, "%s: entry %s has no lemma or gloss\n", qPrintable(folder), key.constData());
    }
    return true;
}
