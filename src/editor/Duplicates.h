#pragma once
// The duplicates search: one comparison key per entry from the chosen fields, all
// entry numbers sorted by key with a fixed network of compare-exchange passes,
// and every entry whose key equals a neighbour's marked as a duplicate (Filter 1,
// Sort = its place in the sorted order; every other entry Filter 0). The keys stay
// in memory.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DbDatabase;
struct StyleTable;

// Which parts of a language text belong to the key.
struct TwinOptions {
    bool wrd = true;   // word lines
    bool phr = false;  // sentence lines
    bool sep = false;  // separator texts
    bool sty = false;  // style tags
    bool med = false;  // media links
    bool add = false;  // extra information
    bool caseSensitive = true;
};

// A field of the key: kind 1 for a language column, else the category's kind (11 to
// 14); column is the column of Voc (K_Nr for kind 11).
struct TwinField {
    QString column;
    int16_t kind = 1;
};

// The normalised value of a language text whose style tags name the styles of styles.
QString TwinLangValue(const StyleTable& styles, const QString& text, const TwinOptions& o);
// -1, 0 or 1: keys by character code, a leading part first; a missing key (no
// row) or an empty one compares equal to the other and below every other key.
int CompareTwinKeys(const std::optional<QString>& a, const std::optional<QString>& b);
// The comparisons the network makes for n numbers.
int64_t TwinNetworkCount(int32_t n);
// Sorts idx[1..n] by the network; compare(a, b) gives -1, 0 or 1; pass is called
// after every pass with the comparisons done so far and returns False to stop (then
// the result is False).
template <class Compare>
bool TwinSortNetwork(std::vector<int32_t>& idx, Compare&& compare, const std::function<bool(int64_t)>& pass) {
    const int64_t n = int64_t(idx.size()) - 1;
    int64_t done = 0;
    for (int64_t m = 2;; m *= 2) {
        for (int64_t h = m / 2; h >= 1; h /= 2) {
            for (int64_t l = 1; l <= n; l += m) {
                const int64_t last = std::min(l + m - h - 1, n - h);
                for (int64_t v = l; v <= last; ++v) {
                    ++done;
                    if (compare(idx[size_t(v)], idx[size_t(v + h)]) == 1) std::swap(idx[size_t(v)], idx[size_t(v + h)]);
                }
            }
            if (pass && !pass(done)) return false;
        }
        if (m >= n) break;
    }
    return true;
}

struct TwinRun {
    bool stopped = false;
    std::vector<std::pair<int32_t, int32_t>> marks;  // entry number, its place 1..N
};
// Reads the keys of all entries (texts in the styles of styles) and groups them.
// progress(stage 0 read, 1 sort, 2 group; percent) returns False to stop.
TwinRun FindTwins(DbDatabase& db, const StyleTable& styles, const std::vector<TwinField>& fields, const TwinOptions& o,
                  const std::function<bool(int, int)>& progress);
// Writes the marks as one transaction: Filter 0 for every entry, then Filter 1
// and Sort for each duplicate. Raises on failure (nothing stays changed).
void MarkTwins(DbDatabase& db, const TwinRun& run);
