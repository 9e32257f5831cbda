#include "training/puzzle/PuzzleGenerator.h"

#include "core/text/Random.h"
#include "training/puzzle/PuzzleRules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
constexpr int kWindowWords = 4;      // words whose placements are listed per step
constexpr int kCellsPerLetter = 24;  // crossing cells tried per letter of a word
constexpr int kFreeTries = 24;       // random free places tried per word
constexpr int kMaxIndexed = 256;
constexpr size_t kLookAhead = 64;  // further words asked for a crossing when the window has none

int32_t Pack(int x, int y) { return (y << 16) | x; }
}  // namespace

void EnsureCandidateRoom(CandidateArrays& c, int32_t n) {
    if (c.Capacity >= n) return;
    c.Capacity = n;
    c.Candidates.resize(size_t(n) + 1);
    c.CandidateKeys.resize(size_t(n) + 1, 0);
}

PuzzleGenerator::PuzzleGenerator(PuzzleState& state, const PuzzleGenOptions& options, const StyleTable& styles)
    : s_(state), o_(options), styles_(styles), index_(256), dirBits_(size_t(kGridSide) * kGridSide, 0) {}

bool PuzzleGenerator::Backwards(const PuzzleWord& w) const {
    if (!s_.StyleSens || w.LetterStyles.isEmpty()) return false;
    return LetterStyleBackwards(s_, styles_, uint8_t(w.LetterStyles[0].unicode()));
}

bool PuzzleGenerator::AllowedOrientation(const PuzzleWord& w, int view, bool reversed) const {
    if (o_.Reverse) return true;
    // A right-to-left word reads from right to left wherever it runs across or
    // diagonally, and from top to bottom when it runs down.
    const bool natural = view != 1 && Backwards(w);
    return reversed == natural;
}

void PuzzleGenerator::StartLayout() {
    // The first layout also empties what an earlier play left; later ones only
    // their own cells.
    ClearGrid(s_, !cleared_);
    cleared_ = true;
    for (int v = 0; v < 4; ++v) {
        sides_[v].count = 0;
        for (int u = 0; u < 4; ++u) {
            if (u == v || !s_.DirUsed[size_t(u)]) continue;
            Side& side = sides_[v];
            ViewStep(u, side.dx[side.count], side.dy[side.count]);
            side.offset[side.count] = ptrdiff_t(side.dy[side.count]) * kGridSide + side.dx[side.count];
            ++side.count;
        }
    }
    if (!o_.UseAll) {
        const int h = std::clamp<int>(o_.FieldH, 5, 200);
        int w = std::clamp<int>(o_.FieldW, 5, 200);
        // The field must fit view 0 (250 columns, 200 rows); a hexagonal one leans.
        if (s_.CellShape == 6) w = std::min(w, 248 - (h + 1) / 2);
        s_.FieldH1 = int16_t(h - 1);
        s_.FieldW1 = int16_t(w - 1);
        s_.FieldY0 = int16_t(std::max(0, (200 - h) / 2));
        s_.FieldX0 = int16_t(std::max(1, (250 - w - (s_.CellShape == 6 ? (h + 1) / 2 : 0)) / 2));
        MakeFieldShape(s_, 0);
    }
    const int top = std::max<int>(s_.FieldY0, 1), bottom = s_.FieldY0 + s_.FieldH1;
    rectangular_ = top <= bottom;
    fieldLeft_ = std::max<int>(s_.RowFirst[0][size_t(top)], 1);
    fieldRight_ = s_.RowLast[0][size_t(top)];
    for (int y = top; y <= bottom && rectangular_; ++y)
        rectangular_ =
            std::max<int>(s_.RowFirst[0][size_t(y)], 1) == fieldLeft_ && s_.RowLast[0][size_t(y)] == fieldRight_;
    for (auto& list : index_) list.clear();
    // Only the cells of the words placed before carry direction bits.
    for (int32_t word : order_) {
        const PuzzleWord& w = s_.Words[size_t(word)];
        for (int k = 0; k < w.Length; ++k)
            dirBits_[size_t(w.StartY + k * w.StepY) * kGridSide + size_t(w.StartX + k * w.StepX)] = 0;
    }
    order_.clear();
    crossings_ = 0;
    minX_ = minY_ = INT_MAX;
    maxX_ = maxY_ = INT_MIN;
    s_.Unplaced = s_.WordCount();
}

