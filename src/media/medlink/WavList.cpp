#include "media/medlink/WavList.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
constexpr int32_t kMaxRecord = 1024;
// The largest list read: far above a list of millions of recordings, and what is
// read is held in memory for the searches.
constexpr qint64 kMaxWavListSize = kMaxSettingsFileSize * 4;

// A big-endian value of four bytes; -1 when the bytes are missing or the value does
// not fit a Long (a damaged list never raises, it reads as out of bounds).
int64_t Be(const QByteArray& bytes, int64_t at) {
    if (at < 0 || at + 4 > bytes.size()) return -1;
    int64_t r = 0;
    for (int64_t i = 0; i < 4; ++i) r = r * 256 + uchar(bytes[qsizetype(at + i)]);
    return r > INT32_MAX ? -1 : r;
}

bool SameBytes(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0);
}

// IsSafeWavName on the bytes of a record (such a name is plain ASCII).
bool IsSafeWavBytes(QByteArrayView name) {
    if (name.isEmpty() || name.size() > 200) return false;
    for (const char c : name) {
        const uchar u = uchar(c);
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '-' || u == '_'))
            return false;
    }
    return true;
}
}  // namespace

bool WavList::Load(const QString& path) {
    *this = WavList{};
    QByteArray bytes;
    if (!ReadPlainFile(ToFsPath(path), kMaxWavListSize, bytes)) return false;
    const int64_t size = bytes.size();
    if (size < 28) return false;
    const int64_t n = Be(bytes, 8), t = Be(bytes, 12), b = Be(bytes, 20), x = Be(bytes, 24);
    if (n <= 0 || t < 1 || b < 1 || x < b) return false;
    // The offset table holds records 0 .. n and the end of the last: a count the
    // file cannot hold is a damaged list.
    if (t - 1 + 4 * (n + 2) > size) return false;
    bytes_ = std::move(bytes);
    n_ = int32_t(n);
    recs_.assign(size_t(n) + 1, RecPlace{});
    for (int64_t i = 0; i <= n; ++i) {
        const int64_t off = Be(bytes_, t - 1 + 4 * i), offNext = Be(bytes_, t - 1 + 4 * (i + 1));
        if (off < 0 || offNext < 0) continue;
        const int64_t start = b + off, length = offNext - off;
        if (start >= x || start + length > x || length < 1 || length > kMaxRecord || start - 1 + length > size)
            continue;
        RecPlace& r = recs_[size_t(i)];
        r.start = uint32_t(start - 1);
        r.length = uint16_t(length);
        if (i == 0) continue;
        const char* p = bytes_.constData() + r.start;
        const auto* z1 = static_cast<const char*>(std::memchr(p, 0, size_t(length)));
        if (!z1) continue;  // all text, no language: never offered
        const auto* z2 = static_cast<const char*>(std::memchr(z1 + 1, 0, size_t(p + length - z1 - 1)));
        r.textAt = uint16_t((z2 ? z2 : z1) + 1 - p);
        if (!z2) continue;  // no file name: never offered
        const QByteArrayView lang(p, z1 - p), file(z1 + 1, z2 - z1 - 1);
        if (!IsSafeWavBytes(lang) || !IsSafeWavBytes(file)) continue;
        // Looked up over the list's own bytes; a code is copied only when it is new.
        auto at = langIndex_.constFind(QByteArray::fromRawData(lang.data(), lang.size()));
        if (at == langIndex_.constEnd()) {
            const QByteArray code = lang.toByteArray();
            at = langIndex_.insert(code, int32_t(langs_.size()));
            langs_ << code;
        }
        r.lang = at.value();
        r.sentence = IsSentenceRecording(QString::fromLatin1(file));
    }
    loaded_ = true;
    const QString rec0 = Read(0).lang;
    for (const QString& code : rec0.split('/', Qt::SkipEmptyParts)) codes_ << code;
    return true;
}

QByteArrayView WavList::TextBytes(int32_t n) const {
    if (!loaded_ || n < 1 || n > n_) return {};
    const RecPlace& r = recs_[size_t(n)];
    return QByteArrayView(bytes_.constData() + r.start + r.textAt, r.length - r.textAt);
}

QString WavList::Text(int32_t n) const {
    const QByteArrayView v = TextBytes(n);
    return DecodeCp1252(v.data(), v.size());
}

WavListRec WavList::Read(int32_t n) const {
    WavListRec rec;
    if (!loaded_ || n < 0 || n > n_) return rec;
    const RecPlace& r = recs_[size_t(n)];
    if (r.length == 0) return rec;
    QString all = DecodeCp1252(bytes_.constData() + r.start, r.length);
    if (n == 0) {
        rec.lang = all;
        return rec;
    }
    const qsizetype z1 = all.indexOf(QChar(0));
    if (z1 < 0) {
        rec.text = all;
        return rec;
    }
    rec.lang = all.left(z1);
    all = all.mid(z1 + 1);
    const qsizetype z2 = all.indexOf(QChar(0));
    if (z2 < 0) {
        rec.text = all;
        return rec;
    }
    rec.file = all.left(z2);
    rec.text = all.mid(z2 + 1);
    return rec;
}

