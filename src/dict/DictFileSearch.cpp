#include "dict/DictFileSearch.h"

#include "dict/DictLongEntry.h"
#include "dict/EntryKeys.h"
#include "dict/EntryPrepare.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

namespace {

// (a + b) / 2 with an exact half to the even neighbour.
int32_t HalfToEven(int64_t sum) {
    const int64_t half = sum / 2;
    if (sum % 2 == 0) return int32_t(half);
    return int32_t(half % 2 == 0 ? half : half + 1);
}

// The bytes of the file read last, so that the passes of the linear scan, which
// step through neighbouring entries, read the disk once per block and not once per
// 128 bytes.
constexpr int32_t kDictBlockSize = 4096;
// What the last forward scan for a tag found: no tag begins in [from, at), and one
// begins at at (0: none up to the file's end). The bisection's passes ask again
// from positions nearer the file's start; only the bytes before the last scan are
// read again, so a file without end tags is read whole once, not once per pass.
struct TagScan {
    int32_t from = 0;  // 0: nothing scanned yet
    int32_t at = 0;
};

struct FileBlock {
    int fd = -1;
    int32_t start = 0;  // 1-based position of bytes[0]
    QByteArray bytes;
    TagScan entryStarts, entryEnds;
};

// The 1-based position of the first tag at or after position, as FindDictTag,
// reusing what the last scan for the same tag learned.
int32_t FindTag(FileBlock& f, int32_t length, int32_t position, const QString& tag, TagScan& scan) {
    position = std::max(position, 1);
    if (scan.from > 0 && position >= scan.from && (scan.at == 0 || position <= scan.at)) return scan.at;
    int32_t at = 0;
    if (scan.from > 0 && position < scan.from) {
        // Up to where the last scan began: FindDictTag reads no byte past the length
        // it is given, so a tag that ends there is the last one it can find.
        at = FindDictTag(f.fd, std::min(length, scan.from + int32_t(tag.size()) - 2), position, tag);
        if (at == 0) at = scan.at;
    } else {
        at = FindDictTag(f.fd, length, position, tag);
    }
    scan = {position, at};
    return at;
}

// Reads up to kDictReadSize bytes from the 1-based position; false at a position
// before the file. eof is set when the read reached the file's end.
bool ReadAt(FileBlock& block, int32_t length, int32_t position, QString& out, bool& eof) {
    if (position < 1) return false;
    out.clear();
    eof = true;
    if (position > length) return true;
    const int32_t n = std::min(kDictReadSize, length - position + 1);
    if (position < block.start || position + n > block.start + block.bytes.size()) {
        const int32_t size = std::min(kDictBlockSize, length - position + 1);
        block.bytes.resize(size);
        block.start = position;
        if (!ReadFileRange(block.fd, qint64(position) - 1, size, block.bytes.data())) {
            block.bytes.clear();
            return false;
        }
    }
    out = DecodeCp1252(block.bytes.constData() + (position - block.start), n);
    eof = position + n > length;
    return true;
}

bool ReadEntry(FileBlock& f, DictSearchState& st, int32_t position);

// The pass read kDictMaxEntryBytes without an entry end: an entry that long is read
// no further. Inside one, the pass goes on at the next entry's start tag; an entry
// that starts in the text keeps its first part, cut with a note, and its end lies
// where its end tag is found, so the bisection moves past it. Nothing is read whole.
bool SkipLongEntry(FileBlock& f, DictSearchState& st, int32_t next) {
    if (st.EntryStart == 0) {
        const int32_t at =
            FindTag(f, st.FileLength, next - int32_t(st.Tags.EntryStart.size()), st.Tags.EntryStart, f.entryStarts);
        return at <= 0 || ReadEntry(f, st, at);
    }
    const int32_t end =
        FindTag(f, st.FileLength, next - int32_t(st.Tags.EntryEnd.size()), st.Tags.EntryEnd, f.entryEnds);
    if (end <= 0) return true;  // no end: no complete entry, as at the file's end
    st.Text = st.Text.left(st.EntryStart - 1) + CutLongEntry(st.Text.mid(st.EntryStart - 1), st.Tags.EntryEnd);
    // The end tag as the file holds it, behind what the text keeps.
    st.EntryEnd = end - st.Base + 1;
    return true;
}

// One pass: reads from the position until the text holds one complete entry or the
// file ends. False on a read failure.
bool ReadEntry(FileBlock& f, DictSearchState& st, int32_t position) {
    bool eof = false;
    QString chunk;
    if (!ReadAt(f, st.FileLength, position, chunk, eof)) return false;
    st.Base = position;
    st.Text = chunk;
    st.EntryEnd = 0;
    st.EntryStart = int32_t(st.Text.indexOf(st.Tags.EntryStart) + 1);
    int32_t next = position + int32_t(chunk.size());
    // Where the end tag may stand that an earlier look did not see.
    qsizetype endFrom = 0;
    for (;;) {
        if (st.EntryStart > 0)
            st.EntryEnd =
                int32_t(st.Text.indexOf(st.Tags.EntryEnd, std::max<qsizetype>(st.EntryStart - 1, endFrom)) + 1);
        if (eof || st.EntryEnd > 0) break;
        // The entry's own length counts once its start is known.
        if (st.Text.size() - std::max(st.EntryStart - 1, 0) > kDictMaxEntryBytes) return SkipLongEntry(f, st, next);
        if (!ReadAt(f, st.FileLength, next, chunk, eof)) return false;
        next += int32_t(chunk.size());
        // Only the tail where a tag may straddle the old end needs a new look.
        const qsizetype from = std::max<qsizetype>(0, st.Text.size() - st.Tags.EntryStart.size());
        if (st.EntryStart > 0) endFrom = std::max<qsizetype>(0, st.Text.size() - st.Tags.EntryEnd.size());
        st.Text += chunk;
        if (st.EntryStart == 0) st.EntryStart = int32_t(st.Text.indexOf(st.Tags.EntryStart, from) + 1);
    }
    return true;
}

bool SearchFile(const QString& path, DictSearchState& st) {
    // Only a regular file (no pipe to wait on), of a length a Long can address; each
    // pass reads its 128 bytes where it probes.
    qint64 size = 0;
    const int f = OpenRegularFile(path, INT32_MAX - 2 * kDictLinearWindow, nullptr, &size);
    if (f < 0) return false;
    const FdCloser closer{f};
    FileBlock block;
    block.fd = f;
    st.FileLength = int32_t(size);
    st.Low = 0;
    st.High = st.FileLength + 1;
    for (;;) {
        // Passes, bisection or linear scan.
        for (;;) {
            st.Stop = false;
            if (++st.Count > kDictMaxPasses) break;
            st.Text.clear();
            int32_t at = st.Low;
            if (!st.Linear) {
                st.Probe = HalfToEven(int64_t(st.Low) + st.High);
                at = st.Probe;
            }
            if (!ReadEntry(block, st, at)) return false;
            if (st.EntryEnd > 0) CompareEntryKey(st);
            else st.High = st.Probe;
            if (!(st.High - st.Low > 1 && !st.Stop)) break;
        }
        if (st.Found || st.Linear || st.Count >= kDictMaxPasses) return true;
        st.Linear = true;
        st.Low = std::max(st.Probe - kDictLinearBefore, 1);
        st.High = std::min(st.Low + kDictLinearWindow, st.FileLength);
    }
}

}  // namespace

