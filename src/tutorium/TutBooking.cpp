#include "tutorium/TutBooking.h"

#include "core/settings/SysRec.h"
#include "core/text/ValueHelpers.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStates.h"
#include "vocdb/VocList.h"

#include <cmath>

namespace {

// The new state of an entry: the box and the absolute position, the position kept
// within the range a state can hold.
int32_t TutState(int32_t box, int64_t absolute) {
    return box * kTutBoxFactor + int32_t(std::clamp<int64_t>(absolute, 1, kTutBoxFactor - 1));
}

bool IsUsedPos(int32_t pos) {
    for (int32_t i = 1; i <= gTutorium.UsedCount; ++i)
        if (gTutorium.UsedPos[size_t(i)] == pos) return true;
    return false;
}

void AddUsedPos(int32_t pos) {
    if (IsUsedPos(pos)) return;
    TutRec& t = gTutorium;
    if (t.UsedCount >= gTutUsedMax) GrowTutPosList(t.UsedCount + 10);
    t.UsedPos[size_t(++t.UsedCount)] = pos;
}

// The first window row holding the entry (a positive number); 0 when none.
int32_t WindowRowOf(int32_t nr) {
    for (int32_t k = 1; k <= gTutorium.UnitSize && k <= gTutPosMax; ++k)
        if (gTutPos[size_t(k)].Nr > 0 && gTutPos[size_t(k)].Nr == nr) return k;
    return 0;
}

// Clears the rows after the window and enters every entry queued behind it.
void RebuildQueue(int32_t n) {
    const TutRec& t = gTutorium;
    for (int32_t r = t.UnitSize + 1; r <= gTutPosMax; ++r) gTutPos[size_t(r)] = {};
    const int32_t limit = TutPosRowLimit();
    // Built into the pass over every entry, with the window's values in locals.
    const int64_t base = t.BasePos, size = t.UnitSize;
    ForEachTutState([&](int32_t nr, int32_t s) __attribute__((always_inline)) {
        const int32_t b = s / kTutBoxFactor;
        if (b < 1 || b > n) return;
        const int64_t d = int64_t(s % kTutBoxFactor) - base;
        if (d <= size) return;
        const int32_t row = int32_t(std::min<int64_t>(d, limit));
        if (row > gTutPosMax) GrowTutPosTable(row + 200);
        gTutPos[size_t(row)] = {nr, int16_t(b)};
    });
}

int32_t RoundHalfEven(double v) { return int32_t(std::clamp(std::nearbyint(v), -2.0e9, 2.0e9)); }

}  // namespace

void SortTutResults(std::vector<int32_t>& L, const std::vector<int32_t>& values) {
    const int32_t N = int32_t(L.size()) - 1;  // L(1 .. N)
    int32_t f = 1;
    do {
        f *= 2;
        int32_t g = f;
        do {
            g /= 2;
            for (int32_t s = 1; s <= N; s += f) {
                const int32_t last = s + f > N ? N - g : s + f - g - 1;
                for (int32_t a = s; a <= last; ++a)
                    if (values[size_t(L[size_t(a)])] > values[size_t(L[size_t(a + g)])])
                        std::swap(L[size_t(a)], L[size_t(a + g)]);
            }
        } while (g != 1);
    } while (f < N);
}

void PlaceTutEntry(int32_t nr, int32_t& pos, int32_t box) {
    const TutRec& t = gTutorium;
    if (box > TutBoxCount()) {
        SetVocSysPos(nr, TutState(box, int64_t(pos) + t.BasePos));
        return;
    }
    const int32_t first = t.UnitSize + 1, limit = TutPosRowLimit();
    int32_t lo = std::clamp(pos, first, limit), hi = lo + 1;
    for (;;) {
        if (lo > gTutPosMax) {
            GrowTutPosTable(lo + 50);
            break;
        }
        if (gTutPos[size_t(lo)].Nr == 0) break;
        if (hi > gTutPosMax) {
            GrowTutPosTable(hi + 50);
            lo = hi;
            break;
        }
        if (gTutPos[size_t(hi)].Nr == 0) {
            lo = hi;
            break;
        }
        lo = std::max(lo - 1, first);
        ++hi;
    }
    gTutPos[size_t(lo)].Nr = TUT_RESERVED;
    pos = lo;
    SetVocSysPos(nr, TutState(box, int64_t(pos) + t.BasePos));
}

