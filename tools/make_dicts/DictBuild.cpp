#include "DictBuild.h"

#include "dict/DictEntities.h"
#include "dict/EntryKeys.h"
#include "dict/EntryPrepare.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

void SortEntries(std::vector<BuiltEntry>& entries) {
    std::vector<std::pair<PreparedKey, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(PrepareKey(entries[i].Key, false, false), i);
    // Keys equal but for "ß"/"ss" and the like, both changed by the cleaning, say of
    // each other that they sort first: they count as equal, so the order is strict.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        if (a.first.Folded == b.first.Folded) return a.first.Folded == a.first.Raw && b.first.Folded != b.first.Raw;
        return ComparePrepared(a.first, b.first) > 0;
    });
    std::vector<BuiltEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& k : keys) sorted.push_back(std::move(entries[k.second]));
    entries = std::move(sorted);
}

bool WriteDictFile(const QString& path, const std::vector<BuiltEntry>& entries, QString& error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = path + ": cannot write";
        return false;
    }
    QByteArray buf;
    for (const BuiltEntry& e : entries) {
        for (const QChar c : e.Text) {
            if (!HasCode1252(c)) {
                error = path + ": no Windows-1252 code for U+" + QString::number(c.unicode(), 16) + " in " + e.Text;
                return false;
            }
        }
        buf += EncodeCp1252(e.Text);
        buf += "\r\n";
        if (buf.size() > (1 << 20)) {
            f.write(buf);
            buf.clear();
        }
    }
    f.write(buf);
    if (!f.commit()) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

bool CheckDictFile(const QString& path, int kind, int& count, QString& error) {
    count = 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + ": missing";
        return false;
    }
    const QByteArray bytes = f.readAll();
    // The five codes that Windows-1252 leaves unused are no characters of the file.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (b == 129 || b == 141 || b == 143 || b == 144 || b == 157 || (b < 32 && b != 13 && b != 10)) {
            error = path + QStringLiteral(": byte %1 at offset %2 is no character of code page 1252").arg(b).arg(i);
            return false;
        }
    }
    const QString text = DecodeCp1252(bytes);
    const DictEntryTags tags = DictTagsOf(int16_t(kind));
    PreparedKey previous;
    bool first = true;
    qsizetype at = 0;
    for (;;) {
        const qsizetype s = text.indexOf(tags.EntryStart, at);
        if (s < 0) break;
        const qsizetype e = text.indexOf(tags.EntryEnd, s);
        if (e < 0) {
            error = path + ": an entry without its end tag";
            return false;
        }
        // The first headword of the entry, as the search finds it.
        const qsizetype ls = text.indexOf(tags.LemmaStart, s);
        const qsizetype gt = ls < 0 ? -1 : text.indexOf(QLatin1Char('>'), ls);
        const qsizetype le = gt < 0 ? -1 : text.indexOf(tags.LemmaEnd, gt);
        if (ls < 0 || le < 0 || le > e) {
            error = path + ": an entry without a headword at offset " + QString::number(s);
            return false;
        }
        const QString content = text.mid(gt + 1, le - gt - 1);
        const QString head = (kind == 0 ? SgmlHeadword(content) : LfgHeadword(content)).toLower();
        const PreparedKey key = PrepareKey(head, false, false);
        // Keys that differ only in "ß"/"ss" and the like have no order of their own
        // when both are changed by the cleaning; the search finds them by its scan.
        const bool tie = previous.Folded == key.Folded && previous.Folded != previous.Raw && key.Folded != key.Raw;
        if (!first && !tie && ComparePrepared(previous, key) < 0) {
            error = path + ": \"" + head + "\" sorts before \"" + previous.Raw + "\"";
            return false;
        }
        previous = key;
        first = false;
        ++count;
        at = e + tags.EntryEnd.size();
    }
    if (count == 0) {
        error = path + ": no entries";
        return false;
    }
    return true;
}

QString DictSafeText(const QString& text, bool sgml) {
    static const std::pair<char16_t, const char*> kNames[] = {
        {u'α', "alpha"}, {u'β', "beta"},  {u'γ', "gamma"}, {u'δ', "delta"}, {u'λ', "lambda"}, {u'μ', "my"},
        {u'π', "pi"},    {u'σ', "sigma"}, {u'ω', "omega"}, {u'Ω', "Omega"}, {u'Δ', "Delta"},  {u'Σ', "Sigma"},
    };
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'&') out += sgml ? QStringLiteral("&amp;amp;") : QStringLiteral("&amp;");
        else if (u == u'<') out += QStringLiteral("&lt;");
        else if (u == u'>') out += QStringLiteral("&gt;");
        else if (u == u'{') out += QLatin1Char('(');
        else if (u == u'}') out += QLatin1Char(')');
        else if (u < 32) out += QLatin1Char(' ');
        else if (u == 0x96 || u == 0x92) out += Chr(u);  // meant as en dash and apostrophe
        else if (HasCode1252(c) && u >= 32) out += c;
        else if (u == u'ī') out += QStringLiteral("&imacr;");
        else {
            QString name = QStringLiteral("?");
            for (const auto& [g, n] : kNames)
                if (g == u) name = QString::fromLatin1(n);
            out += name;
        }
    }
    return out;
}