PuzzleGenerator::Probe PuzzleGenerator::ProbeOf(const PuzzleWord& w) {
    // A cell byte is never above 255: a letter code above it matches no cell, and
    // neither does 0, which is no letter.
    letterCodes_.resize(size_t(std::max<int>(w.Length, 0)));
    for (int k = 0; k < w.Length; ++k) {
        const char16_t u = w.Letters[k].unicode();
        letterCodes_[size_t(k)] = u > 0xFF ? uint8_t(0) : uint8_t(u);
    }
    Probe p;
    p.cells = s_.Grid.data();
    p.letters = letterCodes_.data();
    p.length = w.Length;
    p.rowFirst = s_.RowFirst[0].data();
    p.rowLast = s_.RowLast[0].data();
    p.top = std::max<int>(s_.FieldY0, 1);
    p.rows = unsigned(s_.FieldY0 + s_.FieldH1 - p.top);
    // Column 0 never holds a letter: a first cell of 0 means "not placed".
    p.left = rectangular_ ? fieldLeft_ : 1;
    p.columns = rectangular_ ? unsigned(fieldRight_ - fieldLeft_) : unsigned(kGridBound - 1);
    p.rowBounds = !rectangular_;
    // No row or no column: nothing lies in the field.
    p.none = s_.FieldY0 + s_.FieldH1 < p.top || (rectangular_ && fieldRight_ < fieldLeft_);
    p.cross = !o_.WordSearch;
    p.besides = p.cross && !o_.AllowTwins;
    // On square cells a letter beside a free cell would continue a word crossed
    // next to it only diagonally, which no word does there: no contact to look for.
    p.contacts = s_.DirUsed[2] || s_.DirUsed[3];
    return p;
}

// Built into its callers: ListCandidates calls it for every place it tries, and
// most places fail at their first letters, so a call would cost as much as the check.
[[gnu::always_inline]] inline int PuzzleGenerator::Evaluate(const Probe& p, int x0, int y0, int sx, int sy, int view,
                                                            int* crossings) const {
    const uint8_t* cells = p.cells;
    const uint8_t* letters = p.letters;
    const int length = p.length;
    const uint8_t viewBit = uint8_t(1 << view);
    const Side& side = sides_[view];
    if (p.none) return INT_MIN;
    int hits = 0;
    int x = x0, y = y0;
    for (int k = 0; k < length; ++k, x += sx, y += sy) {
        // Inside the field's box, and for a field of uneven rows inside the row.
        if (unsigned(x - p.left) > p.columns || unsigned(y - p.top) > p.rows) return INT_MIN;
        if (p.rowBounds && (x < p.rowFirst[y] || x > p.rowLast[y])) return INT_MIN;
        const size_t at = size_t(y) * kGridSide + size_t(x);
        const uint8_t c = cells[at];
        if (IsLetter(c)) {
            if (c != letters[k]) return INT_MIN;
            if (dirBits_[at] & viewBit) return INT_MIN;
            ++hits;
            continue;
        }
        if (p.cross && c == kCellBlock) return INT_MIN;
        if (p.besides) {
            // Letters never touch beside a word: x and y lie at least one cell
            // inside the grid, so the neighbours are in it. A crossing's own
            // contacts are no such touch: on hexagonal and octagonal cells the
            // letters next to a crossing always meet the crossed word's letters.
            for (int k2 = 0; k2 < side.count; ++k2) {
                const ptrdiff_t off = side.offset[k2];
                const int dx = side.dx[k2], dy = side.dy[k2];
                if (IsLetter(cells[ptrdiff_t(at) + off]) &&
                    !(p.contacts && CrossingContact(x, y, sx, sy, k, length, x + dx, y + dy)))
                    return INT_MIN;
                if (IsLetter(cells[ptrdiff_t(at) - off]) &&
                    !(p.contacts && CrossingContact(x, y, sx, sy, k, length, x - dx, y - dy)))
                    return INT_MIN;
            }
        }
    }
    if (p.cross) {
        for (int k : {-1, length}) {
            const int bx = x0 + k * sx, by = y0 + k * sy;
            if (bx < 0 || by < 0 || !s_.InField(bx, by) || IsLetter(cells[size_t(by) * kGridSide + size_t(bx)]))
                return INT_MIN;
        }
        // A word lying wholly on letters of other words adds nothing to the puzzle.
        if (hits == length) return INT_MIN;
    }
    int score = hits * 64;
    if (o_.UseAll && minX_ <= maxX_) {
        const int ex = x0 + (length - 1) * sx, ey = y0 + (length - 1) * sy;
        const int nminX = std::min({minX_, x0, ex}), nmaxX = std::max({maxX_, x0, ex});
        const int nminY = std::min({minY_, y0, ey}), nmaxY = std::max({maxY_, y0, ey});
        score -= 4 * ((nmaxX - nminX) - (maxX_ - minX_) + (nmaxY - nminY) - (maxY_ - minY_));
    }
    if (crossings) *crossings = hits;
    return score;
}

