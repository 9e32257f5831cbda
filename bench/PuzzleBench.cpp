// One layout attempt of the puzzle generator (no search for better ones) for 50,
// 200 and 800 words, crossword and word search, beside a baseline that makes the
// same placements with the same scoring and the same draws on a plain character
// array: no views, no styles, no candidate arrays. Interleaved in one run; prints
// the median ratio and the time per word, which should stay flat. Before timing, it
// notes any cell where the two layouts differ and any difference in the number of
// draws, so that the two sides are known to do the same work.
#include "RatioReporter.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> MakeWords(int n) {
    Randomize(uint64_t(n) * 31 + 7);
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i) {
        const int len = 3 + int(Rnd() * 8);
        std::string w;
        for (int k = 0; k < len; ++k) w += char('A' + int(Rnd() * 20));
        words.push_back(w);
    }
    return words;
}

// The same placements on a plain array of the field (square cells, "use all").
class PlainGenerator {
public:
    explicit PlainGenerator(bool search) : search_(search), grid_(250 * 200, 0), dirs_(250 * 200, 0), index_(256) {}

    int Attempt(const std::vector<std::string>& words) {
        std::fill(grid_.begin(), grid_.end(), 0);
        std::fill(dirs_.begin(), dirs_.end(), 0);
        for (auto& l : index_) l.clear();
        minX_ = minY_ = INT_MAX;
        maxX_ = maxY_ = INT_MIN;
        placed_ = 0;
        std::vector<std::pair<float, int>> keyed;
        for (int i = 0; i < int(words.size()); ++i)
            keyed.emplace_back(float(words[size_t(i)].size()) + Rnd() * 4.0f, i);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        size_t next = 0;
        std::vector<int> window;
        const int first = keyed[next++].second;
        const std::string& w0 = words[size_t(first)];
        const int cy = 1 + 197 / 2;
        Enter(w0, (1 + 248) / 2 - int(w0.size()) / 2, cy, 1, 0, 0);
        while (true) {
            while (window.size() < 4 && next < keyed.size()) window.push_back(keyed[next++].second);
            if (window.empty()) break;
            cands_.clear();
            // A crossword word goes to a free place only when no word of the window
            // nor of the next 64 crosses the placed ones, as in the generator.
            const bool crossOnly = !search_ && placed_ > 0;
            for (int word : window) List(words[size_t(word)], word, search_ || placed_ == 0, crossOnly);
            for (size_t k = next; crossOnly && cands_.empty() && k < keyed.size() && k < next + 64; ++k) {
                List(words[size_t(keyed[k].second)], keyed[k].second, false, true);
                if (cands_.empty()) continue;
                std::swap(keyed[k], keyed[next]);
                window.push_back(keyed[next++].second);
            }
            const bool crossing = crossOnly && !cands_.empty();
            if (crossOnly && cands_.empty())
                for (int word : window) List(words[size_t(word)], word, false, false);
            if (cands_.empty()) {
                window.clear();
                continue;
            }
            std::vector<std::pair<std::pair<int, float>, int>> rank;
            for (int i = 0; i < int(cands_.size()); ++i) rank.push_back({{cands_[size_t(i)].score, Rnd()}, i});
            std::sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            const Cand c = cands_[size_t(rank[0].second)];
            Enter(words[size_t(c.word)], c.x, c.y, c.sx, c.sy, c.view);
            std::vector<int> kept;
            for (int word : window) {
                if (word == c.word) continue;
                bool listed = crossing;
                for (const Cand& o : cands_) listed = listed || o.word == word;
                if (listed) kept.push_back(word);
            }
            window.swap(kept);
        }
        return placed_;
    }
    // The cell at (x, y): 0 empty, 1 block, else the letter.
    char CellAt(int x, int y) const { return grid_[size_t(y) * 250 + size_t(x)]; }

private:
    struct Cand {
        int word, score, x, y, sx, sy, view;
    };
    // The three best places of one word into cands_: crossings first, then random
    // free places and the places just outside the used box unless only crossings count.
    void List(const std::string& w, int word, bool freeToo, bool crossOnly) {
        std::vector<Cand> top;
        std::vector<float> ties;
        auto consider = [&](int x0, int y0, int view, bool rev) {
            static const int kSx[2] = {1, 0}, kSy[2] = {0, 1};
            const int sx = rev ? -kSx[view] : kSx[view], sy = rev ? -kSy[view] : kSy[view];
            const int score = Evaluate(w, x0, y0, sx, sy, view);
            if (score == INT_MIN) return;
            const float key = Rnd();
            size_t pos = 0;
            while (pos < top.size() && (top[pos].score > score || (top[pos].score == score && ties[pos] >= key))) ++pos;
            if (pos >= 3) return;
            top.insert(top.begin() + ptrdiff_t(pos), Cand{word, score, x0, y0, sx, sy, view});
            ties.insert(ties.begin() + ptrdiff_t(pos), key);
            if (top.size() > 3) {
                top.pop_back();
                ties.pop_back();
            }
        };
        for (int k = 0; k < int(w.size()); ++k) {
            const auto& cells = index_[size_t(uint8_t(w[size_t(k)]))];
            if (cells.empty()) continue;
            const size_t n = cells.size();
            const size_t start = size_t(Rnd() * float(n)) % n;
            for (size_t t = 0; t < std::min<size_t>(n, 24); ++t) {
                const int p = cells[(start + t) % n];
                const int px = p & 0xFFFF, py = p >> 16;
                for (int view = 0; view < 2; ++view)
                    for (bool rev : {false, true}) {
                        if (!search_ && rev) continue;
                        const int dx = view == 0 ? 1 : 0, dy = view == 0 ? 0 : 1;
                        consider(px - k * (rev ? -dx : dx), py - k * (rev ? -dy : dy), view, rev);
                    }
            }
        }
        const bool boxed = minX_ <= maxX_;
        if (freeToo || (top.empty() && !crossOnly)) {
            const int L = int(w.size());
            const int x0 = boxed ? std::max(1, minX_ - L - 1) : 1, x1 = boxed ? std::min(248, maxX_ + L + 1) : 248;
            const int y0 = boxed ? std::max(1, minY_ - L - 1) : 1, y1 = boxed ? std::min(198, maxY_ + L + 1) : 198;
            for (int t = 0; t < 24; ++t) {
                const int view = int(Rnd() * 2.0f) % 2;
                const bool rev = Rnd() < 0.5f;
                if (!search_ && rev) continue;
                const int x = x0 + int(Rnd() * float(x1 - x0 + 1));
                const int y = y0 + int(Rnd() * float(y1 - y0 + 1));
                consider(x, y, view, rev);
            }
        }
        if (top.empty() && !crossOnly && boxed) {
            // The same places just outside the used box as the generator tries.
            const int midX = (minX_ + maxX_) / 2, midY = (minY_ + maxY_) / 2;
            const int spots[6][3] = {{minX_, maxY_ + 3, 0}, {midX, maxY_ + 3, 0}, {minX_, minY_ - 3, 0},
                                     {maxX_ + 3, minY_, 1}, {maxX_ + 3, midY, 1}, {minX_ - 3, minY_, 1}};
            for (const auto& spot : spots) consider(spot[0], spot[1], spot[2], false);
        }
        cands_.insert(cands_.end(), top.begin(), top.end());
    }
    char& At(int x, int y) { return grid_[size_t(y) * 250 + size_t(x)]; }
    bool In(int x, int y) const { return x >= 1 && x <= 248 && y >= 1 && y <= 198; }
    bool Letter(char c) const { return c > 1; }
    int Evaluate(const std::string& w, int x0, int y0, int sx, int sy, int view) {
        int hits = 0;
        const int L = int(w.size());
        int x = x0, y = y0;
        for (int k = 0; k < L; ++k, x += sx, y += sy) {
            if (!In(x, y)) return INT_MIN;
            const char c = At(x, y);
            if (Letter(c)) {
                if (c != w[size_t(k)] || (dirs_[size_t(y) * 250 + size_t(x)] & (1 << view))) return INT_MIN;
                ++hits;
                continue;
            }
            if (!search_ && c == 1) return INT_MIN;
            if (!search_) {
                const int ox = view == 0 ? 0 : 1, oy = view == 0 ? 1 : 0;
                for (int side : {-1, 1})
                    if (Letter(At(x + side * ox, y + side * oy))) return INT_MIN;
            }
        }
        if (!search_) {
            for (int k : {-1, L}) {
                const int bx = x0 + k * sx, by = y0 + k * sy;
                if (!In(bx, by) || Letter(At(bx, by))) return INT_MIN;
            }
            if (hits == L) return INT_MIN;
        }
        int score = hits * 64;
        if (minX_ <= maxX_) {
            const int ex = x0 + (L - 1) * sx, ey = y0 + (L - 1) * sy;
            score -= 4 * ((std::max({maxX_, x0, ex}) - std::min({minX_, x0, ex})) - (maxX_ - minX_) +
                          (std::max({maxY_, y0, ey}) - std::min({minY_, y0, ey})) - (maxY_ - minY_));
        }
        return score;
    }
    void Enter(const std::string& w, int x0, int y0, int sx, int sy, int view) {
        const int L = int(w.size());
        for (int k = 0; k < L; ++k) {
            const int x = x0 + k * sx, y = y0 + k * sy;
            if (!Letter(At(x, y))) {
                auto& list = index_[size_t(uint8_t(w[size_t(k)]))];
                if (list.size() < 256) list.push_back((y << 16) | x);
                else list[size_t(Rnd() * float(list.size())) % list.size()] = (y << 16) | x;
            }
            At(x, y) = w[size_t(k)];
            dirs_[size_t(y) * 250 + size_t(x)] |= uint8_t(1 << view);
            minX_ = std::min(minX_, x);
            maxX_ = std::max(maxX_, x);
            minY_ = std::min(minY_, y);
            maxY_ = std::max(maxY_, y);
        }
        for (int k : {-1, L}) {
            const int bx = x0 + k * sx, by = y0 + k * sy;
            if (In(bx, by) && !Letter(At(bx, by))) At(bx, by) = 1;
        }
        ++placed_;
    }
    bool search_;
    std::vector<char> grid_;
    std::vector<uint8_t> dirs_;
    std::vector<std::vector<int>> index_;
    std::vector<Cand> cands_;
    int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0, placed_ = 0;
};

