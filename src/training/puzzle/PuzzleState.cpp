#include "training/puzzle/PuzzleState.h"

#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"

#include <algorithm>

PuzzleState::PuzzleState(const OptTable& lessonOpts)
    : Grid(size_t(kGridLayers) * kGridSide * kGridSide, kCellOutside), Words(2), LetterStyleNr(kMaxLetterStyles + 1, 0),
      LetterCharset(kMaxLetterStyles + 1, 0), LitX(11, 0), LitY(11, 0), lessonOpts_(&lessonOpts) {
    std::fill(Grid.begin() + ptrdiff_t(4) * kGridSide * kGridSide, Grid.end(), kStyleNone);
    for (int v = 0; v < 4; ++v) {
        RowFirst[size_t(v)].assign(kGridSide, int16_t(ViewCols[size_t(v)] + 1));
        RowLast[size_t(v)].assign(kGridSide, -1);
        RowSetFirst[size_t(v)].assign(kGridSide, int16_t(ViewCols[size_t(v)] + 1));
        RowSetLast[size_t(v)].assign(kGridSide, -1);
        UsedRowMin[size_t(v)] = int16_t(ViewRows[size_t(v)] + 1);
        UsedRowMax[size_t(v)] = -1;
        UsedColMin[size_t(v)] = int16_t(ViewCols[size_t(v)] + 1);
        UsedColMax[size_t(v)] = -1;
    }
}

int PuzzleState::WordCount() const {
    return std::clamp<int32_t>(lessonOpts_->Long(Opt_UnitCount), 0, int32_t(Words.size()) - 1);
}

void ViewOfCell(int view, int x, int y, int& row, int& col) {
    switch (view) {
        case 0:
            row = y;
            col = x;
            break;
        case 1:
            row = x;
            col = y;
            break;
        case 2:
            row = y - x + 250;
            col = x;
            break;
        default:
            row = x + y - 1;
            col = x;
            break;
    }
}

void CellOfView(int view, int row, int col, int& x, int& y) {
    switch (view) {
        case 0:
            x = col;
            y = row;
            break;
        case 1:
            x = row;
            y = col;
            break;
        case 2:
            x = col;
            y = row + col - 250;
            break;
        default:
            x = col;
            y = row - col + 1;
            break;
    }
}

void ViewStep(int view, int& sx, int& sy) {
    static const int kSx[4] = {1, 0, 1, 1};
    static const int kSy[4] = {0, 1, 1, -1};
    sx = kSx[view & 3];
    sy = kSy[view & 3];
}

int16_t DirectionOfStep(int sx, int sy) {
    if (sx + sy == 0) return 3;
    if (sx == sy) return 2;
    if (sx == 0) return 1;
    return 0;
}

uint8_t LinkBit(int sx, int sy) {
    if (sy == 0) return sx > 0 ? 1 : 16;
    if (sx == 0) return sy > 0 ? 4 : 64;
    if (sy > 0) return sx > 0 ? 2 : 8;
    return sx > 0 ? 128 : 32;
}

int16_t ShapeRowOffset(int16_t shape, int y, int y0) { return shape == 6 ? int16_t((y - y0 + 1) / 2) : int16_t(0); }

void SetCellShape(PuzzleState& s, int16_t shape) {
    s.CellShape = shape == 6 || shape == 8 ? shape : int16_t(4);
    s.DirUsed = {true, true, s.CellShape >= 6, s.CellShape == 8};
}