bool PuzzleGenerator::CrossingContact(int x, int y, int sx, int sy, int k, int length, int nx, int ny) const {
    // The letter at (nx, ny) beside the word's free cell k is allowed when the word
    // crosses at its cell k-1 or k+1 and that letter continues the crossed word
    // from the crossing.
    for (int dir : {-1, 1}) {
        if (k + dir < 0 || k + dir >= length) continue;
        const int cx = x + dir * sx, cy = y + dir * sy;
        const size_t c = size_t(cy) * kGridSide + size_t(cx);
        if (!IsLetter(s_.Grid[c])) continue;
        const int dx = nx - cx, dy = ny - cy;
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) continue;
        const int view = DirectionOfStep(dx, dy);
        int vx = 0, vy = 0;
        ViewStep(view, vx, vy);
        if ((vx != dx || vy != dy) && (vx != -dx || vy != -dy)) continue;
        const uint8_t bit = uint8_t(1 << view);
        if (dirBits_[c] & dirBits_[size_t(ny) * kGridSide + size_t(nx)] & bit) return true;
    }
    return false;
}

void PuzzleGenerator::AddCandidate(std::vector<Candidate>& top, const Candidate& c, std::vector<float>& ties) {
    // Keeps the three best; among equal scores a random key decides.
    const float key = Rnd();
    size_t pos = 0;
    while (pos < top.size() && (top[pos].score > c.score || (top[pos].score == c.score && ties[pos] >= key))) ++pos;
    if (pos >= 3) return;
    top.insert(top.begin() + ptrdiff_t(pos), c);
    ties.insert(ties.begin() + ptrdiff_t(pos), key);
    if (top.size() > 3) {
        top.pop_back();
        ties.pop_back();
    }
}