// The cells of the field where the two layouts differ: another letter, or a block
// on one side only.
int DifferentCells(const PuzzleState& s, const PlainGenerator& plain) {
    int diff = 0;
    for (int y = 1; y <= 198; ++y)
        for (int x = 1; x <= 248; ++x) {
            const uint8_t c = s.Cell(0, y, x);
            const char mine = IsLetter(c) ? char(c) : c == kCellBlock ? char(1) : char(0);
            if (mine != plain.CellAt(x, y)) ++diff;
        }
    return diff;
}

}  // namespace

int main() {
    ClearProgramOptions();
    for (bool search : {false, true}) {
        for (int n : {50, 200, 800}) {
            const std::vector<std::string> words = MakeWords(n);
            auto state = std::make_unique<PuzzleState>(CurrentLesson().Opts());
            SetCellShape(*state, 4);
            state->Words.assign(size_t(n) + 1, PuzzleWord());
            for (int i = 1; i <= n; ++i) {
                PuzzleWord& w = state->Words[size_t(i)];
                w.Letters = QString::fromLatin1(words[size_t(i - 1)].c_str());
                w.Length = int16_t(w.Letters.size());
                w.LetterStyles = QString(w.Length, QChar(kStyleNone));
            }
            CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
            PuzzleGenOptions o;
            o.WordSearch = search;
            o.Reverse = search;
            PuzzleGenerator g(*state, o, ProgramStyles());
            PlainGenerator plain(search);
            // The same seed gives both the same draws, so they make the same layout.
            Randomize(99);
            g.RunAttempt();
            const int placedProject = n - state->Unplaced;
            const float nextProject = Rnd();
            Randomize(99);
            const int placedPlain = plain.Attempt(words);
            const float nextPlain = Rnd();
            if (placedProject != placedPlain)
                std::printf("note: %d words placed by the generator, %d by the baseline\n", placedProject, placedPlain);
            if (nextProject != nextPlain)
                std::printf("note: the generator and the baseline drew a different number of times\n");
            if (int diff = DifferentCells(*state, plain))
                std::printf("note: %d cells differ between the generator and the baseline\n", diff);
            const bench::RatioResult r = bench::Interleave(
                [&] {
                    Randomize(99);
                    g.RunAttempt();
                },
                [&] {
                    Randomize(99);
                    plain.Attempt(words);
                },
                7, 0.1);
            bench::PrintRatio(search ? "word search attempt" : "crossword attempt", "plain array", n, "words", "word",
                              r);
        }
    }
    return 0;
}
