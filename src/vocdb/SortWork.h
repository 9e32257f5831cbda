#pragma once
// The work tables of one sort: the values of every key of every entry being
// sorted, read once before the sort, and the comparison and merging network that
// put the entries in order by them. Entries are addressed by their position in the
// list before sorting (1 to n); the network moves only those positions.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// How the values of a key are kept and compared.
enum class SortGroup { Whole, Number, Text };

class SortWork {
public:
    // Adds a key; keys compare in the order they were added. exact: texts compare
    // code by code, else without regard to case (in the text order of the files).
    void AddKey(SortGroup group, bool desc, bool exact = false);
    // Makes room for entries 1 to n, all values 0 or empty.
    void Resize(int32_t n);
    int32_t Count() const { return n_; }
    int KeyCount() const { return int(keys_.size()); }

    // The value of key k (0-based) of the entry at position p (1 to n).
    void SetWhole(int k, int32_t p, int32_t value);
    void SetNumber(int k, int32_t p, float value);
    void SetText(int k, int32_t p, const QString& value);

    // Replaces the texts of a key with few different texts (a category) by their
    // ranks in the key's order (equal texts, equal ranks), so that the many
    // comparisons of the sort compare whole numbers. The order Compare gives stays the
    // same; texts set afterwards are not seen.
    void RankTexts();

    // <0 when the entry at position a comes before the one at b, >0 when after, 0
    // when all keys are equal.
    int Compare(int32_t a, int32_t b) const;

private:
    struct Key {
        SortGroup group;
        bool desc;
        bool exact;
        int segment;      // which segment of its group's array
        int rankSegment;  // text keys: which segment of ranks_
    };
    int CompareTexts(const Key& key, size_t ia, size_t ib) const;
    size_t At(const Key& key, int32_t p) const { return size_t(key.segment) * size_t(n_) + size_t(p - 1); }

    std::vector<Key> keys_;
    int32_t n_ = 0;
    int segments_[3] = {0, 0, 0};  // whole, number, text
    int exactTexts_ = 0;
    std::vector<int32_t> wholes_;
    std::vector<float> numbers_;
    // Exact texts as they are; the others in UTF-8 for the files' text order.
    std::vector<QString> exact_;
    std::vector<QByteArray> folded_;
    std::vector<int32_t> ranks_;
    std::vector<bool> rankedKey_;  // per key: its texts were replaced by ranks
    bool ranked_ = false;
};

// Sorts order[1..n] (positions of entries in the work tables; order[0] is not
// used) by the merging network: about n log² n comparisons in place, each of one
// whole number that ranks an entry by all its keys. The network sorts completely
// but is not stable; entries whose keys are all equal end in the order this exact
// sequence of comparisons gives.
void SortNetwork(std::vector<int32_t>& order, const SortWork& work);
