#include "training/memory/MemoDeal.h"

#include "core/text/Random.h"
#include "training/memory/MemoGame.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int32_t Place(const MemoGame& g, int32_t col, int32_t row) { return row * g.BoardCols + col + 1; }

// Back number n of a side: nearest(r x count + 1) limited to 1 .. count.
int16_t RandomBack(int32_t count) {
    const int32_t n = MemoNearest(double(Rnd()) * count + 1);
    return int16_t(std::clamp<int32_t>(n, 1, std::max<int32_t>(count, 1)));
}

void Shuffle(std::vector<int32_t>& order, int32_t pairs) {
    for (int32_t i = 1; i <= pairs; ++i) {
        const int32_t j = std::clamp<int32_t>(int32_t(std::floor(double(Rnd()) * pairs + 1)), 1, pairs);
        std::swap(order[size_t(i)], order[size_t(j)]);
    }
}

void SidesByBlocks(MemoGame& g, const MemoDealInput& in) {
    const int32_t b = in.blockSize;
    const int32_t qCount = std::max<int32_t>(in.qCount, 1), aCount = std::max<int32_t>(in.aCount, 1);
    int32_t qStart = 1, aStart = 1;
    int32_t band = 0;
    for (int32_t row = 0; row < g.BoardRows; row += b, ++band) {
        const bool even = band % 2 == 0;
        if (even) aStart = (aStart % aCount) + 1;
        else qStart = (qStart % qCount) + 1;
        int32_t q = qStart, a = aStart;
        bool question = even;
        for (int32_t col = 0; col < g.BoardCols; col += b) {
            MemoCard& c = g.Cards[size_t(Place(g, col, row))];
            if (!in.inBands) {
                const float r = Rnd();
                if (r > 0.5f) {
                    c.Side = 0;
                    c.Back = RandomBack(qCount);
                } else {
                    c.Side = 1;
                    c.Back = int16_t(-RandomBack(aCount));
                }
            } else if (question) {
                q = (q % qCount) + 1;
                c.Side = 0;
                c.Back = int16_t(q);
            } else {
                a = (a % aCount) + 1;
                c.Side = 1;
                c.Back = int16_t(-a);
            }
            question = !question;
            CopyBlock(g, col, row, b, b, Place(g, col, row));
        }
    }
}

}  // namespace

void CopyBlock(MemoGame& g, int32_t col, int32_t row, int32_t bw, int32_t bh, int32_t k) {
    const MemoCard src = g.Cards[size_t(k)];
    for (int32_t r = row; r < row + bh && r < g.BoardRows; ++r)
        for (int32_t c = col; c < col + bw && c < g.BoardCols; ++c) {
            MemoCard& d = g.Cards[size_t(Place(g, c, r))];
            d.Side = src.Side;
            d.Back = src.Back;
        }
}

bool DealCards(MemoGame& g, const MemoDealInput& in) {
    const int32_t W = in.width, H = in.height, pairs = std::max<int32_t>(in.pairs, 0);
    MemoDealInput input = in;
    input.blockSize = int16_t(std::clamp<int>(in.blockSize, 1, 5));
    const double f = double(kMemoGapFactor);
    const MemoGame before = g;
    g.Dealing = true;
    g.BacksFixed = false;
    int32_t cols = 0;
    for (;;) {
        // The board size: one more column until twice the pairs fit.
        int32_t rows = 0, gap = 0, cw = 0, pitch = 0;
        do {
            ++cols;
            gap = int32_t(std::floor(double(W) / cols * f + 0.5));
            cw = int32_t(std::floor(double(W - gap * (cols - 1)) / cols));
            pitch = int32_t(std::floor(double(input.ratio) * (gap + cw)));
            if (cw < 1 || pitch <= 0) {
                // The area cannot hold the lesson: refuse instead of searching on.
                g = before;
                return false;
            }
            rows = 1;
            while (int64_t(rows + 1) * pitch - gap < H) ++rows;
        } while (int64_t(cols) * rows < 2 * int64_t(pairs));
        g.BoardCols = cols;
        g.BoardRows = rows;
        g.BoardPlaces = cols * rows;
        g.EnsureCapacity(g.BoardPlaces);
        if (input.seedFromClock) Randomize();
        SidesByBlocks(g, input);
        int32_t questions = 0, answers = 0;
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t col = 0; col < cols; ++col) {
                MemoCard& c = g.Cards[size_t(Place(g, col, row))];
                c.Col = int16_t(col);
                c.Row = int16_t(row);
                c.Turned = 0;
                c.Entry = 0;
                (c.Side == 0 ? questions : answers) += 1;
            }
        // Too few places of one side: the whole deal again, one column wider.
        if (questions >= pairs && answers >= pairs) break;
    }
    std::vector<int32_t> order(size_t(pairs) + 1);
    for (int32_t i = 1; i <= pairs; ++i) order[size_t(i)] = i;
    Shuffle(order, pairs);
    int32_t n = 0;
    for (int32_t k = 1; k <= g.BoardPlaces && n < pairs; ++k)
        if (g.Cards[size_t(k)].Side == 0) g.Cards[size_t(k)].Entry = order[size_t(++n)];
    Shuffle(order, pairs);
    n = 0;
    for (int32_t k = 1; k <= g.BoardPlaces; ++k) {
        MemoCard& c = g.Cards[size_t(k)];
        if (c.Entry != 0) continue;
        c.Side = 1;
        if (n < pairs) c.Entry = order[size_t(++n)];
    }
    g.OpenCount = 0;
    g.Dealing = false;
    return true;
}
