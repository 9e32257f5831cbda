#include "training/query/QueryLessonEnd.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptTable.h"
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
    const bool examOpen = lesson.Opts().Int(Opt_UnitMode) == 1 && lesson.Opts().Bool(Opt_UnitIsTest);
    bool keep = false;
    if (main.NavRequest == QLatin1String("CorrectEntry")) {
        keep = true;
    } else if (examOpen || (lesson.Opts().Int(Opt_UnitMode) == 0 && lesson.Opts().Long(Opt_UnitQueueLen) > 0)) {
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
        main.CorrectUnitIsTut = lesson.Opts().Bool(Opt_UnitIsTut);
    }
    return KeepUnit::Keep;
}

void SaveAdaptedSys(const Lesson& lesson, const OptTable& sessionOpts, SysTables& systems) {
    if (!sessionOpts.Bool(kOptSysChange) || !sessionOpts.Bool(kOptSysChangeSave)) return;
    const int32_t no = lesson.Opts().Int(Opt_UnitLearnSys);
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
    const int32_t n = std::min<int32_t>(lesson.Opts().Long(Opt_UnitCount), UnitListCapacity(lesson));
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
    lesson.Opts().SetLong(Opt_UnitLearned, passed);
}

void SetSuperPoints(Lesson& lesson) {
    const int32_t seconds = int32_t(std::nearbyint(lesson.Opts().Long(Opt_UnitGameValue) / 100.0));
    lesson.Opts().SetLong(Opt_UnitPoints, std::clamp<int32_t>(seconds, 0, 15 * lesson.Opts().Long(Opt_UnitLearned)));
}
