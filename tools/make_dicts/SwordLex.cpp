#include "SwordLex.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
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

bool ParseEntry(const QString& text, bool greek, LexEntry& e) {
    static const QRegularExpression orth(QStringLiteral("<orth>(.*?)</orth>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression def(QStringLiteral("<def>(.*?)</def>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression orig(QStringLiteral("<orig>.*?</orig>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression super(QStringLiteral("<hi rend=\"super\">.*?</hi>"));
    static const QRegularExpression italic(QStringLiteral("<hi rend=\"italic\">(.*?)</hi>"));
    const QRegularExpressionMatch o = orth.match(text), d = def.match(text);
    if (!o.hasMatch() || !d.hasMatch()) return false;
    QString lemma = o.captured(1);
    lemma.remove(super);
    e.Lemma = Plain(lemma);
    QString body = d.captured(1);
    if (greek) {
        body.remove(orig);
        const QString plain = Plain(body);
        const qsizetype dash = plain.indexOf(QLatin1String(":--"));
        if (dash < 0) return false;
        e.Info = Cut(plain.left(dash).trimmed(), 120);
        e.Gloss = plain.mid(dash + 3).trimmed();
    } else {
        const QRegularExpressionMatch it = italic.match(body);
        e.Gloss = it.hasMatch() ? Plain(it.captured(1)) : QString();
        const qsizetype dash = body.lastIndexOf(QLatin1String(": -"));
        e.Info = dash >= 0 ? Cut(Plain(body.mid(dash + 3)), 120) : QString();
        if (e.Gloss.isEmpty()) e.Gloss = e.Info;
    }
    while (e.Gloss.endsWith(QLatin1Char('.'))) e.Gloss.chop(1);
    e.Gloss = Cut(e.Gloss.trimmed(), 80);
    return !e.Lemma.isEmpty() && !e.Gloss.isEmpty();
}

}  // namespace

bool ReadSwordLexicon(const QString& folder, bool greek, std::vector<LexEntry>& out, QString& error) {
    QByteArray idx, dat, zdx, zdt;
    if (!ReadAll(folder + "/dict.idx", idx) || !ReadAll(folder + "/dict.dat", dat) ||
        !ReadAll(folder + "/dict.zdx", zdx) || !ReadAll(folder + "/dict.zdt", zdt)) {
        error = folder + ": cannot read the module";
        return false;
    }
    std::vector<QByteArray> blocks(size_t(zdx.size() / 8));
    for (qint64 i = 0; i < idx.size() / 8; ++i) {
        quint32 off, size, block, entry;
        if (!Pair(idx, i * 8, off, size) || qint64(off) + size > dat.size()) continue;
        const QByteArray rec = dat.mid(off, size);
        const qsizetype nl = rec.indexOf('\n');
        if (nl < 0 || !Pair(rec, nl + 1, block, entry) || block >= blocks.size()) continue;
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
        if (b.size() < 4 || entry >= qFromLittleEndian<quint32>(b.constData()) || !Pair(b, 4 + qint64(entry) * 8, eo, es) ||
            qint64(eo) + es > b.size())
            continue;
        LexEntry e;
        if (ParseEntry(QString::fromUtf8(b.mid(eo, es)), greek, e)) out.push_back(e);
    }
    return true;
}