void ClearGrid(PuzzleState& s, bool withPlay) {
    for (int v = 0; v < 4; ++v) {
        const size_t vi = size_t(v);
        for (int r = 0; r <= kGridBound; ++r) {
            const size_t ri = size_t(r);
            // A later attempt of the generator finds every cell it did not set
            // empty already: only its own cells are emptied again.
            int first = withPlay ? std::min(s.RowSetFirst[vi][ri], s.RowFirst[vi][ri]) : s.RowSetFirst[vi][ri];
            int last = withPlay ? std::max(s.RowSetLast[vi][ri], s.RowLast[vi][ri]) : s.RowSetLast[vi][ri];
            first = std::max(first, 0);
            last = std::min(last, kGridBound);
            if (first <= last) {
                std::fill(&s.Cell(v, r, first), &s.Cell(v, r, last) + 1, kCellOutside);
                if (!withPlay && s.StyleSens)
                    std::fill(&s.Cell(4 + v, r, first), &s.Cell(4 + v, r, last) + 1, kStyleNone);
            }
            s.RowSetFirst[vi][ri] = s.RowFirst[vi][ri] = int16_t(s.ViewCols[vi] + 1);
            s.RowSetLast[vi][ri] = s.RowLast[vi][ri] = -1;
        }
        s.UsedColMin[vi] = int16_t(s.ViewCols[vi] + 1);
        s.UsedColMax[vi] = -1;
        s.UsedRowMin[vi] = int16_t(s.ViewRows[vi] + 1);
        s.UsedRowMax[vi] = -1;
    }
    // Play keeps entered letters and links in layers 1 and 3 by view 0's places;
    // they go with the field.
    const int top = std::max<int>(s.FieldY0, 0), bottom = std::min(s.FieldY0 + s.FieldH1, kGridBound);
    if (withPlay && top <= bottom)
        for (int l = 1; l <= 3; ++l) std::fill(&s.Cell(l, top, 0), &s.Cell(l, bottom, kGridBound) + 1, kCellOutside);
    if (withPlay && s.StyleSens)
        std::fill(s.Grid.begin() + ptrdiff_t(4) * kGridSide * kGridSide, s.Grid.end(), kStyleNone);
    MakeFieldShape(s, 2);
}

