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

bool IsUsedPos(const TutCourse& course, int32_t pos) {
    for (int32_t i = 1; i <= course.Rec.UsedCount; ++i)
        if (course.Rec.UsedPos[size_t(i)] == pos) return true;
    return false;
}

void AddUsedPos(TutCourse& course, int32_t pos) {
    if (IsUsedPos(course, pos)) return;
    TutRec& t = course.Rec;
    if (t.UsedCount >= course.UsedMax) GrowTutPosList(course, t.UsedCount + 10);
    t.UsedPos[size_t(++t.UsedCount)] = pos;
}

// The first window row holding the entry (a positive number); 0 when none.
int32_t WindowRowOf(const TutCourse& course, int32_t nr) {
    for (int32_t k = 1; k <= course.Rec.UnitSize && k <= course.PosMax; ++k)
        if (course.Pos[size_t(k)].Nr > 0 && course.Pos[size_t(k)].Nr == nr) return k;
    return 0;
}

// Clears the rows after the window and enters every entry queued behind it.
void RebuildQueue(TutCourse& course, OpenVocFile& file, int32_t n) {
    const TutRec& t = course.Rec;
    for (int32_t r = t.UnitSize + 1; r <= course.PosMax; ++r) course.Pos[size_t(r)] = {};
    const int32_t limit = TutPosRowLimit(course);
    // Built into the pass over every entry, with the window's values in locals.
    const int64_t base = t.BasePos, size = t.UnitSize;
    ForEachTutState(
        file, [&](int32_t nr, int32_t s) __attribute__((always_inline)) {
            const int32_t b = s / kTutBoxFactor;
            if (b < 1 || b > n) return;
            const int64_t d = int64_t(s % kTutBoxFactor) - base;
            if (d <= size) return;
            const int32_t row = int32_t(std::min<int64_t>(d, limit));
            if (row > course.PosMax) GrowTutPosTable(course, row + 200);
            course.Pos[size_t(row)] = {nr, int16_t(b)};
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

void PlaceTutEntry(TutCourse& course, const Lesson& lesson, OpenVocFile& file, int32_t nr, int32_t& pos, int32_t box) {
    const TutRec& t = course.Rec;
    if (box > TutBoxCount(lesson)) {
        file.List.SetSysPos(nr, TutState(box, int64_t(pos) + t.BasePos));
        return;
    }
    const int32_t first = t.UnitSize + 1, limit = TutPosRowLimit(course);
    int32_t lo = std::clamp(pos, first, limit), hi = lo + 1;
    for (;;) {
        if (lo > course.PosMax) {
            GrowTutPosTable(course, lo + 50);
            break;
        }
        if (course.Pos[size_t(lo)].Nr == 0) break;
        if (hi > course.PosMax) {
            GrowTutPosTable(course, hi + 50);
            lo = hi;
            break;
        }
        if (course.Pos[size_t(hi)].Nr == 0) {
            lo = hi;
            break;
        }
        lo = std::max(lo - 1, first);
        ++hi;
    }
    course.Pos[size_t(lo)].Nr = TUT_RESERVED;
    pos = lo;
    file.List.SetSysPos(nr, TutState(box, int64_t(pos) + t.BasePos));
}

void MakeTutUnit(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, bool judge, int16_t move,
                 bool preview) {
    TutRec& t = course.Rec;
    const int32_t n = TutBoxCount(lesson);
    const int32_t m = lesson.UnitSys[0].BoxCount;
    GrowTutPosTable(course, t.UnitSize);
    // The preview works out boxes only: it needs no queue and puts the window rows
    // back, so that the table, the states and the used positions stay as they were.
    std::vector<TutPosRow> kept;
    if (preview) {
        kept.assign(course.Pos.begin(), course.Pos.begin() + t.UnitSize + 1);
        for (int32_t i = 1; i <= lesson.ResultCount; ++i) lesson.Results[size_t(i)].TutBoxNew = 100;
    } else {
        RebuildQueue(course, file, n);  // over the entries up to the highest number as last read
    }

    std::vector<int32_t> L(1, 0), values(size_t(lesson.ResultCount) + 1, 0);
    for (int32_t i = 1; i <= lesson.ResultCount; ++i) {
        const ResultRec& r = lesson.Results[size_t(i)];
        values[size_t(i)] = r.LessonValue;
        const int32_t k = WindowRowOf(course, r.VocNr);
        if (k == 0) continue;
        if (file.List.SysPos(r.VocNr) == 0 || course.Pos[size_t(k)].Box > n) course.Pos[size_t(k)] = {};
        else L.push_back(i);
        if (!preview) AddUsedPos(course, t.BasePos + k);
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
    const SysRec& sys = lesson.UnitSys[1];
    for (int32_t place = 1; place <= N; ++place) {
        ResultRec& r = lesson.Results[size_t(L[size_t(place)])];
        const int32_t j = WindowRowOf(course, r.VocNr);
        if (j == 0) continue;
        int32_t e = course.Pos[size_t(j)].Box;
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
        else PlaceTutEntry(course, lesson, file, r.VocNr, w, nb);
        course.Pos[size_t(j)] = {};
    }
    if (preview) {
        std::copy(kept.begin(), kept.end(), course.Pos.begin());
        return;
    }
    CountTutBoxes(course, lesson, file, chart);
    CalcTutProgress(course, lesson);
}
