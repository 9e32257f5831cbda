#include "training/query/ExamTasks.h"

#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <cmath>

namespace {

// Open (test running) or wrong (evaluated); a row the list does not have counts,
// so that every search ends.
bool Stops(const Lesson& lesson, int32_t i) {
    if (i < 0 || size_t(i) >= lesson.UnitList.size()) return true;
    const UnitEntry& e = lesson.UnitList[size_t(i)];
    return lesson.Opts().Bool(Opt_UnitIsTest) ? e.Box != 100 : e.ErrSum != 100;
}

}  // namespace

int32_t ExamNavTarget(const Lesson& lesson, ExamNav nav, int32_t current) {
    const int32_t count = lesson.Opts().Long(Opt_UnitCount);
    switch (nav) {
        case ExamNav::NextOpen:
            for (int32_t i = current + 1; i <= count + 1; ++i)
                if (Stops(lesson, i)) return i;
            return 0;
        case ExamNav::PrevOpen:
            for (int32_t i = current - 1; i >= 0; --i)
                if (Stops(lesson, i)) return i;
            return 0;
        case ExamNav::Previous: return current - 1;
        case ExamNav::LastOpen:
            for (int32_t i = count; i >= 0; --i)
                if (Stops(lesson, i)) return i;
            return 0;
        case ExamNav::FirstOpen:
            for (int32_t i = 1; i <= count + 1; ++i)
                if (Stops(lesson, i)) return i;
            return 0;
        case ExamNav::First: return 1;
        case ExamNav::Next: return current + 1;
        case ExamNav::Last: return count;
    }
    return 0;
}

ExamEvaluation EvaluateExam(Lesson& lesson) {
    GapTable& gaps = lesson.Gaps;
    ExamEvaluation r;
    const int32_t count = std::min<int32_t>(lesson.Opts().Long(Opt_UnitCount), int32_t(lesson.UnitList.size()) - 1);
    for (int32_t i = 1; i <= count; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e.ExamBox = e.Box;
        e.ExamErrSum = e.ErrSum;
        e.ExamAskCount = e.AskCount;
        e.ExamTime = e.TimeSum;
        if (e.GapCount < 1) {
            e.ExamAskCount = 0;
        } else {
            for (int32_t g = e.GapStart + 1; g <= e.GapStart + e.GapCount; ++g) {
                GapRec* rec = GapAt(gaps, g);
                if (!rec || GapKind(*rec) <= 0) continue;
                if (e.Box > 0) {
                    const int32_t grade = GapFirstGrade(*rec) < 0 ? 101 : GapFirstGrade(*rec);
                    const int32_t p = grade == 101 ? 0 : grade;
                    r.points = int32_t(std::nearbyint(r.points + 5 + p / 100.0 * 10));
                    r.sum += p;
                    ++r.graded;
                }
                GapFinished(*rec) = true;
            }
        }
        if (e.Box > 0) ++r.answered;
    }
    lesson.Opts().SetLong(Opt_UnitPoints, r.points);
    const int32_t tasks = lesson.Opts().Long(Opt_UnitCount);
    if (tasks > 0 && r.graded > 0)
        r.percent =
            std::clamp<int32_t>(int32_t(std::floor(double(r.answered) / tasks * r.sum / r.graded + 0.5)), 0, 100);
    lesson.ExamPercent = r.percent;
    return r;
}
