#include "tutorium/TutStore.h"

#include "core/settings/OptStore.h"
#include "core/settings/OptKeys.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "core/text/StartTables.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"

#include <QStringView>
#include <algorithm>

QString PlainNumText(int64_t value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + LongToText(value); }

QString TutDayField(int32_t value) { return (QStringLiteral("     ") + PlainNumText(int64_t(value) - 1)).right(5); }

int32_t TutDayFieldValue(const QString& list, int32_t day) {
    return CLng(LeadingNumber(list.mid(qsizetype(day) * 5 - 5, 5))) + 1;
}

namespace {

// Reads a "/"-list item by item in one pass: a list of many thousand positions
// must not be copied once per item.
class ListCursor {
public:
    explicit ListCursor(const QString& list) : list_(list) {}
    // The next item as a Long (the last item may lack its "/"); 0 past the end.
    int32_t NextLong() {
        qsizetype end = list_.indexOf(QLatin1Char('/'), at_);
        if (end < 0) end = list_.size();
        const int32_t value = CLng(LeadingNumber(list_.mid(at_, end - at_)));
        at_ = std::min(end + 1, list_.size());
        return value;
    }
    // The items still to be read, for bounding a stored count.
    int32_t ItemsLeft() const {
        const QStringView rest = QStringView(list_).mid(at_);
        return int32_t(rest.count(QLatin1Char('/'))) + (rest.isEmpty() || rest.endsWith(QLatin1Char('/')) ? 0 : 1);
    }

private:
    const QString& list_;
    qsizetype at_ = 0;
};

// The plan's days come from a file that may be damaged or come from elsewhere: every
// day the windows show (start, end and each plan day and its calendar) must lie in the calendar, and
// the end cannot lie before the start. Anything else fails the load as a damaged course.
void CheckPlanDays(const TutRec& t) {
    // The calendar shows whole weeks and months around the longest plan.
    const int64_t last = int64_t(t.StartDay) + gTutDays + 120;
    // DateToText raises the same overflow the windows would meet.
    for (const int64_t day : {int64_t(t.StartDay), last, int64_t(t.EndDay)}) DateToText(double(day));
    if (t.EndDay < t.StartDay) RaiseError(errOverflow);
}

void LoadPlan(const OptTable& fileOpts, TutRec& t) {
    t.NextStudyDay = fileOpts.Long(Opt_TutDue1);
    t.DueDay = fileOpts.Long(Opt_TutDue2);
    t.StartDay = fileOpts.Long(Opt_TutStartDate);
    t.EndDay = fileOpts.Long(Opt_TutEndDate);
    CheckPlanDays(t);
    t.TraitCount = fileOpts.Int(Opt_TutListCount);
    t.LastVisitDay = fileOpts.Long(Opt_TutState1);
    t.SavedProgress = fileOpts.Long(Opt_TutProgressBase);
    t.SavedTarget = fileOpts.Long(Opt_TutTargetToday);
    QString list = fileOpts.Str(Opt_TutList);
    t.Traits.assign(size_t(kTutorCharCount) + 1, false);
    for (int32_t i = 1; i <= t.TraitCount && i <= kTutorCharCount; ++i)
        t.Traits[size_t(i)] = PopListStr(list) != QLatin1String("0");
    t.TraitCount = kTutorCharCount;
    t.TutorPic = fileOpts.Str(Opt_TutPic);
    t.Curve = {fileOpts.Sng(Opt_TutSng1), fileOpts.Sng(Opt_TutSng2), fileOpts.Sng(Opt_TutSng3)};
    QString marks = fileOpts.Str(Opt_TutDayMarks);
    const QString targets = fileOpts.Str(Opt_TutDayTargets), progress = fileOpts.Str(Opt_TutDayTargets2);
    for (int32_t i = 1; i <= t.PlanDays; ++i) {
        t.DayMarks[size_t(i)] = PopListInt(marks);
        t.DayTargets[size_t(i)] = TutDayFieldValue(targets, i);
        t.DayProgress[size_t(i)] = TutDayFieldValue(progress, i);
    }
}

void LoadUsedPos(const OptTable& fileOpts, TutRec& t) {
    const QString list = fileOpts.Str(Opt_TutPosList);
    ListCursor items(list);
    const int32_t stored = items.NextLong();
    // The count comes from a settings file: the list never grows beyond the items it holds.
    const int32_t count = std::clamp(stored, 0, items.ItemsLeft());
    if (size_t(count) >= t.UsedPos.size()) t.UsedPos.resize(size_t(count) + 1, 0);
    for (int32_t i = 1; i <= count; ++i) t.UsedPos[size_t(i)] = items.NextLong();
    t.UsedCount = count;
}

}  // namespace