void PuzzleGenerator::ListCandidates(int32_t word, bool freeToo) {
    PuzzleWord& w = s_.Words[size_t(word)];
    if (w.Length < 2) {
        w.Score = -1;
        return;
    }
    std::vector<Candidate> top;
    std::vector<float> ties;
    top.reserve(4);
    ties.reserve(4);
    // The steps of the views and the orientations the word may take, once per word;
    // the crossing loop tries only the allowed ones, in the order of view and
    // direction.
    int stepX[4] = {}, stepY[4] = {};
    bool allowed[4][2] = {};
    struct Orientation {
        int view, dx, dy;
        bool reversed;
    };
    Orientation all[4][2];
    Orientation orients[8];
    int orientCount = 0;
    for (int view = 0; view < 4; ++view) {
        ViewStep(view, stepX[view], stepY[view]);
        for (int rev = 0; rev < 2; ++rev) {
            all[view][rev] = {view, rev ? -stepX[view] : stepX[view], rev ? -stepY[view] : stepY[view], rev != 0};
            allowed[view][rev] = s_.DirUsed[size_t(view)] && AllowedOrientation(w, view, rev != 0);
            if (allowed[view][rev]) orients[orientCount++] = all[view][rev];
        }
    }
    const Probe probe = ProbeOf(w);
    auto consider = [&](int x0, int y0, const Orientation& d) {
        const int score = Evaluate(probe, x0, y0, d.dx, d.dy, d.view, nullptr);
        if (score == INT_MIN) return;
        Candidate c;
        c.word = word;
        c.score = score;
        c.view = d.view;
        int r = 0, col = 0;
        ViewOfCell(d.view, x0, y0, r, col);
        c.row = r;
        c.column = col;
        c.reversed = d.reversed;
        AddCandidate(top, c, ties);
    };
    for (int k = 0; k < w.Length; ++k) {
        const auto& cells = index_[size_t(w.Letters[k].unicode() & 0xFF)];
        if (cells.empty()) continue;
        const size_t n = cells.size();
        const size_t start = size_t(Rnd() * float(n)) % n;
        const size_t tries = std::min<size_t>(n, kCellsPerLetter);
        for (size_t t = 0; t < tries; ++t) {
            const int32_t p = cells[(start + t) % n];
            const int px = p & 0xFFFF, py = p >> 16;
            for (int o = 0; o < orientCount; ++o) {
                const Orientation& d = orients[o];
                consider(px - k * d.dx, py - k * d.dy, d);
            }
        }
    }
    if (freeToo || (top.empty() && !crossOnly_)) {
        int x0 = s_.FieldX0, x1 = s_.FieldX0 + s_.FieldW1 + (s_.CellShape == 6 ? s_.FieldH1 / 2 + 1 : 0);
        int y0 = s_.FieldY0, y1 = s_.FieldY0 + s_.FieldH1;
        if (o_.UseAll && minX_ <= maxX_) {
            // Near the used box, so the layout stays compact.
            x0 = std::max(x0, minX_ - w.Length - 1);
            x1 = std::min(x1, maxX_ + w.Length + 1);
            y0 = std::max(y0, minY_ - w.Length - 1);
            y1 = std::min(y1, maxY_ + w.Length + 1);
        }
        std::vector<int> views;
        for (int v = 0; v < 4; ++v)
            if (s_.DirUsed[size_t(v)]) views.push_back(v);
        for (int t = 0; t < kFreeTries; ++t) {
            const int view = views[size_t(Rnd() * float(views.size())) % views.size()];
            const bool rev = Rnd() < 0.5f;
            if (!allowed[view][rev ? 1 : 0]) continue;
            const int x = x0 + int(Rnd() * float(x1 - x0 + 1));
            const int y = y0 + int(Rnd() * float(y1 - y0 + 1));
            consider(x, y, all[view][rev ? 1 : 0]);
        }
    }
    if (top.empty() && !crossOnly_ && o_.UseAll && minX_ <= maxX_) {
        // "Use all": a word that finds no place near the others goes just outside
        // the used box, where nothing can be in its way.
        const int L = w.Length;
        const bool rev0 = !AllowedOrientation(w, 0, false), rev1 = !AllowedOrientation(w, 1, false);
        const int midX = (minX_ + maxX_) / 2, midY = (minY_ + maxY_) / 2;
        const struct {
            int x, y, view;
            bool rev;
        } spots[] = {
            {rev0 ? minX_ + L - 1 : minX_, maxY_ + 3, 0, rev0}, {rev0 ? midX + L - 1 : midX, maxY_ + 3, 0, rev0},
            {rev0 ? minX_ + L - 1 : minX_, minY_ - 3, 0, rev0}, {maxX_ + 3, rev1 ? minY_ + L - 1 : minY_, 1, rev1},
            {maxX_ + 3, rev1 ? midY + L - 1 : midY, 1, rev1},   {minX_ - 3, rev1 ? minY_ + L - 1 : minY_, 1, rev1}};
        for (const auto& spot : spots) consider(spot.x, spot.y, all[spot.view][spot.rev ? 1 : 0]);
    }
    if (top.empty()) return;
    const int32_t k = int32_t(top.size());
    if (cands_.Count + k > cands_.Capacity) EnsureCandidateRoom(cands_, cands_.Count + k + 10);
    for (const Candidate& c : top) cands_.Candidates[size_t(++cands_.Count)] = c;
}