void MakeFieldShape(PuzzleState& s, int kind) {
    if (kind == 2) {
        s.FieldY0 = 1;
        s.FieldH1 = 197;
        s.FieldX0 = 1;
        // A hexagonal field leans: its last row starts half its height further right.
        s.FieldW1 = s.CellShape == 6 ? int16_t(120) : int16_t(247);
    } else if (kind == 1) {
        int ymin = kGridBound, ymax = -1;
        for (int y = 0; y <= 199; ++y) {
            if (s.RowSetFirst[0][size_t(y)] <= s.RowSetLast[0][size_t(y)]) {
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
        }
        if (ymax < 0) return;
        int lo = kGridBound, hi = -kGridBound;
        for (int y = ymin; y <= ymax; ++y) {
            if (s.RowSetFirst[0][size_t(y)] > s.RowSetLast[0][size_t(y)]) continue;
            const int off = ShapeRowOffset(s.CellShape, y, ymin);
            lo = std::min(lo, s.RowSetFirst[0][size_t(y)] - off);
            hi = std::max(hi, s.RowSetLast[0][size_t(y)] - off);
        }
        s.FieldY0 = int16_t(ymin);
        s.FieldH1 = int16_t(ymax - ymin);
        s.FieldX0 = int16_t(lo);
        s.FieldW1 = int16_t(hi - lo);
    }
    for (int v = 0; v < 4; ++v) {
        std::fill(s.RowFirst[size_t(v)].begin(), s.RowFirst[size_t(v)].end(), int16_t(s.ViewCols[size_t(v)] + 1));
        std::fill(s.RowLast[size_t(v)].begin(), s.RowLast[size_t(v)].end(), int16_t(-1));
    }
    const int lastRow = s.FieldY0 + s.FieldH1;
    for (int y = s.FieldY0; y <= lastRow; ++y) {
        const int first = s.FieldX0 + ShapeRowOffset(s.CellShape, y, s.FieldY0);
        s.RowFirst[0][size_t(y)] = int16_t(first);
        s.RowLast[0][size_t(y)] = int16_t(first + s.FieldW1);
        // The other views get the bounds of the same cells seen along their rows.
        // Every line of a view crosses the field in one stretch, so its ends lie on
        // the field's edge: the first and last rows and the ends of the others.
        const bool edgeRow = y == s.FieldY0 || y == lastRow;
        const int step = edgeRow || s.FieldW1 == 0 ? 1 : s.FieldW1;
        for (int x = first; x <= first + s.FieldW1; x += step) {
            for (int v = 1; v < 4; ++v) {
                int r = 0, c = 0;
                ViewOfCell(v, x, y, r, c);
                if (r < 0 || r > kGridBound) continue;
                auto& f = s.RowFirst[size_t(v)][size_t(r)];
                auto& l = s.RowLast[size_t(v)][size_t(r)];
                f = std::min<int16_t>(f, int16_t(c));
                l = std::max<int16_t>(l, int16_t(c));
            }
        }
    }
}

void SetCell(PuzzleState& s, int x, int y, uint8_t code, uint8_t style) {
    for (int v = 0; v < 4; ++v) {
        int r = 0, c = 0;
        ViewOfCell(v, x, y, r, c);
        if (r < 0 || r > kGridBound || c < 0 || c > kGridBound) continue;
        const size_t vi = size_t(v);
        s.Cell(v, r, c) = code;
        s.Cell(4 + v, r, c) = style;
        auto& sf = s.RowSetFirst[vi][size_t(r)];
        auto& sl = s.RowSetLast[vi][size_t(r)];
        sf = std::min<int16_t>(sf, int16_t(c));
        sl = std::max<int16_t>(sl, int16_t(c));
        s.UsedRowMin[vi] = std::min<int16_t>(s.UsedRowMin[vi], int16_t(r));
        s.UsedRowMax[vi] = std::max<int16_t>(s.UsedRowMax[vi], int16_t(r));
        s.UsedColMin[vi] = std::min<int16_t>(s.UsedColMin[vi], int16_t(c));
        s.UsedColMax[vi] = std::max<int16_t>(s.UsedColMax[vi], int16_t(c));
    }
}

void EnterWord(PuzzleState& s, const PuzzleWord& w, bool withBlocks) {
    if (w.StartX == 0 && w.StartY == 0) return;
    for (int k = 0; k < w.Length; ++k) {
        const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
        const uint8_t style = k < w.LetterStyles.size() ? uint8_t(w.LetterStyles[k].unicode()) : kStyleNone;
        SetCell(s, x, y, uint8_t(w.Letters[k].unicode()), s.StyleSens ? style : kStyleNone);
    }
    if (!withBlocks) return;
    for (int k : {-1, int(w.Length)}) {
        const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
        if (x < 0 || y < 0 || x > kGridBound || y > kGridBound || !s.InField(x, y)) continue;
        const uint8_t code = s.Cell(0, y, x);
        if (code == kCellOutside || code == kCellBlock) SetCell(s, x, y, kCellBlock, kStyleBorder);
    }
}

void MarkWordLinks(PuzzleState& s, int x, int y, int sx, int sy, int length) {
    for (int k = 0; k + 1 < length; ++k) {
        const int ax = x + k * sx, ay = y + k * sy;
        const int bx = ax + sx, by = ay + sy;
        if (ax < 0 || ay < 0 || bx < 0 || by < 0 || ax > kGridBound || ay > kGridBound || bx > kGridBound ||
            by > kGridBound)
            return;
        s.Cell(3, ay, ax) |= LinkBit(sx, sy);
        s.Cell(3, by, bx) |= LinkBit(-sx, -sy);
    }
}

int16_t LetterStyleIndex(PuzzleState& s, int16_t styleNr, int16_t charset) {
    for (int k = 1; k <= s.LetterStyleCount; ++k)
        if (s.LetterStyleNr[size_t(k)] == styleNr && s.LetterCharset[size_t(k)] == charset) return int16_t(k);
    if (s.LetterStyleCount >= kMaxLetterStyles) return 1;
    ++s.LetterStyleCount;
    s.LetterStyleNr[size_t(s.LetterStyleCount)] = styleNr;
    s.LetterCharset[size_t(s.LetterStyleCount)] = charset;
    return s.LetterStyleCount;
}
