// The Tutorium record in option group 1, the box counts and the progress.
#include "TutFixture.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "training/services/Lesson.h"

#include <ctime>

namespace {

class TutRecordTest : public TutFixture {
protected:
    // A 10-day plan from day 46000 with study marks on days 3 and 5 and the
    // targets 10000, 20000, .. 100000.
    void SetPlan() {
        TutRec& t = course->Rec;
        t.PlanDays = 10;
        t.StartDay = 46000;
        t.EndDay = 46009;
        for (int i = 1; i <= 10; ++i) {
            t.DayMarks[size_t(i)] = int16_t(i == 3 || i == 5 ? 2 : 0);
            t.DayTargets[size_t(i)] = i * 10000;
            t.DayProgress[size_t(i)] = 0;
        }
        t.TraitCount = kTutorCharCount;
        t.Traits.assign(size_t(kTutorCharCount) + 1, false);
        t.Traits[3] = t.Traits[22] = true;
        t.TutorPic = QStringLiteral("Anna");
        t.Curve = {0.5f, 0.25f, 0.75f};
    }
};

TEST_F(TutRecordTest, ProgressWeighsTheBoxesAndCountsBoxesBeyondTheLearnedOneAsLearned) {
    AddEntries(104);
    lesson->UnitSys[1] = TutorSys(4);
    // 50 in the stock, 30 in box 2, 10 learned, 10 in box 9 of an earlier, larger
    // system (learned too), and four entries outside the Tutorium.
    for (int32_t nr = 1; nr <= 50; ++nr) file_.List.SetSysPos(nr, nr);
    for (int32_t nr = 51; nr <= 80; ++nr) file_.List.SetSysPos(nr, State(2, nr));
    for (int32_t nr = 81; nr <= 90; ++nr) file_.List.SetSysPos(nr, State(5, nr));
    for (int32_t nr = 91; nr <= 100; ++nr) file_.List.SetSysPos(nr, State(9, nr));
    file_.List.SetSysPos(101, 0);
    file_.List.SetSysPos(102, -1);
    CountTutBoxes(*course, *lesson, file_, chart);
    CalcTutProgress(*course, *lesson);
    EXPECT_EQ(course->Rec.EntryCount, 100);
    EXPECT_EQ(lesson->BoxCount[1][0], 50);
    EXPECT_EQ(lesson->BoxCount[1][2], 30);
    EXPECT_EQ(lesson->BoxCount[1][5], 20);
    EXPECT_EQ(lesson->BoxCount[1][9], 0);
    EXPECT_EQ(course->Rec.Progress, 27500);

    // Every entry learned: the whole course; box 1 adds nothing.
    for (int32_t nr = 1; nr <= 100; ++nr) file_.List.SetSysPos(nr, State(5, nr));
    CountTutBoxes(*course, *lesson, file_, chart);
    CalcTutProgress(*course, *lesson);
    EXPECT_EQ(course->Rec.Progress, 100000);
    for (int32_t nr = 1; nr <= 100; ++nr) file_.List.SetSysPos(nr, State(1, nr));
    CountTutBoxes(*course, *lesson, file_, chart);
    CalcTutProgress(*course, *lesson);
    EXPECT_EQ(course->Rec.Progress, 0);
}

TEST_F(TutRecordTest, AFullRecordSurvivesSaveAndLoadInItsStoredForms) {
    AddEntries(3);
    lesson->UnitSys[1] = TutorSys(4, 1.5f, 0.5f);
    SetPlan();
    TutRec& t = course->Rec;
    t.DayTargets[9] = 0;        // stored as "   -1"
    t.DayTargets[10] = 100000;  // stored as "99999"
    t.SizePreset = 3;
    t.Strictness = 4;
    t.RatingLimit = 80;
    t.RefuseMin = {15, 20};
    t.RefuseMax = {30, 60};
    t.BasePos = 75;
    t.UnitSize = 25;
    t.UnitNo = 4;
    t.Points = 1234;
    t.SysNo = 8;
    t.UsedCount = 2;
    t.UsedPos[1] = 76;
    t.UsedPos[2] = 80;
    file_.List.SetSysPos(1, 1);
    file_.List.SetSysPos(2, State(2, 90));
    CountTutBoxes(*course, *lesson, file_, chart);
    CalcTutProgress(*course, *lesson);
    ASSERT_TRUE(SaveTutoriumOn(*course, *lesson, file_, 46001));

    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayTargets).mid(40, 10), QStringLiteral("   -199999"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayTargets).left(5), QStringLiteral(" 9999"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayMarks), QStringLiteral("0/0/2/0/2/0/0/0/0/0/"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutPosList), QStringLiteral(" 2/76/80/"));
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_TutBoxCounts).startsWith(QStringLiteral(" 1/ 0/ 1/ 0/")));
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_TutSysOld).startsWith(QStringLiteral(" 8/4/")));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutList).count(QStringLiteral("-1/")), 2);

    const TutRec saved = course->Rec;
    course->Rec = TutRec{};
    lesson->UnitSys[1] = SysRec{};
    ASSERT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
    const TutRec& l = course->Rec;
    EXPECT_EQ(l.PlanDays, 10);
    EXPECT_EQ(l.StartDay, 46000);
    EXPECT_EQ(l.EndDay, 46009);
    EXPECT_EQ(l.DayMarks, saved.DayMarks);
    EXPECT_EQ(l.DayTargets, saved.DayTargets);
    EXPECT_EQ(l.DayProgress, saved.DayProgress);
    EXPECT_EQ(l.Traits, saved.Traits);
    EXPECT_EQ(l.TraitCount, kTutorCharCount);
    EXPECT_EQ(l.TutorPic, QStringLiteral("Anna"));
    EXPECT_EQ(l.Curve, saved.Curve);
    EXPECT_EQ(l.NextStudyDay, saved.NextStudyDay);
    EXPECT_EQ(l.DueDay, saved.DueDay);
    EXPECT_EQ(l.LastVisitDay, 46001);
    EXPECT_EQ(l.SizePreset, 3);
    EXPECT_EQ(l.Strictness, 4);
    EXPECT_EQ(l.RatingLimit, 80);
    EXPECT_EQ(l.RefuseMin, saved.RefuseMin);
    EXPECT_EQ(l.RefuseMax, saved.RefuseMax);
    EXPECT_EQ(l.BasePos, 75);
    EXPECT_EQ(l.UnitSize, 25);
    EXPECT_EQ(l.UnitNo, 4);
    EXPECT_EQ(l.Points, 1234);
    EXPECT_EQ(l.SysNo, 8);
    EXPECT_EQ(l.UsedCount, 2);
    EXPECT_EQ(l.UsedPos[2], 80);
    EXPECT_EQ(lesson->UnitSys[1], TutorSys(4, 1.5f, 0.5f));
    EXPECT_EQ(l.EntryCount, 2);
    EXPECT_EQ(l.Progress, saved.Progress);
}