WavFindResult WavList::Find(const QString& text, const std::set<QString>& checkedLangs, bool words,
                            bool sentences) const {
    WavFindResult res;
    if (!loaded_) return res;
    QString t = text;
    int skip = 1;
    if (t.endsWith(']')) {
        const qsizetype open = t.lastIndexOf(QStringLiteral(" ["));
        if (open >= 0) {
            const double v = std::nearbyint(LeadingNumber(t.mid(open + 2, t.size() - open - 3)));
            if (v > 0) {
                skip = int(std::min(v, 1e6));
                t = t.left(open);
            }
        }
    }
    if (t.isEmpty() || checkedLangs.empty() || (!words && !sentences)) return res;
    std::vector<char> wanted(size_t(langs_.size()), 0);
    for (const QString& code : checkedLangs) {
        const auto at = langIndex_.constFind(code.toLatin1());
        if (at != langIndex_.constEnd()) wanted[size_t(at.value())] = 1;
    }
    // The searched text as the list stores it; a character the list cannot hold
    // matches no record exactly.
    const bool storable = std::all_of(t.cbegin(), t.cend(), HasCode1252);
    const QByteArray tBytes = storable ? EncodeCp1252(t) : QByteArray();

    int64_t lo = 0, hi = int64_t(n_) + 1;
    int32_t mid = 0;
    bool found = false;
    for (;;) {
        mid = int32_t(std::nearbyint(double(lo + hi) / 2.0));
        const int cmp = t.compare(Text(mid), Qt::CaseInsensitive);
        if (cmp == 0) {
            found = true;
            break;
        }
        if (cmp > 0) lo = mid;
        else hi = mid;
        if (lo + 2 > hi) break;
    }
    if (found && storable)
        while (mid > 1 && SameBytes(TextBytes(mid - 1), tBytes)) --mid;

    QByteArrayView prev;
    int counter = 0;
    for (int32_t i = std::max(mid, 1); i <= n_ && res.rows.size() < 12; ++i) {
        const RecPlace& r = recs_[size_t(i)];
        // A code or file name that may not name a folder or file is never offered.
        if (r.lang < 0 || !wanted[size_t(r.lang)]) continue;
        if (!((words && !r.sentence) || (sentences && r.sentence))) continue;
        const QByteArrayView recText = TextBytes(i);
        counter = SameBytes(recText, prev) ? counter + 1 : 1;
        prev = recText;
        if (skip > 1) {
            --skip;
            continue;
        }
        if (storable && res.foundFile.isEmpty() && SameBytes(recText, tBytes)) {
            res.foundFile = Read(i).file + QStringLiteral(".wav");
            res.foundLang = QString::fromLatin1(langs_[r.lang]);
        }
        const QString shown = DecodeCp1252(recText.data(), recText.size());
        res.rows << (counter < 2 ? shown : shown + " [" + QString::number(counter) + "]");
    }
    return res;
}

bool IsSentenceRecording(const QString& file) {
    if (file.size() < 3) return false;
    const QString end = file.right(3);
    if (end[0] != '-') return false;
    bool ok = false;
    const int n = end.mid(1).toInt(&ok);
    return ok && end[1].isDigit() && ((n >= 21 && n <= 28) || (n >= 30 && n <= 40));
}

bool IsSafeWavName(const QString& name) {
    if (name.isEmpty() || name.size() > 200) return false;
    for (QChar c : name)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_'))) return false;
    return true;
}

QString WavLangCaption(const QString& code) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"de", "Deutsch"},  {"en", "Englisch"},  {"fr", "Französisch"}, {"it", "Italienisch"}, {"sp", "Spanisch"},
        {"tr", "Türkisch"}, {"he", "Hebräisch"}, {"gr", "Griechisch"},  {"la", "Latein"}};
    const QString lower = code.toLower();
    for (const auto& [c, name] : kNames)
        if (lower == QLatin1String(c)) return LocBuiltinName(QString::fromUtf8(name), 4);
    return code;
}

WavLangState ParseWavFindLang(const QString& option, const QString& code) {
    WavLangState st;
    const QString key = "$" + code + "$";
    const qsizetype at = option.indexOf(key);
    if (at < 0) return st;
    st.known = true;
    const qsizetype flag = at + key.size();
    st.checked = flag < option.size() && option[flag] == '1';
    const qsizetype zero = option.indexOf(QChar(0), flag + 1);
    if (zero >= 0) st.folder = option.mid(flag + 1, zero - flag - 1);
    return st;
}

QString MakeWavFindLangs(const QStringList& codes, const QList<bool>& checked, const QStringList& folders) {
    QString out;
    for (qsizetype k = 0; k < codes.size(); ++k)
        out += "$" + codes[k] + "$" + (k < checked.size() && checked[k] ? "1" : "0") +
               (k < folders.size() ? folders[k] : QString()) + QChar(0);
    return out;
}
