#include "training/query/QueryLessonEnd.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "platform/Dialogs.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kOptSysChange = 71042;      // Boolean: adapt the learning system's delays
constexpr int32_t kOptSysChangeSave = 71044;  // Boolean: keep the adapted systems
}  // namespace

std::function<void()> gShowEvaluation;

KeepUnit DecideKeepUnit(const Lesson& lesson, MainState& main, const OpenVocFile& file) {
    const bool examOpen = GetOptInt(Opt_UnitMode) == 1 && GetOptBool(Opt_UnitIsTest);
    bool keep = false;
    if (main.NavRequest == QLatin1String("CorrectEntry")) {
        keep = true;
    } else if (examOpen || (GetOptInt(Opt_UnitMode) == 0 && GetOptLong(Opt_UnitQueueLen) > 0)) {
        const int answer = AskSaveUnit(lesson.Opts());
        if (answer == vbCancel) return KeepUnit::GoOn;
        keep = answer == vbYes;
    }
    if (!keep) return KeepUnit::DontKeep;
    if (lesson.UnitFile.isEmpty()) {
        ShowUnitNotKept(file, lesson.Opts());
        return KeepUnit::GoOn;
    }
    if (main.NavRequest == QLatin1String("CorrectEntry")) {
        main.CorrectUnitPath = lesson.UnitFile;
        main.CorrectUnitIsTut = GetOptBool(Opt_UnitIsTut);
    }
    return KeepUnit::Keep;
}

void SaveAdaptedSys(const Lesson& lesson, SysTables& systems) {
    if (!GetOptBool(kOptSysChange) || !GetOptBool(kOptSysChangeSave)) return;
    const int32_t no = GetOptInt(Opt_UnitLearnSys);
    if (no >= 1 && no <= systems.Count[0] && size_t(no) < systems.Rows[0].size()) {
        SysRec& stored = systems.Rows[0][size_t(no)];
        const SysRec& adapted = lesson.UnitSys[0];
        const int32_t n = std::clamp<int32_t>(adapted.BoxCount, 0, kSysMaxBoxes);
        for (size_t box = 1; box <= size_t(n); ++box) {
            stored.RightDelay[box] = adapted.RightDelay[box];
            stored.WrongDelay[box] = adapted.WrongDelay[box];
        }
    }
    SaveSys(systems, true, 0);
}

void ConvertExamResults(Lesson& lesson) {
    const int32_t n = std::min<int32_t>(GetOptLong(Opt_UnitCount), UnitListCapacity(lesson));
    int32_t passed = 0;
    for (int32_t i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e.Box = e.ExamBox;
        e.ErrSum = 100 - e.ExamErrSum;
        e.AskCount = e.ExamAskCount;
        e.TimeSum = e.ExamTime;
        if (e.AskCount > 0 && e.Box > 0) {
            e.Box = 100;
            e.AskCount = 1;
            ++passed;
        } else {
            e.Box = 0;
        }
    }
    SetOptLong(Opt_UnitLearned, passed);
}


void SetSuperPoints() {
    const int32_t seconds = int32_t(std::nearbyint(GetOptLong(Opt_UnitGameValue) / 100.0));
    SetOptLong(Opt_UnitPoints, std::clamp<int32_t>(seconds, 0, 15 * GetOptLong(Opt_UnitLearned)));
}
