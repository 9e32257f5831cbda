#include "media/medlink/WavList.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <unistd.h>

namespace {
constexpr int32_t kMaxRecord = 1024;

// Reads n bytes at a 1-based position of the file, within its real length.
QByteArray ReadAt(const QString& path, int64_t size, int64_t pos1, int64_t n) {
    if (pos1 < 1 || n < 1 || pos1 - 1 + n > size) return {};
    const int fd = OpenRegularFile(ToFsPath(path), kMaxSettingsFileSize * 16);
    if (fd < 0) return {};
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    if (!f.seek(pos1 - 1)) return {};
    return f.read(n);
}

// A big-endian value of four bytes; -1 when the bytes are missing or the value does
// not fit a Long (a damaged list never raises, it reads as out of bounds).
int64_t Be(const QByteArray& bytes, int at) {
    if (at < 0 || at + 4 > bytes.size()) return -1;
    int64_t r = 0;
    for (int i = 0; i < 4; ++i) r = r * 256 + uchar(bytes[at + i]);
    return r > INT32_MAX ? -1 : r;
}
}  // namespace

bool WavList::Load(const QString& path) {
    loaded_ = false;
    codes_.clear();
    path_ = path;
    FileRefusal why = FileRefusal::None;
    qint64 size = 0;
    const int fd = OpenRegularFile(ToFsPath(path), kMaxSettingsFileSize * 16, &why, &size);
    if (fd < 0) return false;
    ::close(fd);
    size_ = size;
    const QByteArray head = ReadAt(path, size_, 1, 28);
    if (head.size() != 28) return false;
    const int64_t n = Be(head, 8), t = Be(head, 12), b = Be(head, 20), x = Be(head, 24);
    if (n <= 0 || t < 1 || b < 1 || x < b) return false;
    // The offset table holds records 0 .. n and the end of the last: a count the
    // file cannot hold is a damaged list.
    if (t - 1 + 4 * (n + 2) > size_) return false;
    n_ = int32_t(n);
    t_ = int32_t(t);
    b_ = int32_t(b);
    x_ = int32_t(x);
    loaded_ = true;
    const QString rec0 = Read(0).lang;
    for (const QString& code : rec0.split('/', Qt::SkipEmptyParts)) codes_ << code;
    return true;
}

WavListRec WavList::Read(int32_t n) const {
    WavListRec rec;
    if (!loaded_ || n < 0 || n > n_) return rec;
    const QByteArray offs = ReadAt(path_, size_, int64_t(t_) + 4 * int64_t(n), 8);
    if (offs.size() != 8) return rec;
    const int64_t start = int64_t(b_) + Be(offs, 0);
    const int64_t next = int64_t(b_) + Be(offs, 4);
    const int64_t length = next - start;
    if (start < b_ || start >= x_ || start + length > x_ || length < 1 || length > kMaxRecord) return rec;
    const QByteArray bytes = ReadAt(path_, size_, start, length);
    if (bytes.size() != length) return rec;
    QString all = DecodeCp1252(bytes);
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

    int64_t lo = 0, hi = int64_t(n_) + 1;
    int32_t mid = 0;
    bool found = false;
    for (;;) {
        mid = int32_t(std::nearbyint(double(lo + hi) / 2.0));
        const int cmp = t.compare(Read(mid).text, Qt::CaseInsensitive);
        if (cmp == 0) {
            found = true;
            break;
        }
        if (cmp > 0) lo = mid;
        else hi = mid;
        if (lo + 2 > hi) break;
    }
    if (found)
        while (mid > 1 && Read(mid - 1).text == t) --mid;

    QString prev;
    int counter = 0;
    for (int32_t i = std::max(mid, 1); i <= n_ && res.rows.size() < 12; ++i) {
        const WavListRec r = Read(i);
        if (r.lang.isEmpty() || !checkedLangs.count(r.lang)) continue;
        // A code or file name that may not name a folder or file is never offered.
        if (!IsSafeWavName(r.lang) || !IsSafeWavName(r.file)) continue;
        const bool sentence = IsSentenceRecording(r.file);
        if (!((words && !sentence) || (sentences && sentence))) continue;
        counter = r.text == prev ? counter + 1 : 1;
        prev = r.text;
        if (skip > 1) {
            --skip;
            continue;
        }
        if (r.text == t && res.foundFile.isEmpty()) {
            res.foundFile = r.file + QStringLiteral(".wav");
            res.foundLang = r.lang;
        }
        res.rows << (counter < 2 ? r.text : r.text + " [" + QString::number(counter) + "]");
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
        {"de", "Deutsch"},     {"en", "Englisch"}, {"fr", "Französisch"}, {"it", "Italienisch"}, {"sp", "Spanisch"},
        {"tr", "Türkisch"},    {"he", "Hebräisch"}, {"gr", "Griechisch"},  {"la", "Latein"}};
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