bool LoadTutorium(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart) {
    // The course is read into a copy and checked whole before it takes the place of
    // the record: a damaged file never leaves half its values in the record.
    TutRec t = course.Rec;
    SysRec tutorSys;
    const OptTable& fileOpts = file.Opts();
    try {
        t.EntryCount = fileOpts.Long(Opt_TutVocCount);
        t.PlanDays = fileOpts.Int(Opt_TutDays);
        if (t.PlanDays < 0 || t.PlanDays >= gTutDays) RaiseError(errSubscriptOutOfRange);
        if (t.PlanDays > 0) LoadPlan(fileOpts, t);
        t.SizePreset = fileOpts.Int(Opt_TutUnitSizeSel);
        t.Strictness = fileOpts.Int(Opt_TutStrict);
        t.RatingLimit = fileOpts.Int(Opt_TutAccept);
        t.RefuseMin[0] = fileOpts.Int(Opt_TutPairA1);
        t.RefuseMax[0] = fileOpts.Int(Opt_TutPairB1);
        t.RefuseMin[1] = fileOpts.Int(Opt_TutPairA2);
        t.RefuseMax[1] = fileOpts.Int(Opt_TutPairB2);
        t.BasePos = fileOpts.Long(Opt_TutPosDone);
        // A position lives below the box factor of the entries' states.
        if (t.BasePos < 0 || t.BasePos >= kTutBoxFactor) RaiseError(errOverflow);
        // The lesson size sizes the position table: a settings file cannot make it larger
        // than the creation window allows.
        t.UnitSize = std::clamp<int32_t>(fileOpts.Long(Opt_TutUnitSize), 0, 250);
        t.UnitNo = fileOpts.Long(Opt_TutUnitNr);
        t.Points = fileOpts.Long(Opt_TutPoints);
        t.SysNo = fileOpts.Long(Opt_TutSysNr);
        ParseSys(tutorSys, fileOpts.Str(Opt_TutSysText));
        LoadUsedPos(fileOpts, t);
    } catch (const RunTimeError& e) {
        // Nothing of the damaged course stays in memory, and nothing is saved over it
        // until a course loads again or a new one is begun (LoadFailed).
        course.Rec = TutRec{};
        course.UsedMax = int32_t(course.Rec.UsedPos.size()) - 1;
        course.LoadFailed = true;
        ReportError(0, e.number(), QStringLiteral("modMain.LoadTutorium"), QString());
        return false;
    }
    course.Rec = std::move(t);
    course.UsedMax = int32_t(course.Rec.UsedPos.size()) - 1;
    lesson.UnitSys[1] = tutorSys;
    course.LoadFailed = false;
    CountTutBoxes(course, lesson, file, chart);
    CalcTutProgress(course, lesson);
    return true;
}

namespace {

void DeriveDays(TutRec& t, int32_t today) {
    // Day numbers come from a settings file: the difference is bounded, never overflows.
    const int32_t d = int32_t(std::clamp<int64_t>(int64_t(today) - t.StartDay + 1, -1, int64_t(t.PlanDays) + 1));
    t.NextStudyDay = 0;
    t.DueDay = 0;
    t.DueTarget = 0;
    if (d > 0 && d < t.PlanDays) {
        for (int32_t i = d + 1; i <= t.PlanDays; ++i)
            if (t.DayMarks[size_t(i)] > 0) {
                t.NextStudyDay = t.StartDay + i - 1;
                break;
            }
        for (int32_t j = d; j <= t.PlanDays; ++j)
            if (t.DayTargets[size_t(j)] > t.Progress) {
                t.DueDay = t.StartDay + j - 1;
                t.DueTarget = t.DayTargets[size_t(j)];
                break;
            }
    } else if (d >= t.PlanDays) {
        t.DueDay = today;
        t.DueTarget = kTutProgressFull;
    }
    t.SavedProgress = t.Progress;
    t.LastVisitDay = today;
    if (d > t.PlanDays) {
        t.SavedTarget = t.DayTargets[size_t(t.PlanDays)];
    } else if (d >= 0) {
        t.DayProgress[size_t(d)] = t.Progress;
        t.SavedTarget = t.DayTargets[size_t(d)];
    } else {
        t.SavedTarget = t.DayTargets[0];
    }
}

void StorePlan(OptTable& fileOpts, const TutRec& t) {
    fileOpts.SetLong(Opt_TutDue1, t.NextStudyDay);
    fileOpts.SetLong(Opt_TutDue2, t.DueDay);
    fileOpts.SetLong(Opt_TutTargetNext, t.DueTarget);
    fileOpts.SetLong(Opt_TutStartDate, t.StartDay);
    fileOpts.SetLong(Opt_TutEndDate, t.EndDay);
    fileOpts.SetInt(Opt_TutListCount, t.TraitCount);
    fileOpts.SetLong(Opt_TutState1, t.LastVisitDay);
    fileOpts.SetLong(Opt_TutProgressBase, t.SavedProgress);
    fileOpts.SetLong(Opt_TutTargetToday, t.SavedTarget);
    QString traits;
    for (int32_t i = 1; i <= t.TraitCount; ++i)
        traits += (size_t(i) < t.Traits.size() && t.Traits[size_t(i)] ? QStringLiteral("-1/") : QStringLiteral("0/"));
    fileOpts.SetStr(Opt_TutList, traits);
    fileOpts.SetStr(Opt_TutPic, t.TutorPic);
    fileOpts.SetSng(Opt_TutSng1, t.Curve[0]);
    fileOpts.SetSng(Opt_TutSng2, t.Curve[1]);
    fileOpts.SetSng(Opt_TutSng3, t.Curve[2]);
    QString marks, targets, progress;
    for (int32_t i = 1; i <= t.PlanDays; ++i) {
        marks += LongToText(t.DayMarks[size_t(i)]) + QLatin1Char('/');
        targets += TutDayField(t.DayTargets[size_t(i)]);
        progress += TutDayField(t.DayProgress[size_t(i)]);
    }
    fileOpts.SetStr(Opt_TutDayMarks, marks);
    fileOpts.SetStr(Opt_TutDayTargets, targets);
    fileOpts.SetStr(Opt_TutDayTargets2, progress);
}

QString OldSysText(const TutRec& t, const SysRec& sys) {
    QString s =
        PlainNumText(t.SysNo) + QLatin1Char('/') + LongToText(std::min<int32_t>(sys.BoxCount, 8)) + QLatin1Char('/');
    for (int32_t box = 1; box <= 8; ++box)
        s += SngToText(GetSysOldDelay(sys, 1, box)) + QLatin1Char('/') + LongToText(sys.LessonSys[size_t(box)]) +
             QLatin1Char('/');
    return s + sys.Name;
}

}  // namespace