void PuzzleGenerator::Enter(int32_t word, const Placement& p, int score) {
    PuzzleWord& w = s_.Words[size_t(word)];
    w.StartX = int16_t(p.x);
    w.StartY = int16_t(p.y);
    w.StepX = int16_t(p.sx);
    w.StepY = int16_t(p.sy);
    w.View = int16_t(p.view);
    w.Reversed = p.reversed;
    w.Direction = DirectionOfStep(p.sx, p.sy);
    w.Score = int16_t(std::clamp(score, -32000, 32000));
    int r = 0, c = 0;
    const int fx = p.reversed ? p.x + (w.Length - 1) * p.sx : p.x;
    const int fy = p.reversed ? p.y + (w.Length - 1) * p.sy : p.y;
    ViewOfCell(p.view, fx, fy, r, c);
    w.ViewRow = int16_t(r);
    w.ViewCol = int16_t(c);
    int x = p.x, y = p.y;
    for (int k = 0; k < w.Length; ++k, x += p.sx, y += p.sy) {
        if (!IsLetter(s_.Cell(0, y, x))) {
            auto& list = index_[size_t(w.Letters[k].unicode() & 0xFF)];
            if (list.size() < size_t(kMaxIndexed)) list.push_back(Pack(x, y));
            else list[size_t(Rnd() * float(list.size())) % list.size()] = Pack(x, y);
        } else {
            ++crossings_;
        }
        dirBits_[size_t(y) * kGridSide + size_t(x)] |= uint8_t(1 << p.view);
        minX_ = std::min(minX_, x);
        maxX_ = std::max(maxX_, x);
        minY_ = std::min(minY_, y);
        maxY_ = std::max(maxY_, y);
    }
    EnterWord(s_, w, true);
    order_.push_back(word);
    --s_.Unplaced;
}

