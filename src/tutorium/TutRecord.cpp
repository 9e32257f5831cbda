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

TutRec gTutorium;
int32_t gTutUsedMax = 10;
std::vector<TutPosRow> gTutPos(11);
int32_t gTutPosMax = 10;

bool TutIsNew = false;
bool TutBeingStarted = false;
bool CalendarInitPending = false;
bool CalendarChangeMode = false;

int32_t TutBoxCount() { return std::max<int32_t>(1, std::min<int32_t>(gUnitSys[1].BoxCount, kSysMaxBoxes)); }

int32_t TutPosRowLimit() {
    const int64_t size = std::max<int32_t>(gTutorium.UnitSize, 1);
    return int32_t(std::min<int64_t>(size * 1002 + 250, 260000));
}

void GrowTutPosTable(int32_t n) {
    if (n <= gTutPosMax) return;
    gTutPos.resize(size_t(n) + 1);
    gTutPosMax = n;
}

void GrowTutPosList(int32_t n) {
    if (n <= gTutUsedMax) return;
    gTutorium.UsedPos.resize(size_t(n) + 1, 0);
    gTutUsedMax = n;
}

void CountTutBoxes() {
    CurrentLesson().BoxCount[1].fill(0);
    gSysBoxDrawn[1].fill(0);
    gTutorium.EntryCount = 0;
    LoadMaxVocNr();
    const int32_t learned = TutBoxCount() + 1;
    // Counted in local variables: the loop then keeps them in registers.
    std::array<int32_t, kBoxCountBoxes> counts{};
    int32_t entries = 0;
    ForEachTutState([&](int32_t, int32_t s) {
        ++counts[size_t(std::min(s / kTutBoxFactor, learned))];  // s > 0: never below box 0
        ++entries;
    });
    CurrentLesson().BoxCount[1] = counts;
    gTutorium.EntryCount = entries;
}

void CalcTutProgress() {
    const int32_t n = TutBoxCount();
    double sum = 0;
    for (int32_t i = 2; i <= n + 1; ++i) sum += double(i - 1) * CurrentLesson().BoxCount[1][size_t(i)];
    if (gTutorium.EntryCount <= 0) {
        gTutorium.Progress = 0;
        return;
    }
    const double p = std::nearbyint(sum / (double(gTutorium.EntryCount) * n) * 100000.0);
    gTutorium.Progress = int32_t(std::clamp(p, 0.0, double(kTutProgressFull)));
}