TEST_F(TutRecordTest, SavingDerivesTheDueDaysFromTodaysPlanDay) {
    AddEntries(1);
    lesson->UnitSys[1] = TutorSys(4);
    struct Case {
        int32_t today;
        int32_t progress;
        int32_t nextStudy, dueDay, dueTarget, savedTarget;
    };
    const Case cases[] = {
        {45999, 25000, 0, 0, 0, 0},                  // the day before plan day 1
        {46000, 25000, 46002, 46002, 30000, 10000},  // start day: study day 3, target of day 3
        {46004, 25000, 0, 46004, 50000, 50000},      // day 5: no later study day
        {46003, 100000, 46004, 0, 0, 40000},         // ahead of every target
        {46009, 25000, 0, 46009, 100000, 100000},    // the last plan day
        {46030, 25000, 0, 46030, 100000, 100000},    // after the plan
        {10, 25000, 0, 0, 0, 0},                     // long before the plan
    };
    for (const Case& c : cases) {
        SetPlan();
        course->Rec.Progress = c.progress;
        ASSERT_TRUE(SaveTutoriumOn(*course, *lesson, file_, c.today));
        SCOPED_TRACE(c.today);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutDue1), c.nextStudy);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutDue2), c.dueDay);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutTargetNext), c.dueTarget);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutTargetToday), c.savedTarget);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutProgressBase), c.progress);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutState1), c.today);
    }
    // The day's progress is recorded on a plan day.
    SetPlan();
    course->Rec.Progress = 31000;
    ASSERT_TRUE(SaveTutoriumOn(*course, *lesson, file_, 46001));
    EXPECT_EQ(TutDayFieldValue(CurrentVocFile().Opts().Str(Opt_TutDayTargets2), 2), 31000);
}

