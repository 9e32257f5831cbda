#include "dict/DictBrowse.h"

#include "dict/DictEntities.h"
#include "dict/DictLongEntry.h"
#include "dict/EntryKeys.h"
#include "dict/EntryPrepare.h"
#include "platform/RegularFile.h"

#include <algorithm>

namespace {

constexpr int32_t kReadSize = 128;

// The row of the entry between start and end (indices into text, end at the entry
// end tag); false when it has no headword.
bool RowOf(const QString& text, qsizetype start, qsizetype end, int32_t base, int16_t kind, const DictEntryTags& tags,
           DictBrowseRow& row) {
    const qsizetype lemma = text.indexOf(tags.LemmaStart, start);
    if (lemma < 0 || lemma >= end) return false;
    const qsizetype gt = text.indexOf(QLatin1Char('>'), lemma);
    if (gt < 0 || gt >= end) return false;
    const qsizetype close = text.indexOf(tags.LemmaEnd, gt);
    if (close < 0 || close > end) return false;
    const QString content = text.mid(gt + 1, close - gt - 1);
    const QString head = kind == 0 ? SgmlHeadword(content) : LfgHeadword(content);
    if (head.isEmpty()) return false;
    row.Headword = head;
    row.EntryText = PrepareEntryText(text.mid(start, end - start));
    row.Position = base + int32_t(start);
    return true;
}

}  // namespace

QString DictBrowseDisplay(const QString& headword) {
    QString s = headword;
    s.replace(QChar(0x153), QLatin1String("oe"));
    s.replace(QChar(0x152), QLatin1String("Oe"));
    s.remove(QLatin1Char('\''));
    s.remove(QChar(0xB7));
    s.remove(QChar(0xB0));
    return s;
}

std::vector<DictBrowseRow> DictBrowseRows(const QString& path, int16_t kind, int32_t position, int n) {
    std::vector<DictBrowseRow> rows(size_t(std::max(n, 0)));
    if (n <= 0 || position < 1) return rows;
    qint64 size = 0;
    const int fd = OpenRegularFile(path, INT32_MAX - 1, nullptr, &size);
    if (fd < 0) return {};
    const FdCloser closer{fd};
    const int32_t length = int32_t(size);
    const DictEntryTags tags = DictTagsOf(kind);
    const int middle = (n + 1) / 2;  // 1-based

    // Forward: the window starts at the entry's position and moves past each row.
    QString text = ReadDictText(fd, length, position, kReadSize);
    int32_t base = position;
    int32_t next = position + int32_t(text.size());
    for (int r = middle; r <= n; ++r) {
        qsizetype start = text.indexOf(tags.EntryStart);
        qsizetype end = start < 0 ? -1 : text.indexOf(tags.EntryEnd, start);
        while (end < 0 && next <= length && text.size() - std::max<qsizetype>(start, 0) < kDictMaxEntryBytes) {
            const QString more = ReadDictText(fd, length, next, kReadSize);
            if (more.isEmpty()) break;
            text += more;
            next += int32_t(more.size());
            if (start < 0) start = text.indexOf(tags.EntryStart);
            end = start < 0 ? -1 : text.indexOf(tags.EntryEnd, start);
        }
        if (end < 0 && start >= 0 && next <= length) {
            // An entry too long to read whole: its row shows it cut, the next row
            // follows its end tag.
            const int32_t endAt = FindDictTag(fd, length, next - int32_t(tags.EntryEnd.size()), tags.EntryEnd);
            if (endAt <= 0) break;
            const QString cut = CutLongEntry(text.mid(start), tags.EntryEnd);
            if (!RowOf(cut, 0, cut.size() - tags.EntryEnd.size(), base + int32_t(start), kind, tags,
                       rows[size_t(r - 1)]))
                break;
            base = endAt;
            text = ReadDictText(fd, length, base, kReadSize);
            next = base + int32_t(text.size());
            continue;
        }
        if (end < 0 || !RowOf(text, start, end, base, kind, tags, rows[size_t(r - 1)])) break;
        text = text.mid(end);
        base += int32_t(end);
    }

    // Backward: the window ends before the entry's position and loses each row's entry.
    text.clear();
    base = position;  // file position of text's first character
    for (int r = middle - 1; r >= 1; --r) {
        qsizetype end = text.lastIndexOf(tags.EntryEnd);
        qsizetype start = end < 0 ? -1 : text.lastIndexOf(tags.EntryStart, end);
        while (start < 0 && base > 1 && (end < 0 ? text.size() : end) < kDictMaxEntryBytes) {
            const int32_t from = std::max(1, base - kReadSize);
            text.prepend(ReadDictText(fd, length, from, base - from));
            base = from;
            end = text.lastIndexOf(tags.EntryEnd);
            start = end < 0 ? -1 : text.lastIndexOf(tags.EntryStart, end);
        }
        if (start < 0 && end >= 0 && base > 1) {
            // An entry too long to read whole: its start tag is looked for further
            // back and the row shows the entry cut.
            const int32_t startAt =
                FindDictTagBefore(fd, length, base + int32_t(tags.EntryStart.size()) - 1, tags.EntryStart);
            if (startAt <= 0) break;
            const QString cut = CutLongEntry(ReadDictText(fd, length, startAt, kDictMaxEntryBytes), tags.EntryEnd);
            if (!RowOf(cut, 0, cut.size() - tags.EntryEnd.size(), startAt, kind, tags, rows[size_t(r - 1)])) break;
            text.clear();
            base = startAt;
            continue;
        }
        if (start < 0 || !RowOf(text, start, end, base, kind, tags, rows[size_t(r - 1)])) break;
        text.truncate(start);
    }
    return rows;
}