bool SaveTutorium(TutCourse& course, const Lesson& lesson, OpenVocFile& file) {
    return SaveTutoriumOn(course, lesson, file, int32_t(TodayDayNumber()));
}

bool SaveTutoriumOn(TutCourse& course, const Lesson& lesson, OpenVocFile& file, int32_t today) {
    // A course that failed to load keeps its file as it is (the learner was told).
    if (course.LoadFailed) return false;
    TutRec& t = course.Rec;
    OptTable& fileOpts = file.Opts();
    try {
        fileOpts.SetLong(Opt_TutVocCount, t.EntryCount);
        fileOpts.SetInt(Opt_TutDays, t.PlanDays);
        if (t.PlanDays >= gTutDays) RaiseError(errSubscriptOutOfRange);
        if (t.PlanDays > 0) {
            DeriveDays(t, today);
            StorePlan(fileOpts, t);
        }
        fileOpts.SetInt(Opt_TutUnitSizeSel, t.SizePreset);
        fileOpts.SetInt(Opt_TutStrict, t.Strictness);
        fileOpts.SetInt(Opt_TutAccept, t.RatingLimit);
        fileOpts.SetInt(Opt_TutPairA1, int16_t(t.RefuseMin[0]));
        fileOpts.SetInt(Opt_TutPairA2, int16_t(t.RefuseMin[1]));
        fileOpts.SetInt(Opt_TutPairB1, int16_t(t.RefuseMax[0]));
        fileOpts.SetInt(Opt_TutPairB2, int16_t(t.RefuseMax[1]));
        fileOpts.SetLong(Opt_TutPosDone, t.BasePos);
        fileOpts.SetLong(Opt_TutUnitSize, t.UnitSize);
        fileOpts.SetLong(Opt_TutUnitNr, t.UnitNo);
        fileOpts.SetLong(Opt_TutPoints, t.Points);
        QString counts;
        for (int32_t b = 0; b < kBoxCountBoxes; ++b)
            counts += PlainNumText(lesson.BoxCount[1][size_t(b)]) + QLatin1Char('/');
        fileOpts.SetStr(Opt_TutBoxCounts, counts);
        fileOpts.SetStr(Opt_TutSysOld, OldSysText(t, lesson.UnitSys[1]));
        fileOpts.SetLong(Opt_TutSysNr, t.SysNo);
        fileOpts.SetStr(Opt_TutSysText, FormatSys(lesson.UnitSys[1]));
        QString used = PlainNumText(t.UsedCount) + QLatin1Char('/');
        for (int32_t i = 1; i <= t.UsedCount; ++i) used += LongToText(t.UsedPos[size_t(i)]) + QLatin1Char('/');
        fileOpts.SetStr(Opt_TutPosList, used);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.SaveTutorium"), file.FiPath);
        return false;
    }
    SaveFi(file);
    return true;
}
