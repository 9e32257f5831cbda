#include "vocdb/SortWork.h"

#include "platform/db/DbCollation.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>

void SortWork::AddKey(SortGroup group, bool desc, bool exact) {
    Key key{group, desc, group == SortGroup::Text && exact, 0, 0};
    if (key.group == SortGroup::Text) {
        key.rankSegment = exactTexts_ + segments_[2];
        key.segment = key.exact ? exactTexts_++ : segments_[2]++;
    } else key.segment = segments_[int(group)]++;
    keys_.push_back(key);
    Resize(n_);
}

void SortWork::Resize(int32_t n) {
    n_ = n < 0 ? 0 : n;
    const size_t count = size_t(n_);
    wholes_.assign(size_t(segments_[0]) * count, 0);
    numbers_.assign(size_t(segments_[1]) * count, 0.0f);
    folded_.assign(size_t(segments_[2]) * count, QByteArray());
    exact_.assign(size_t(exactTexts_) * count, QString());
    ranks_.clear();
    rankedKey_.clear();
    ranked_ = false;
}

void SortWork::SetWhole(int k, int32_t p, int32_t value) { wholes_[At(keys_[size_t(k)], p)] = value; }

void SortWork::SetNumber(int k, int32_t p, float value) { numbers_[At(keys_[size_t(k)], p)] = value; }

void SortWork::SetText(int k, int32_t p, const QString& value) {
    if (ranked_) return;  // the texts are gone once ranked
    const Key& key = keys_[size_t(k)];
    if (key.exact) exact_[At(key, p)] = value;
    else folded_[At(key, p)] = value.toUtf8();
}

