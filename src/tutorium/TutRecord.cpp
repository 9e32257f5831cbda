#include "tutorium/TutRecord.h"

#include "core/settings/SysRec.h"
#include "core/text/StartTables.h"
#include "core/text/ValueHelpers.h"
#include "lesson/SysChart.h"
#include "training/services/Lesson.h"
#include "tutorium/TutStates.h"
#include "vocdb/VocList.h"

#include <cmath>

TutRec::TutRec()
    : DayMarks(size_t(gTutDays) + 1, 0), DayTargets(size_t(gTutDays) + 1, 0), DayProgress(size_t(gTutDays) + 1, 0),
      UsedPos(11, 0) {}

TutCourse& CurrentTutorium() {
    static TutCourse course;
    return course;
}

void BeginNewTutorium(TutCourse& course) {
    course.IsNew = true;
    course.BeingStarted = true;
}

int32_t TutBoxCount(const Lesson& lesson) {
    return std::max<int32_t>(1, std::min<int32_t>(lesson.UnitSys[1].BoxCount, kSysMaxBoxes));
}

int32_t TutPosRowLimit(const TutCourse& course) {
    const int64_t size = std::max<int32_t>(course.Rec.UnitSize, 1);
    return int32_t(std::min<int64_t>(size * 1002 + 250, 260000));
}

void GrowTutPosTable(TutCourse& course, int32_t n) {
    if (n <= course.PosMax) return;
    course.Pos.resize(size_t(n) + 1);
    course.PosMax = n;
}

void GrowTutPosList(TutCourse& course, int32_t n) {
    if (n <= course.UsedMax) return;
    course.Rec.UsedPos.resize(size_t(n) + 1, 0);
    course.UsedMax = n;
}

void CountTutBoxes(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart) {
    lesson.BoxCount[1].fill(0);
    chart.BoxDrawn[1].fill(0);
    course.Rec.EntryCount = 0;
    LoadMaxVocNr(file);
    const int32_t learned = TutBoxCount(lesson) + 1;
    // Counted in local variables: the loop then keeps them in registers.
    std::array<int32_t, kBoxCountBoxes> counts{};
    int32_t entries = 0;
    ForEachTutState(file, [&](int32_t, int32_t s) {
        ++counts[size_t(std::min(s / kTutBoxFactor, learned))];  // s > 0: never below box 0
        ++entries;
    });
    lesson.BoxCount[1] = counts;
    course.Rec.EntryCount = entries;
}

void CalcTutProgress(TutCourse& course, const Lesson& lesson) {
    const int32_t n = TutBoxCount(lesson);
    double sum = 0;
    for (int32_t i = 2; i <= n + 1; ++i) sum += double(i - 1) * lesson.BoxCount[1][size_t(i)];
    if (course.Rec.EntryCount <= 0) {
        course.Rec.Progress = 0;
        return;
    }
    const double p = std::nearbyint(sum / (double(course.Rec.EntryCount) * n) * 100000.0);
    course.Rec.Progress = int32_t(std::clamp(p, 0.0, double(kTutProgressFull)));
}
