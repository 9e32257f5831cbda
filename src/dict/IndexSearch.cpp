#include "dict/IndexSearch.h"

#include "core/text/TextHelpers.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kMaxKeyRun = 1000;

// Appends the number in decimal digits.
void AppendNumber(QString& out, int64_t n) {
    char16_t digits[24];
    int at = 24;
    const bool minus = n < 0;
    uint64_t v = minus ? uint64_t(-(n + 1)) + 1 : uint64_t(n);
    do {
        digits[--at] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (minus) digits[--at] = u'-';
    out.append(reinterpret_cast<const QChar*>(digits + at), 24 - at);
}

// Appends one result item: kind, part/record/entry/key, the place in a run of equal
// keys (run > 0) and the closing character 0. Written into the result in place, as a
// search makes it a thousand times over.
void AppendItem(QString& out, char kind, int part, int32_t rec, int32_t entry, const char* key, int keyLen,
                int32_t run = 0) {
    out += QLatin1Char(kind);
    AppendNumber(out, part);
    out += QLatin1Char('/');
    AppendNumber(out, rec);
    out += QLatin1Char('/');
    AppendNumber(out, entry);
    out += QLatin1Char('/');
    out += DecodeCp1252(key, keyLen);
    if (run > 0) {
        out += QChar(160);
        out += QLatin1Char('[');
        AppendNumber(out, run);
        out += QLatin1Char(']');
    }
    out += QChar(0);
}

// Rounds (low + high) / 2 to the nearest whole number, halves to the even one.
int32_t Middle(int32_t low, int32_t high) {
    const int64_t sum = int64_t(low) + high;
    int64_t mid = sum / 2;
    if (sum % 2 != 0 && mid % 2 != 0) ++mid;
    return int32_t(mid);
}

}  // namespace

QString IndexSearch(const QString& path, int part, const QString& term, bool exact) {
    const IndexReader file = IndexOpen(path);
    IndexHead head;
    if (!IndexReadHead(file, part, head)) return {};
    const IndexKeyOrder order = IndexPartOrder(head);
    const QByteArray t = EncodeCp1252(term);
    // A part in the order of what its glyph-font codes show compares the sort bytes
    // of that text; the term's are made once.
    const bool shown = !order.Shown.Name.isEmpty();
    const QByteArray termForm = shown ? IndexKeySortForm(order, t.constData(), int(t.size())) : QByteArray();
    // The key against the term as the part is sorted, and without regard to case.
    auto compareSorted = [&](const char* k, int len) {
        return shown ? IndexKeySortForm(order, k, len).compare(termForm)
                     : IndexKeyCompare(k, len, t.constData(), int(t.size()), order.Sort);
    };
    auto sameNoCase = [&](const char* k, int len) {
        return shown ? IndexKeySortForm(order, k, len) == termForm
                     : IndexKeyCompare(k, len, t.constData(), int(t.size()), order.NoCase) == 0;
    };
    const char* key = nullptr;
    int keyLen = 0;
    int32_t entry = 0;
    int32_t low = 0, high = head.RecCount + 1, hit = -1;
    while (low + 1 < high) {
        const int32_t probe = Middle(low, high);
        if (!ReadDictIndexRec(file, head, probe, key, keyLen, entry)) return {};
        const int c = compareSorted(key, keyLen);
        if (c < 0) low = probe;
        else if (c > 0) high = probe;
        else {
            hit = probe;
            break;
        }
    }
    QString result;
    if (hit >= 0) {
        // The run of keys equal to the term without regard to case.
        auto sameKey = [&](int32_t r) {
            return ReadDictIndexRec(file, head, r, key, keyLen, entry) && sameNoCase(key, keyLen);
        };
        // A run is walked at most kMaxKeyRun records each way: no dictionary holds
        // that many equal keys, and a planted index of millions would hold the window.
        low = hit;
        while (low - 1 >= 1 && hit - low < kMaxKeyRun && sameKey(low - 1)) --low;
        high = hit;
        while (high + 1 <= head.RecCount && high - hit < kMaxKeyRun && sameKey(high + 1)) ++high;
        for (int32_t r = low; r <= high; ++r) {
            if (!ReadDictIndexRec(file, head, r, key, keyLen, entry)) return result;
            if (exact && IndexKeyCompare(key, keyLen, t.constData(), int(t.size()), order.Exact) != 0) continue;
            AppendItem(result, '=', part, r, entry, key, keyLen, high > low ? r - low + 1 : 0);
        }
        if (!result.isEmpty()) return result;
    }
    // The nearest record: the first behind the term when its key begins with the
    // term (without regard to case), else the last before it.
    int32_t choice = low;
    if (low < high) {
        choice = high;
        if (!ReadDictIndexRec(file, head, high, key, keyLen, entry)) return {};
        const int n = std::min<int>(keyLen, int(t.size()));
        const bool begins = shown ? IndexKeySortForm(order, key, keyLen, true)
                                        .startsWith(IndexKeySortForm(order, t.constData(), int(t.size()), true))
                                  : IndexKeyCompare(key, n, t.constData(), int(t.size()), order.NoCase) == 0;
        if (!begins) choice = low;
    }
    choice = head.RecCount < 1 ? 0 : std::clamp(choice, 1, head.RecCount);
    if (!ReadDictIndexRec(file, head, choice, key, keyLen, entry)) return {};
    QString nearest;
    AppendItem(nearest, '~', part, choice, entry, key, keyLen);
    return nearest;
}