int SortWork::CompareTexts(const Key& key, size_t ia, size_t ib) const {
    if (key.exact) return exact_[ia].compare(exact_[ib], Qt::CaseSensitive);
    const QByteArray& x = folded_[ia];
    const QByteArray& y = folded_[ib];
    return DbCollationCompare(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

void SortWork::RankTexts() {
    const size_t n = size_t(n_);
    ranks_.assign(size_t(exactTexts_ + segments_[2]) * n, 0);
    rankedKey_.assign(keys_.size(), false);
    for (size_t k = 0; k < keys_.size(); ++k) {
        const Key& key = keys_[k];
        if (key.group != SortGroup::Text) continue;
        // Equal texts are ranked once: a category has few texts for many entries. A
        // key of mostly different texts (a language column) keeps its texts; they are
        // compared only where the keys before them are equal.
        std::vector<int32_t> distinct;   // a position holding each different text
        std::vector<int32_t> textOf(n);  // per position: index into distinct
        bool few = true;
        if (key.exact) {
            QHash<QString, int32_t> seen;
            for (size_t i = 0; i < n && few; ++i) {
                auto it = seen.constFind(exact_[At(key, int32_t(i) + 1)]);
                if (it == seen.cend()) {
                    it = seen.insert(exact_[At(key, int32_t(i) + 1)], int32_t(distinct.size()));
                    distinct.push_back(int32_t(i) + 1);
                    few = distinct.size() * 4 <= n + 16;
                }
                textOf[i] = *it;
            }
        } else {
            QHash<QByteArray, int32_t> seen;
            for (size_t i = 0; i < n && few; ++i) {
                auto it = seen.constFind(folded_[At(key, int32_t(i) + 1)]);
                if (it == seen.cend()) {
                    it = seen.insert(folded_[At(key, int32_t(i) + 1)], int32_t(distinct.size()));
                    distinct.push_back(int32_t(i) + 1);
                    few = distinct.size() * 4 <= n + 16;
                }
                textOf[i] = *it;
            }
        }
        if (!few) continue;
        std::vector<int32_t> byText(distinct.size());
        std::iota(byText.begin(), byText.end(), 0);
        auto cmp = [&](int32_t x, int32_t y) {
            return CompareTexts(key, At(key, distinct[size_t(x)]), At(key, distinct[size_t(y)]));
        };
        std::sort(byText.begin(), byText.end(), [&](int32_t x, int32_t y) { return cmp(x, y) < 0; });
        // Texts that compare equal (such as "Haus" and "haus") share their rank.
        std::vector<int32_t> rankOf(distinct.size());
        int32_t rank = 0;
        for (size_t i = 0; i < byText.size(); ++i) {
            if (i > 0 && cmp(byText[i - 1], byText[i]) != 0) ++rank;
            rankOf[size_t(byText[i])] = rank;
        }
        const size_t base = size_t(key.rankSegment) * n;
        for (size_t i = 0; i < n; ++i) ranks_[base + i] = rankOf[size_t(textOf[i])];
        rankedKey_[k] = true;
        // The texts of this key are not needed any more.
        for (size_t i = 0; i < n; ++i) {
            if (key.exact) exact_[At(key, int32_t(i) + 1)] = QString();
            else folded_[At(key, int32_t(i) + 1)] = QByteArray();
        }
    }
    ranked_ = true;
}

int SortWork::Compare(int32_t a, int32_t b) const {
    for (const Key& key : keys_) {
        const size_t ia = At(key, a), ib = At(key, b);
        int c = 0;
        switch (key.group) {
            case SortGroup::Whole: c = (wholes_[ia] > wholes_[ib]) - (wholes_[ia] < wholes_[ib]); break;
            case SortGroup::Number: c = (numbers_[ia] > numbers_[ib]) - (numbers_[ia] < numbers_[ib]); break;
            case SortGroup::Text:
                if (ranked_ && rankedKey_[size_t(&key - keys_.data())]) {
                    const size_t base = size_t(key.rankSegment) * size_t(n_);
                    const int32_t x = ranks_[base + size_t(a - 1)], y = ranks_[base + size_t(b - 1)];
                    c = (x > y) - (x < y);
                } else {
                    c = CompareTexts(key, ia, ib);
                }
                break;
        }
        if (c != 0) return key.desc ? -c : c;
    }
    return 0;
}

void SortNetwork(std::vector<int32_t>& order, const SortWork& work) {
    const int64_t n = int64_t(order.size()) - 1;
    if (n < 2) return;
    // Each entry is ranked once by all its keys (equal keys, equal ranks), so that the
    // network compares one whole number where it would compare every key. The network
    // swaps exactly where a comparison of the keys would, so entries with equal keys
    // end in the same order.
    std::vector<int32_t> byKeys(static_cast<size_t>(n));
    std::iota(byKeys.begin(), byKeys.end(), 1);
    std::sort(byKeys.begin(), byKeys.end(), [&](int32_t a, int32_t b) { return work.Compare(a, b) < 0; });
    std::vector<uint32_t> rank(size_t(n) + 1, 0);
    uint32_t r = 0;
    for (size_t i = 0; i < byKeys.size(); ++i) {
        if (i > 0 && work.Compare(byKeys[i - 1], byKeys[i]) != 0) ++r;
        rank[size_t(byKeys[i])] = r;
    }
    // The rank in the high half, the position in the low half.
    std::vector<uint64_t> v(size_t(n) + 1);
    for (int64_t i = 1; i <= n; ++i)
        v[size_t(i)] = uint64_t(rank[size_t(order[size_t(i)])]) << 32 | uint32_t(order[size_t(i)]);
    uint64_t* a = v.data();
    int64_t w = 1;
    do {
        w *= 2;
        int64_t h = w;
        do {
            h /= 2;
            for (int64_t l = 1; l <= n; l += w) {
                const int64_t end = l + w > n ? n - h : l + w - h - 1;
                for (int64_t i = l; i <= end; ++i) {
                    const uint64_t x = a[i], y = a[i + h];
                    const bool swap = (x >> 32) > (y >> 32);
                    a[i] = swap ? y : x;
                    a[i + h] = swap ? x : y;
                }
            }
        } while (h > 1);
    } while (w < n);
    for (int64_t i = 1; i <= n; ++i) order[size_t(i)] = int32_t(uint32_t(v[size_t(i)]));
}