void MakeTutUnit(bool judge, int16_t move, bool preview) {
    TutRec& t = gTutorium;
    const int32_t n = TutBoxCount();
    const int32_t m = gUnitSys[0].BoxCount;
    GrowTutPosTable(t.UnitSize);
    // The preview works out boxes only: it needs no queue and puts the window rows
    // back, so that the table, the states and the used positions stay as they were.
    std::vector<TutPosRow> kept;
    if (preview) {
        kept.assign(gTutPos.begin(), gTutPos.begin() + t.UnitSize + 1);
        for (int32_t i = 1; i <= CurrentLesson().ResultCount; ++i) CurrentLesson().Results[size_t(i)].TutBoxNew = 100;
    } else {
        RebuildQueue(n);  // over the entries up to the highest number as last read
    }

    std::vector<int32_t> L(1, 0), values(size_t(CurrentLesson().ResultCount) + 1, 0);
    for (int32_t i = 1; i <= CurrentLesson().ResultCount; ++i) {
        const ResultRec& r = CurrentLesson().Results[size_t(i)];
        values[size_t(i)] = r.LessonValue;
        const int32_t k = WindowRowOf(r.VocNr);
        if (k == 0) continue;
        if (GetVocSysPos(r.VocNr) == 0 || gTutPos[size_t(k)].Box > n) gTutPos[size_t(k)] = {};
        else L.push_back(i);
        if (!preview) AddUsedPos(t.BasePos + k);
    }
    const int32_t N = int32_t(L.size()) - 1;
    std::array<int32_t, 2> lo{}, hi{};
    if (judge) {
        SortTutResults(L, values);
        for (int c = 0; c < 2; ++c) {
            lo[size_t(c)] = int32_t(std::floor(double(t.RefuseMin[size_t(c)]) / 100.0 * N + 0.5));
            if (lo[size_t(c)] == N) lo[size_t(c)] = N - 1;
            hi[size_t(c)] = int32_t(std::floor(double(t.RefuseMax[size_t(c)]) / 100.0 * N + 0.5));
        }
    }
    const SysRec& sys = gUnitSys[1];
    for (int32_t place = 1; place <= N; ++place) {
        ResultRec& r = CurrentLesson().Results[size_t(L[size_t(place)])];
        const int32_t j = WindowRowOf(r.VocNr);
        if (j == 0) continue;
        int32_t e = gTutPos[size_t(j)].Box;
        int c = 1;
        if (e <= 0) {
            e = 1;
            c = 0;
        }
        int32_t f = move;
        if (judge) {
            if (r.Box <= m) {
                f = 0;
            } else {
                f = r.LessonValue >= t.RatingLimit ? 1 : -1;
                if (place <= lo[size_t(c)]) f = -1;
                if (place > hi[size_t(c)]) f = 1;
            }
        }
        int32_t nb = e, w = 0;
        if (f > 0) {
            nb = ClampLong(sys.RightTarget[size_t(e)], 1, n + 1);
            w = nb == n + 1 ? j : RoundHalfEven(j + double(sys.RightDelay[size_t(e)]) * t.UnitSize);
        } else if (f < 0) {
            nb = ClampLong(sys.WrongTarget[size_t(e)], 1, n + 1);
            w = nb == n + 1 ? j : RoundHalfEven(j + double(sys.WrongDelay[size_t(e)]) * t.UnitSize);
        } else {
            w = RoundHalfEven(j + double(sys.WrongDelay[size_t(e)]) * t.UnitSize);
        }
        if (preview) r.TutBoxNew = int16_t(nb);
        else PlaceTutEntry(r.VocNr, w, nb);
        gTutPos[size_t(j)] = {};
    }
    if (preview) {
        std::copy(kept.begin(), kept.end(), gTutPos.begin());
        return;
    }
    CountTutBoxes();
    CalcTutProgress();
}