int64_t PuzzleGenerator::RunAttempt() {
    StartLayout();
    const int n = s_.WordCount();
    std::vector<std::pair<float, int32_t>> keyed;
    for (int i = 1; i <= n; ++i) {
        PuzzleWord& w = s_.Words[size_t(i)];
        w.StartX = w.StartY = 0;
        if (w.Length < 2) {
            w.Score = -1;
            continue;
        }
        w.Score = 0;
        keyed.emplace_back(float(w.Length) + Rnd() * 4.0f, i);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    size_t next = 0;
    std::vector<int32_t> window;
    if (!keyed.empty()) {
        // The first word lies in the middle of the field, running east.
        const int32_t first = keyed[next++].second;
        const PuzzleWord& w = s_.Words[size_t(first)];
        const bool rev = !AllowedOrientation(w, 0, false);
        const int cy = s_.FieldY0 + s_.FieldH1 / 2;
        const int rowFirst = s_.RowFirst[0][size_t(cy)], rowLast = s_.RowLast[0][size_t(cy)];
        int x = (rowFirst + rowLast) / 2 - w.Length / 2;
        if (rev) x += w.Length - 1;
        Placement p{x, cy, rev ? -1 : 1, 0, 0, rev};
        if (Evaluate(ProbeOf(w), p.x, p.y, p.sx, p.sy, 0, nullptr) != INT_MIN) Enter(first, p, 0);
        else window.push_back(first);
    }
    while (true) {
        while (window.size() < size_t(kWindowWords) && next < keyed.size()) window.push_back(keyed[next++].second);
        if (window.empty()) break;
        cands_.Count = 0;
        // A crossword word goes beside the others only when no word crosses them:
        // first the window's words, then the next ones are asked for a crossing, so
        // that short words with few letters in common still join the one block.
        crossOnly_ = !o_.WordSearch && !order_.empty();
        for (int32_t word : window) ListCandidates(word, o_.WordSearch || order_.empty());
        for (size_t k = next; crossOnly_ && cands_.Count == 0 && k < keyed.size() && k < next + kLookAhead; ++k) {
            ListCandidates(keyed[k].second, false);
            if (cands_.Count == 0) continue;
            std::swap(keyed[k], keyed[next]);
            window.push_back(keyed[next++].second);
        }
        const bool crossing = crossOnly_ && cands_.Count > 0;
        crossOnly_ = false;
        if (!o_.WordSearch && !order_.empty() && cands_.Count == 0)
            for (int32_t word : window) ListCandidates(word, false);
        if (cands_.Count == 0) {
            window.clear();  // nothing of these fits any more: they stay unplaced
            continue;
        }
        // Rank by falling score, equal scores at random.
        std::vector<std::pair<std::pair<int32_t, float>, int32_t>> rank;
        rank.reserve(size_t(cands_.Count));
        for (int32_t i = 1; i <= cands_.Count; ++i) rank.push_back({{cands_.Candidates[size_t(i)].score, Rnd()}, i});
        std::sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int32_t i = 1; i <= cands_.Count; ++i) cands_.CandidateKeys[size_t(i)] = rank[size_t(i - 1)].second;
        const Candidate& c = cands_.Candidates[size_t(cands_.CandidateKeys[1])];
        Placement p;
        CellOfView(c.view, c.row, c.column, p.x, p.y);
        ViewStep(c.view, p.sx, p.sy);
        p.view = c.view;
        p.reversed = c.reversed;
        if (c.reversed) {
            p.sx = -p.sx;
            p.sy = -p.sy;
        }
        Enter(c.word, p, c.score);
        // Words of the window that had no placement at all stay unplaced; a word
        // that only found no crossing yet may find one beside the next word.
        std::vector<int32_t> kept;
        for (int32_t word : window) {
            if (word == c.word) continue;
            bool listed = crossing;
            for (int32_t i = 1; i <= cands_.Count && !listed; ++i) listed = cands_.Candidates[size_t(i)].word == word;
            if (listed) kept.push_back(word);
        }
        window.swap(kept);
    }
    const int placed = int(order_.size());
    const int64_t area = minX_ <= maxX_ ? int64_t(maxX_ - minX_ + 1) * (maxY_ - minY_ + 1) : 0;
    const int64_t apart = o_.WordSearch ? 0 : int64_t(std::max(Blocks() - 1, 0));
    const int64_t value = int64_t(placed) * 100000000000LL - std::min<int64_t>(apart, 9999) * 10000000LL +
                          std::min<int64_t>(crossings_, 999) * 10000LL - std::min<int64_t>(area, 9999);
    if (value > best_) {
        best_ = value;
        bestOrder_ = order_;
        for (int i = 1; i <= n; ++i) {
            PuzzleWord& w = s_.Words[size_t(i)];
            w.MarkX = w.StartX;
            w.MarkY = w.StartY;
            w.MarkStepX = w.StepX;
            w.MarkStepY = w.StepY;
            w.MarkLength = w.StartX ? w.Length : int16_t(0);
        }
    }
    return value;
}

