#include "lesson/SysEdit.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Opt_LearnSysRow = 62002;  // Integer: row of the lesson's learning system in the list
constexpr int32_t Opt_UnitSysNo = 22003;    // Integer: number of the lesson's learning system
constexpr int kSetupGroup = 6;              // the lesson setups of the training types

int KindOf(int kind) { return std::clamp(kind, 0, 1); }

float Bounded(float d, int kind) { return BoundedSysDelay(d, kind); }

// The number of a learning system after deleting system deletedNo.
int32_t RenumberedNo(int32_t no, int32_t deletedNo) {
    if (no == deletedNo) return 1;
    return no > deletedNo ? no - 1 : no;
}

}  // namespace

void AddSysBox(SysRec& s, int kind) {
    kind = KindOf(kind);
    const int32_t n = std::clamp<int32_t>(s.BoxCount, 1, kSysMaxBoxes);
    if (n >= kSysMaxBoxes) return;
    auto& rd = s.RightDelay;
    auto& wd = s.WrongDelay;
    if (rd[n] == 0) {
        float d;
        if (n > 2 && rd[n - 1] > rd[n - 2] && rd[n - 2] > 0) d = rd[n - 1] * rd[n - 1] / rd[n - 2];
        else if (n > 1 && rd[n - 1] > 0) d = 2 * rd[n - 1];
        else d = 2 * wd[n];
        rd[n] = Bounded(std::floor(d + 0.5f), kind);
    }
    const int32_t m = n + 1;
    s.BoxCount = m;
    if (wd[m] == 0) wd[m] = Bounded(m > 2 ? rd[m - 2] : 2 * wd[m - 1], kind);
    s.RightTarget[m] = int16_t(m + 1);
    s.WrongTarget[m] = int16_t(std::max(m - 1, int32_t(1)));
    s.LessonSys[m] = s.LessonSys[m - 1];
    NormalizeSys(s, kind);
}

QString FormatDelay(int kind, float delay) {
    // A zero before the point, as the delay boxes write what the learner types.
    if (kind == 1) return BoxDecimalText(float(std::floor(double(delay) * 10 + 0.5) / 10));
    return BoxDecimalText(float(std::floor(double(delay) + 0.5)));
}

bool IsSysChanged(const SysRec& work, const SysRec& stored, int kind) {
    if (work.Name != stored.Name && work.Name != LocBuiltinName(stored.Name, 1)) return true;
    if (work.Info != stored.Info || work.BoxCount != stored.BoxCount || work.Final != stored.Final) return true;
    const int32_t n = std::clamp<int32_t>(work.BoxCount, 0, kSysMaxBoxes);
    for (int32_t i = 1; i <= n; ++i) {
        if (FormatDelay(kind, work.RightDelay[i]) != FormatDelay(kind, stored.RightDelay[i])) return true;
        if (FormatDelay(kind, work.WrongDelay[i]) != FormatDelay(kind, stored.WrongDelay[i])) return true;
        if (work.RightTarget[i] != stored.RightTarget[i] || work.WrongTarget[i] != stored.WrongTarget[i]) return true;
        if (kind == 1 && work.LessonSys[i] != stored.LessonSys[i]) return true;
    }
    return false;
}

int16_t RenumberLearnSysRow(int16_t row, int32_t deletedNo) {
    if (row < 0) return row;
    return SysNoToList(0, int16_t(RenumberedNo(SysListToNo(0, row), deletedNo)));
}

bool RenumberLearnSysRefs(SysTables& systems, SysRec& tutorInUse, UserRec& user, OptTable& lessonOpts,
                          int32_t deletedNo) {
    bool tutorChanged = false;
    auto renumberLessonSys = [&](SysRec& tutor, bool table) {
        for (int16_t& no : tutor.LessonSys) {
            if (no <= 0) continue;
            const int16_t renumbered = int16_t(RenumberedNo(no, deletedNo));
            if (renumbered != no && table) tutorChanged = true;
            no = renumbered;
        }
    };
    const int32_t tutors = std::min<int32_t>(systems.Count[1], int32_t(systems.Rows[1].size()) - 1);
    for (int32_t t = 1; t <= tutors; ++t) renumberLessonSys(systems.Rows[1][size_t(t)], true);
    renumberLessonSys(tutorInUse, false);

    // The setups keep the row of the learning-system list. The current group is
    // kept aside while each stored setup is read and written through it.
    const QString current = GroupToStr(lessonOpts, kSetupGroup);
    for (int i = 1; i <= kLessonSetups; ++i) {
        QString& text = user.LessonSetups[size_t(i)];
        if (text.isEmpty()) continue;
        GroupReset(lessonOpts, kSetupGroup);
        StrToGroup(lessonOpts, kSetupGroup, text);
        const int16_t row = lessonOpts.Int(Opt_LearnSysRow);
        const int16_t renumbered = RenumberLearnSysRow(row, deletedNo);
        if (renumbered == row) continue;
        lessonOpts.SetInt(Opt_LearnSysRow, renumbered);
        text = GroupToStr(lessonOpts, kSetupGroup);
    }
    GroupReset(lessonOpts, kSetupGroup);
    StrToGroup(lessonOpts, kSetupGroup, current);
    lessonOpts.SetInt(Opt_LearnSysRow, RenumberLearnSysRow(lessonOpts.Int(Opt_LearnSysRow), deletedNo));

    const int16_t unitNo = lessonOpts.Int(Opt_UnitSysNo);
    if (unitNo > 0) lessonOpts.SetInt(Opt_UnitSysNo, int16_t(RenumberedNo(unitNo, deletedNo)));
    return tutorChanged;
}

SysEditState& CurrentSysEdit() {
    static SysEditState state;
    return state;
}
