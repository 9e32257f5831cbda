#include "SpeechBuild.h"

#include "platform/Win1252.h"

#include <algorithm>
#include <set>

namespace {

void PutLongBE(QByteArray& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    out += char((u >> 24) & 0xFF);
    out += char((u >> 16) & 0xFF);
    out += char((u >> 8) & 0xFF);
    out += char(u & 0xFF);
}

// One byte per character, the Windows-1252 code of each.
QByteArray Bytes(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out += char(Asc(c) & 0xFF);
    return out;
}

}  // namespace

bool WavListBytes(std::vector<WavListRecord> records, QByteArray& out, QString& error) {
    std::stable_sort(records.begin(), records.end(), [](const WavListRecord& a, const WavListRecord& b) {
        if (const int c = QString::compare(a.Text, b.Text, Qt::CaseInsensitive)) return c < 0;
        if (const int c = QString::compare(a.Text, b.Text, Qt::CaseSensitive)) return c < 0;
        if (a.Lang != b.Lang) return a.Lang < b.Lang;
        return a.Name < b.Name;
    });
    std::set<QString> codes;
    for (const WavListRecord& r : records) codes.insert(r.Lang);
    QString head;
    for (const QString& c : codes) head += c + "/";

    std::vector<QByteArray> texts;
    texts.push_back(Bytes(head));
    for (const WavListRecord& r : records) texts.push_back(Bytes(r.Lang + QChar(0) + r.Name + QChar(0) + r.Text));
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].isEmpty() || texts[i].size() > 1024) {
            error = QStringLiteral("WavList.dat: record %1 has %2 bytes (1 to 1024)").arg(i).arg(texts[i].size());
            return false;
        }

    const int32_t n = int32_t(records.size());
    const int32_t table = 29;                  // right behind the head
    const int32_t base = table + 4 * (n + 2);  // the texts behind the offsets of records 0 .. N + 1
    int32_t length = 0;
    for (const QByteArray& t : texts) length += int32_t(t.size());
    out.clear();
    PutLongBE(out, 1);
    PutLongBE(out, 0);
    PutLongBE(out, n);
    PutLongBE(out, table);
    PutLongBE(out, 0);
    PutLongBE(out, base);
    PutLongBE(out, base + length);
    int32_t offset = 0;
    for (const QByteArray& t : texts) {
        PutLongBE(out, offset);
        offset += int32_t(t.size());
    }
    PutLongBE(out, offset);
    for (const QByteArray& t : texts) out += t;
    return true;
}