bool IndexBrowseStep(const IndexReader& file, const IndexHead& head, int line, int middle, BrowseState& state,
                     BrowseLineRec& out) {
    const int dir = line < middle ? -1 : 1;
    IndexRec rec;
    for (;;) {
        state.Current += dir;
        if (state.Current <= 0 || state.Current > head.RecCount || !ReadDictIndexRec(file, head, state.Current, rec)) {
            state.More = false;
            state.PrevEntry = 0;
            return false;
        }
        if (dir < 0) {
            IndexRec before;
            while (state.Current > 1 && ReadDictIndexRec(file, head, state.Current - 1, before) &&
                   before.EntryNr == rec.EntryNr) {
                --state.Current;
                rec = before;
            }
        }
        const QString key = DecodeCp1252(rec.Key);
        if (state.PrevEntry < 0) {
            state.FirstEntry = rec.EntryNr;
            state.FirstKey = key;
        }
        if (rec.EntryNr != state.PrevEntry) {
            out = {key, key, state.Current, rec.EntryNr};
            state.PrevEntry = rec.EntryNr;
            return true;
        }
    }
}

bool IndexBrowseRows(const QString& path, int part, int32_t recNr, int rows, BrowseRows& out) {
    out = BrowseRows();
    const IndexReader file = IndexOpen(path);
    IndexHead head;
    if (!IndexReadHead(file, part, head)) return false;
    const int middle = rows / 2;
    std::vector<BrowseLineRec> lines(size_t(rows) + 1);
    std::vector<bool> filled(size_t(rows) + 1, false);
    BrowseState s;
    s.Current = recNr - 1;
    s.PrevEntry = -1;
    for (int line = middle; line <= rows && s.More; ++line)
        filled[size_t(line)] = IndexBrowseStep(file, head, line, middle, s, lines[size_t(line)]);
    BrowseState b;
    b.Current = recNr;
    b.PrevEntry = s.FirstEntry;
    for (int line = middle - 1; line >= 1 && b.More; --line)
        filled[size_t(line)] = IndexBrowseStep(file, head, line, middle, b, lines[size_t(line)]);
    for (int line = 1; line <= rows; ++line) {
        if (!filled[size_t(line)]) continue;
        if (line == middle) out.Current = int(out.Lines.size());
        out.Lines.push_back(lines[size_t(line)]);
    }
    return true;
}