void SearchDictFile(const QString& folder, const QString& fileName, const QString& indexPath, int16_t kind,
                    bool isDictionary, const QString& term, bool caseSensitive, bool& found, int16_t part,
                    QString& listText, QString& entryText, int32_t& position, DictIndexSearchFn indexSearch) {
    found = false;
    listText.clear();
    entryText.clear();
    position = 0;
    if (term.count(QLatin1Char(' ')) == term.size()) return;  // empty or blanks only
    const QString key = caseSensitive ? term : term.toLower();
    if (!isDictionary) {
        if (!indexSearch) return;
        for (int16_t p = 1; p <= 2; ++p) {
            if (part != 0 && part != p) continue;
            const QString hits = indexSearch(indexPath, p, term, caseSensitive);
            if (hits.startsWith(QLatin1Char('='))) found = true;
            listText += hits;
        }
        return;
    }
    DictSearchState st;
    st.Tags = DictTagsOf(kind);
    st.Kind = kind;
    st.CaseSensitive = caseSensitive;
    st.FileName = fileName;
    st.Key = key;
    if (!SearchFile(folder + fileName, st)) return;  // a failed read: not found, nothing shown
    if (st.Found) {
        entryText = st.Text.mid(st.EntryStart - 1, st.EntryEnd - st.EntryStart + st.Tags.EntryEnd.size());
        listText = st.Headword;
    }
    if (!entryText.isEmpty()) {
        found = true;
        position = st.Base + st.EntryStart - 1;
    } else {
        entryText = st.NearestEntry;
        listText = st.NearestHeadword.isEmpty() && st.NearestEntry.isEmpty()
                       ? QString()
                       : QStringLiteral("-----  ") + st.NearestHeadword;
        position = st.NearestPosition;
    }
    entryText = PrepareEntryText(entryText);
}