TEST_F(TutRecordTest, WithoutAPlanOnlyTheLastingRowsAreCopied) {
    AddEntries(1);
    lesson->UnitSys[1] = TutorSys(4);
    CurrentVocFile().Opts().SetStr(Opt_TutList, QStringLiteral("kept"));
    CurrentVocFile().Opts().SetStr(Opt_TutDayMarks, QStringLiteral("1/2/"));
    CurrentVocFile().Opts().SetStr(Opt_TutDayTargets, QStringLiteral("    0"));
    CurrentVocFile().Opts().SetStr(Opt_TutPic, QStringLiteral("Bild"));
    course->Rec.UnitSize = 25;
    course->Rec.TutorPic = QStringLiteral("other");
    ASSERT_TRUE(SaveTutoriumOn(*course, *lesson, file_, 46000));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutList), QStringLiteral("kept"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayMarks), QStringLiteral("1/2/"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutPic), QStringLiteral("Bild"));
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutUnitSize), 25);
    course->Rec.TutorPic = QStringLiteral("memory");
    ASSERT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
    EXPECT_EQ(course->Rec.TutorPic, QStringLiteral("memory"));
}

TEST_F(TutRecordTest, StoredListsFromAFileAreReadWithinTheirBounds) {
    AddEntries(1);
    // A short day list gives mark 0 and target 1; a trait list that runs out gives
    // chosen flags; a huge count of used positions reads only the items there.
    CurrentVocFile().Opts().SetInt(Opt_TutDays, 4);
    CurrentVocFile().Opts().SetStr(Opt_TutDayMarks, QStringLiteral("3/"));
    CurrentVocFile().Opts().SetStr(Opt_TutDayTargets, QStringLiteral("  499"));
    CurrentVocFile().Opts().SetInt(Opt_TutListCount, 3);
    CurrentVocFile().Opts().SetStr(Opt_TutList, QStringLiteral("0/"));
    CurrentVocFile().Opts().SetStr(Opt_TutPosList, QStringLiteral(" 99999999/5/6/"));
    ASSERT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
    const TutRec& t = course->Rec;
    EXPECT_EQ(t.DayMarks[1], 3);
    EXPECT_EQ(t.DayMarks[2], 0);
    EXPECT_EQ(t.DayTargets[1], 500);
    EXPECT_EQ(t.DayTargets[4], 1);
    EXPECT_FALSE(t.Traits[1]);
    EXPECT_TRUE(t.Traits[2]);
    EXPECT_TRUE(t.Traits[3]);
    EXPECT_FALSE(t.Traits[4]);
    EXPECT_EQ(t.UsedCount, 2);
    EXPECT_LE(course->UsedMax, 20);
    EXPECT_EQ(t.UsedPos[1], 5);
    EXPECT_EQ(t.UsedPos[2], 6);
}

TEST_F(TutRecordTest, APlanLongerThanTheDayTablesFailsTheLoadAndMarksTheFile) {
    AddEntries(1);
    CurrentVocFile().Opts().SetLong(Opt_TutVocCount, 7);
    CurrentVocFile().Opts().SetInt(Opt_TutDays, 5000);
    CurrentVocFile().Opts().SetLong(Opt_TutPosDone, 99);
    course->Rec.BasePos = 3;
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(LoadTutorium(*course, *lesson, file_, chart));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("modMain.LoadTutorium")));
    // Nothing of the damaged course, nor of the one before, stays in the record.
    EXPECT_EQ(course->Rec.EntryCount, 0);
    EXPECT_EQ(course->Rec.BasePos, 0);
}

// A course that fails to load is never saved over: the record is emptied, every
// save is refused and group 1 keeps the file's values, until a course loads again.
TEST_F(TutRecordTest, ACourseThatFailsToLoadIsNeverSavedOver) {
    AddEntries(3);
    lesson->UnitSys[1] = TutorSys(4);
    SetPlan();
    TutRec& t = course->Rec;
    t.DayMarks[1] = 3;
    t.DayTargets[1] = 5000;
    t.UnitSize = 25;
    t.BasePos = 50;
    file_.List.SetSysPos(1, 1);
    ASSERT_TRUE(SaveTutoriumOn(*course, *lesson, file_, 46001));
    CurrentVocFile().Opts().SetLong(Opt_TutEndDate, 3000000);  // damaged by hand
    const QString groupBefore = GroupToStr(CurrentVocFile().Opts(), 1);

    course->Rec.UnitSize = 99;  // a value of another course still in memory
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(LoadTutorium(*course, *lesson, file_, chart));
    EXPECT_TRUE(course->LoadFailed);
    EXPECT_EQ(course->Rec.UnitSize, 0);
    EXPECT_EQ(course->Rec.PlanDays, 0);
    EXPECT_FALSE(SaveTutoriumOn(*course, *lesson, file_, 46002));
    EXPECT_FALSE(SaveTutorium(*course, *lesson, file_));
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 1), groupBefore);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayMarks).left(6), QStringLiteral("3/0/2/"));
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutUnitSize), 25);

    // Mended, the course loads and saves again.
    CurrentVocFile().Opts().SetLong(Opt_TutEndDate, 46009);
    EXPECT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
    EXPECT_FALSE(course->LoadFailed);
    EXPECT_EQ(course->Rec.UnitSize, 25);
    EXPECT_EQ(course->Rec.DayMarks[1], 3);
    EXPECT_TRUE(SaveTutoriumOn(*course, *lesson, file_, 46002));
}