int PuzzleGenerator::Blocks() {
    // Union-find over the placed words; a cell remembers the first word through it.
    std::vector<int32_t> parent(order_.size());
    for (size_t i = 0; i < parent.size(); ++i) parent[i] = int32_t(i);
    const auto root = [&](int32_t i) {
        while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    if (order_.empty()) return 0;
    // Every placed letter lies in the used box: the owners need only its cells.
    const size_t width = size_t(maxX_ - minX_ + 1);
    std::vector<int32_t>& owner = owner_;
    owner.assign(width * size_t(maxY_ - minY_ + 1), -1);
    int blocks = int(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) {
        const PuzzleWord& w = s_.Words[size_t(order_[i])];
        for (int k = 0; k < w.Length; ++k) {
            int32_t& o = owner[size_t(w.StartY + k * w.StepY - minY_) * width + size_t(w.StartX + k * w.StepX - minX_)];
            if (o < 0) {
                o = int32_t(i);
                continue;
            }
            const int32_t a = root(o), b = root(int32_t(i));
            if (a != b) {
                parent[size_t(b)] = a;
                --blocks;
            }
        }
    }
    return blocks;
}

void PuzzleGenerator::PlayBest() {
    StartLayout();
    const int n = s_.WordCount();
    // The best layout again, in its order, from the marks.
    for (int32_t word : bestOrder_) {
        PuzzleWord& w = s_.Words[size_t(word)];
        Placement p;
        p.x = w.MarkX;
        p.y = w.MarkY;
        p.sx = w.MarkStepX;
        p.sy = w.MarkStepY;
        p.view = DirectionOfStep(p.sx, p.sy);
        p.reversed = false;
        int vx = 0, vy = 0;
        ViewStep(p.view, vx, vy);
        p.reversed = vx != p.sx || vy != p.sy;
        Enter(word, p, w.Score);
    }
    // Unplaced words first, then the placed ones with the first placed last.
    std::vector<PuzzleWord> ordered;
    ordered.reserve(size_t(n) + 1);
    ordered.push_back(PuzzleWord());
    std::vector<bool> placed(size_t(n) + 1, false);
    for (int32_t word : bestOrder_) placed[size_t(word)] = true;
    for (int i = 1; i <= n; ++i) {
        if (placed[size_t(i)]) continue;
        PuzzleWord w = s_.Words[size_t(i)];
        w.StartX = w.StartY = 0;
        ordered.push_back(w);
    }
    for (auto it = bestOrder_.rbegin(); it != bestOrder_.rend(); ++it) ordered.push_back(s_.Words[size_t(*it)]);
    for (int i = 1; i <= n; ++i) {
        PuzzleWord& w = ordered[size_t(i)];
        w.MarkX = w.MarkY = w.MarkStepX = w.MarkStepY = w.MarkLength = 0;
        w.Errors = 0;
        w.Complete = false;
        s_.Words[size_t(i)] = w;
    }
    s_.Unplaced = n - int32_t(bestOrder_.size());
    if (o_.UseAll) MakeFieldShape(s_, 1);
    FinishCells();
}

void PuzzleGenerator::FinishCells() {
    // Letters and their styles of the puzzle, for the word search's fillers.
    std::vector<std::pair<uint8_t, uint8_t>> pool;
    for (int y = s_.FieldY0; y <= s_.FieldY0 + s_.FieldH1; ++y) {
        for (int x = s_.RowFirst[0][size_t(y)]; x <= s_.RowLast[0][size_t(y)]; ++x) {
            uint8_t& c = s_.Cell(0, y, x);
            if (!IsLetter(c)) {
                c = kCellBlock;
                if (s_.Cell(4, y, x) != kStyleBorder) s_.Cell(4, y, x) = kStyleNone;
            } else {
                pool.emplace_back(c, s_.Cell(4, y, x));
            }
        }
    }
    for (int y = s_.FieldY0; y <= s_.FieldY0 + s_.FieldH1; ++y) {
        for (int x = s_.RowFirst[0][size_t(y)]; x <= s_.RowLast[0][size_t(y)]; ++x) {
            const uint8_t c = s_.Cell(0, y, x);
            s_.Cell(3, y, x) = 0;
            if (IsLetter(c)) {
                s_.Cell(1, y, x) = o_.WordSearch ? c : kCellBlank;
            } else if (o_.WordSearch && !pool.empty()) {
                const auto& f = pool[size_t(Rnd() * float(pool.size())) % pool.size()];
                s_.Cell(1, y, x) = f.first;
                s_.Cell(4, y, x) = f.second;
            } else {
                s_.Cell(1, y, x) = c;
            }
        }
    }
    if (!o_.WordSearch) {
        const int n = s_.WordCount();
        for (int i = s_.Unplaced + 1; i <= n; ++i) {
            const PuzzleWord& w = s_.Words[size_t(i)];
            MarkWordLinks(s_, w.StartX, w.StartY, w.StepX, w.StepY, w.Length);
        }
    }
}