// Day values and the window position of a damaged or foreign file: each fails the
// load with a message (the course counts as unreadable), before any window shows a day.
TEST_F(TutRecordTest, DayValuesOutsideTheCalendarFailTheLoadAsADamagedCourse) {
    AddEntries(1);
    struct Case {
        const char* what;
        int32_t start, end, basePos;
    };
    const Case cases[] = {
        {"end day beyond the calendar", 46000, 3000000, 0},
        {"start day beyond the calendar", 2958465, 2958470, 0},
        {"start day before the calendar", -700000, 46009, 0},
        {"end before the start", 46000, 45000, 0},
        {"window position beyond a state", 46000, 46009, 2147483000},
        {"negative window position", 46000, 46009, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentVocFile().Opts().SetInt(Opt_TutDays, 10);
        CurrentVocFile().Opts().SetLong(Opt_TutStartDate, c.start);
        CurrentVocFile().Opts().SetLong(Opt_TutEndDate, c.end);
        CurrentVocFile().Opts().SetLong(Opt_TutPosDone, c.basePos);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        EXPECT_FALSE(LoadTutorium(*course, *lesson, file_, chart));
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("modMain.LoadTutorium")));
    }
    // The same course with sound days loads.
    CurrentVocFile().Opts().SetLong(Opt_TutStartDate, 46000);
    CurrentVocFile().Opts().SetLong(Opt_TutEndDate, 46009);
    CurrentVocFile().Opts().SetLong(Opt_TutPosDone, 75);
    EXPECT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
}

// A course with many used positions loads in one pass over the list.
TEST_F(TutRecordTest, AVeryLongListOfUsedPositionsLoadsQuickly) {
    AddEntries(1);
    constexpr int32_t kCount = 300000;
    QString list = QStringLiteral(" %1/").arg(kCount);
    list.reserve(kCount * 8);
    for (int32_t i = 1; i <= kCount; ++i) list += QString::number(1000000 + i) + QLatin1Char('/');
    CurrentVocFile().Opts().SetStr(Opt_TutPosList, list);
    // Processor time, so that a busy machine does not count: a copy of the rest of
    // the list per item takes minutes here.
    const std::clock_t start = std::clock();
    ASSERT_TRUE(LoadTutorium(*course, *lesson, file_, chart));
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    EXPECT_EQ(course->Rec.UsedCount, kCount);
    EXPECT_EQ(course->Rec.UsedPos[1], 1000001);
    EXPECT_EQ(course->Rec.UsedPos[size_t(kCount)], 1000000 + kCount);
}

}  // namespace

namespace {

// The creation window's defaults are the third lesson size and the third
// strictness level of the shipped Tutor.dat.
TEST_F(TutRecordTest, TheShippedTutorDataGivesTheDefaultsOfANewTutorium) {
    TutorTable tutor;
    LoadTutor(tutor);
    EXPECT_EQ(tutor.UnitSizes[3], 25);
    ASSERT_GE(tutor.StrictCount, 3);
    const TutStrictRec& mid = tutor.StrictLevels[3];
    EXPECT_EQ(mid.Name, QStringLiteral("Mittel"));
    EXPECT_EQ(mid.AcceptPct, 80);
    EXPECT_EQ(mid.RefuseMin[1], 15);
    EXPECT_EQ(mid.RefuseMax[1], 60);
    EXPECT_EQ(mid.RefuseMin[2], 15);
    EXPECT_EQ(mid.RefuseMax[2], 30);
}

}  // namespace
