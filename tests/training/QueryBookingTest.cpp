// Judgement and booking of the query lesson: the cases of a five-box system whose
// box 3 goes right to 4 (delay 8) and wrong to 1 (delay 2), the box chart click,
// silent booking, grades at the rate limit, two gaps on one line, the mean grade
// that decides equal counts, and the split of an entry with mixed results.
#include "core/settings/Session.h"
#include "support/ProgramOptions.h"
#include "training/query/QueryBooking.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"
#include "support/KeptValue.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kSplitFate = 71028;
constexpr int32_t kMisCountFirst = 72150;
constexpr int32_t kRateLimitUse = 71025;
constexpr int32_t kRateLimit = 72041;
constexpr int32_t kSysChange = 71042;
constexpr int32_t kPos = 12;  // the list row asked now

class QueryBookingTest : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        q = QueryLesson{};
        queued.clear();
        requeued.clear();
        HoldLessonClock(46000, 36000);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        CurrentSession().Opts.SetInt(kMisCountFirst, 1);
        SysRec s;
        s.BoxCount = 5;
        for (int i = 1; i <= 5; ++i) {
            s.RightTarget[i] = int16_t(i + 1);
            s.WrongTarget[i] = int16_t(i == 1 ? 1 : i - 1);
            s.RightDelay[i] = 20;
            s.WrongDelay[i] = 3;
        }
        s.RightDelay[2] = 15;  // box 3 is reached after 15: its bonus b is 3
        s.RightTarget[3] = 4;
        s.RightDelay[3] = 8;
        s.WrongTarget[3] = 1;
        s.WrongDelay[3] = 2;
        s.RightDelay[4] = 25;  // box 5: bonus 5 (limited)
        lesson->UnitSys[0] = s;
        lesson->UnitList.assign(kPos + 11, gEmptyEntry);
        for (int i = 1; i <= kPos; ++i) lesson->UnitList[size_t(i)].VocNr = i;
        CurrentLesson().Opts().SetLong(Opt_UnitCount, kPos);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, kPos);
        CurrentLesson().Opts().SetLong(Opt_UnitDrawn, kPos);
        lesson->UnitQueue.assign(51, 0);
        lesson->UnitQueue[1] = kPos;
        lesson->UnitQueue[2] = 5;
        lesson->UnitQueue[3] = 6;
        CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 3);
        lesson->BoxCount = {};
        lesson->BoxCount[0][3] = 2;
        Entry(3, false);
        q.WindowMode = -1;
        q.LineCount = 1;
        q.WordLineCount = 1;
        hooks.queueEntry = [this](int32_t delay, int32_t pos) { queued.push_back({delay, pos}); };
        hooks.requeueEntry = [this](int32_t pos, const QString& words, const QString& sents, QChar letter) {
            const int32_t row = CurrentLesson().Opts().Long(Opt_UnitCount) + 1;
            lesson->UnitList[size_t(row)] = lesson->UnitList[size_t(pos)];
            CurrentLesson().Opts().SetLong(Opt_UnitCount, row);
            CurrentLesson().Opts().SetLong(Opt_UnitRemoved, CurrentLesson().Opts().Long(Opt_UnitRemoved) + 1);
            requeued << QString(letter) + ":" + words + "|" + sents;
            return row;
        };
    }
    void TearDown() override { ReleaseLessonClock(); }

    // The entry on display in box, with gaps on the given lines (0 = whole text).
    void Entry(int16_t box, bool firstQuery, std::vector<int16_t> lines = {0}) {
        lesson->CurEntry = lesson->UnitList[kPos];
        lesson->CurEntry.Box = firstQuery ? int16_t(-box) : box;
        lesson->CurEntry.QuWordMask = "3";
        lesson->CurEntry.QuSentMask = "3";
        lesson->Gaps.Recs.assign(lines.size() + 1, GapRec{});
        lesson->Gaps.Base = 0;
        lesson->Gaps.Count = int32_t(lines.size());
        for (size_t i = 1; i <= lines.size(); ++i) {
            GapKind(lesson->Gaps.Recs[i]) = 1;
            GapPart(lesson->Gaps.Recs[i]) = lines[i - 1];
            GapFirstGrade(lesson->Gaps.Recs[i]) = -1;
        }
    }
    BookingResult Judge(int16_t judgement) {
        MakeFate(q, lesson->Gaps, judgement, true, 0);
        return ToDo(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, -1, false, false, hooks);
    }
    const UnitEntry& Row(int32_t pos = kPos) const { return lesson->UnitList[size_t(pos)]; }

    QueryLesson q;
    BookingHooks hooks;
    SysChangeFactors change;  // the factors the booking is handed
    std::vector<std::pair<int32_t, int32_t>> queued;
    QStringList requeued;
    EntryWork work;  // the accepted answers typed gaps are graded against
};

}  // namespace

TEST_F(QueryBookingTest, ButtonJudgementsMoveQueueAndCount) {
    struct Case {
        const char* name;
        int16_t judgement;
        bool first;
        int16_t box;
        bool misExtra;
        int16_t countFirst;
        int16_t toBox;
        int32_t delay;
        int32_t errSum;
        int32_t points;
        int32_t learned;
    };
    const Case cases[] = {
        {"Falsch", -1, false, 3, false, 1, 1, 2, 200, -5, 0},
        {"Falsch, errors extra", -1, false, 3, true, 1, 1, 2, 300, -5, 0},
        {"Richtig: 7 + b", 1, false, 3, false, 1, 4, 8, 0, 7 + 3, 0},
        {"first wrong answer free", -1, true, 3, false, 0, 1, 2, 0, 0, 0},
        {"first wrong answer half", -1, true, 3, false, 2, 1, 2, 100, -2, 0},
        {"right in box n: 3 more", 1, false, 5, false, 1, 6, 0, 0, 7 + 5 + 3, 1},
        {"Gelernt: 10 + b", 2, false, 3, false, 1, 6, 0, 0, 10 + 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CurrentSession().Opts.SetBool(Opt_MisExtra, c.misExtra);
        CurrentSession().Opts.SetInt(kMisCountFirst, c.countFirst);
        lesson->BoxCount[0][size_t(c.box)] = 1;
        Entry(c.box, c.first);
        const BookingResult r = Judge(c.judgement);
        EXPECT_EQ(Row().Box, c.toBox);
        EXPECT_EQ(Row().AskCount, 1);
        EXPECT_EQ(Row().ErrSum, c.errSum);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), c.points);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), c.learned);
        EXPECT_EQ(lesson->BoxCount[0][6], c.learned);
        if (c.delay > 0) {
            EXPECT_EQ(queued, (std::vector<std::pair<int32_t, int32_t>>{{c.delay, kPos}}));
        } else {
            EXPECT_TRUE(queued.empty());
        }
        ASSERT_EQ(r.moves.size(), 1u);
        EXPECT_EQ(r.moves[0].from, c.box);
        EXPECT_EQ(r.moves[0].to, c.toBox);
        EXPECT_EQ(lesson->BoxCount[0][size_t(c.box)], 0);
        if (c.toBox <= 5) {
            EXPECT_EQ(lesson->BoxCount[0][size_t(c.toBox)], 1);
        }
        // The queue moved on by one slot and the next entry is first.
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitQueueLen), 2);
        EXPECT_EQ(lesson->UnitQueue[1], 5);
        EXPECT_EQ(q.FilledSlots, 2);
        EXPECT_EQ(q.EntryJudgement, 0);
    }
}

TEST_F(QueryBookingTest, BoxChartClicks) {
    // The stock column puts the entry back: no queueing, its row joins the put-back list.
    CurrentLesson().Opts().SetStr(Opt_UnitAddedList, " 4 /");
    PutIntoBox(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, 0, hooks);
    EXPECT_EQ(Row().Box, 0);
    EXPECT_EQ(CurrentLesson().Opts().Str(Opt_UnitAddedList), " 4 / 12 /");
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitAdded), 1);
    EXPECT_EQ(lesson->BoxCount[0][0], 1);  // the stock shown
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), 0);

    // The entry's own box counts as wrong.
    SetUp();
    PutIntoBox(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, 3, hooks);
    EXPECT_EQ(Row().Box, 3);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), -1);
    EXPECT_EQ(Row().ErrSum, 100);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), -5);
    EXPECT_EQ(lesson->BoxCount[0][3], 2);

    // A box above counts as right, n + 1 as learned.
    SetUp();
    PutIntoBox(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, 5, hooks);
    EXPECT_EQ(Row().Box, 5);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), 1);
    SetUp();
    PutIntoBox(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, 6, hooks);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), 2);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
}

// With the option on, the delays of the arrows into the entry's box grow by the
// handed Up factor after a right answer and shrink by Down after a wrong one, never
// below the least delay of a learning system (3).
TEST_F(QueryBookingTest, TheSystemAdaptsByTheFactorsHandedIn) {
    struct Case {
        int16_t judgement;
        float fromBox2Right;  // the right arrow 2 -> 3, 15 before
        float fromBox4Wrong;  // the wrong arrow 4 -> 3, 3 before
    };
    const Case cases[] = {{1, 30, 6}, {-1, 7.5f, 3}};
    for (const Case& c : cases) {
        SetUp();
        CurrentSession().Opts.SetBool(kSysChange, true);
        change = SysChangeFactors{2.0f, 0.5f};
        Judge(c.judgement);
        EXPECT_FLOAT_EQ(lesson->UnitSys[0].RightDelay[2], c.fromBox2Right) << c.judgement;
        EXPECT_FLOAT_EQ(lesson->UnitSys[0].WrongDelay[4], c.fromBox4Wrong) << c.judgement;
        EXPECT_FLOAT_EQ(lesson->UnitSys[0].RightDelay[3], 8) << "an arrow out of the box stays";
    }
}

TEST_F(QueryBookingTest, DeletedEntryIsBookedSilentlyAsLearned) {
    Entry(3, true);
    const BookingResult r = ToDo(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, -1, true, false, hooks);
    EXPECT_EQ(Row().Box, 6);
    EXPECT_EQ(Row().AskCount, 1);
    EXPECT_EQ(Row().ErrSum, 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
    EXPECT_TRUE(r.moves.empty());
    EXPECT_TRUE(queued.empty());
}

TEST_F(QueryBookingTest, TypedGradesAgainstTheRateLimit) {
    struct Case {
        int16_t grade;
        bool limitUse;
        int16_t limit;
        int16_t result;
    };
    for (const Case c : {Case{79, false, 0, -1}, Case{80, false, 0, 1}, Case{100, false, 0, 1}, Case{101, false, 0, -1},
                         Case{85, true, 90, -1}, Case{90, true, 90, 1}}) {
        CurrentSession().Opts.SetBool(kRateLimitUse, c.limitUse);
        CurrentSession().Opts.SetInt(kRateLimit, c.limit);
        Entry(3, false);
        GapFirstGrade(lesson->Gaps.Recs[1]) = c.grade;  // graded already: the first grade stays
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1,
                   false);
        EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), c.result) << c.grade;
        EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[1]), c.grade);
    }
    // A typed answer of 80 books its missing 20 percent as error and 8 points.
    CurrentSession().Opts.SetBool(kRateLimitUse, false);
    Entry(3, false);
    q.WindowMode = -2;
    GapFirstGrade(lesson->Gaps.Recs[1]) = 80;
    FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1, false);
    GapFinished(lesson->Gaps.Recs[1]) = true;
    ToDo(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, -1, false, false, hooks);
    EXPECT_EQ(Row().Box, 4);
    EXPECT_EQ(Row().ErrSum, 20);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 10);  // 0.8 x (10 + 3) = 10.4
}

TEST_F(QueryBookingTest, ChoiceGapsGradeTheTermPlaced) {
    Entry(3, false);
    GapKind(lesson->Gaps.Recs[1]) = 2;
    GapSolutionText(lesson->Gaps.Recs[1]) = "amo ";
    GapTypedText(lesson->Gaps.Recs[1]) = " amo";
    GapChosenItem(lesson->Gaps.Recs[1]) = 1;
    GapFinished(lesson->Gaps.Recs[1]) = true;
    FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1, false);
    EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[1]), 100);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), 1);
    Entry(3, false);
    GapKind(lesson->Gaps.Recs[1]) = 3;
    GapFinished(lesson->Gaps.Recs[1]) = true;
    FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1,
               false);  // nothing placed: an empty answer
    EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[1]), 101);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), -1);
}

// A placed term can be swapped until the gap is finished; the grade, the result,
// the entry's judgement and the booking follow the term placed last. The entry's
// second line is a typed gap graded 70 (wrong), so the judgement falls to the
// mean grade of both gaps.
TEST_F(QueryBookingTest, AChoiceGapIsGradedByTheTermPlacedLast) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int16_t>> picks;  // term and item, in order
        int16_t grade, result, judgement, toBox;
    };
    const Case cases[] = {
        {"wrong, then right", {{"amas", 2}, {"amo", 1}}, 100, 1, 1, 4},
        {"right, then wrong", {{"amo", 1}, {"amas", 2}}, 0, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        lesson->BoxCount[0][3] = 1;
        Entry(3, false, {1, 2});
        q.WindowMode = -2;
        q.LineCount = 2;
        GapKind(lesson->Gaps.Recs[1]) = 2;
        GapSolutionText(lesson->Gaps.Recs[1]) = "amo";
        for (const auto& [term, item] : c.picks) {
            // As a click or a key places a term: graded while the gap is unjudged.
            GapTypedText(lesson->Gaps.Recs[1]) = term;
            GapChosenItem(lesson->Gaps.Recs[1]) = item;
            FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1,
                       false);
        }
        GapFinished(lesson->Gaps.Recs[1]) = true;  // "Lösung"
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 1,
                   false);
        EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[1]), c.grade);
        EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), c.result);
        GapFirstGrade(lesson->Gaps.Recs[2]) = 70;
        GapFinished(lesson->Gaps.Recs[2]) = true;
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, work.Choices, 2,
                   false);
        CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, false);
        EXPECT_EQ(q.EntryJudgement, c.judgement);
        ToDo(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, -1, false, false, hooks);
        EXPECT_EQ(Row().Box, c.toBox);
    }
}

TEST_F(QueryBookingTest, GapsOnOneLineShareTheirJudgement) {
    Entry(3, false, {1, 1, 2});
    q.LineCount = 2;
    EXPECT_EQ(MakeFate(q, lesson->Gaps, 1, false, 1), 2);
    EXPECT_EQ(MakeFate(q, lesson->Gaps, -1, false, 2), 3);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[1]), -1);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[2]), -1);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[3]), 0);
    EXPECT_EQ(q.OpenGaps, 1);
    EXPECT_EQ(q.UnjudgedGaps, 1);
    EXPECT_EQ(MakeFate(q, lesson->Gaps, 1, false, 3), 0);  // nothing left: no focus
    CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, false);
    EXPECT_EQ(q.Fate, "wr");
}

TEST_F(QueryBookingTest, EqualCountsAreDecidedByTheMeanGrade) {
    struct Case {
        int16_t grade1;
        int16_t grade2;
        int16_t judgement;
    };
    for (const Case c : {Case{90, 60, -1}, Case{90, 80, 1}, Case{101, 100, -1}}) {
        Entry(3, false, {1, 2});
        q.WindowMode = -2;
        q.LineCount = 2;
        GapResult(lesson->Gaps.Recs[1]) = 1;
        GapFirstGrade(lesson->Gaps.Recs[1]) = c.grade1;
        GapResult(lesson->Gaps.Recs[2]) = -1;
        GapFirstGrade(lesson->Gaps.Recs[2]) = c.grade2;
        CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, false);
        EXPECT_EQ(q.Fate, "rw");
        EXPECT_EQ(q.EntryJudgement, c.judgement) << c.grade1 << " " << c.grade2;
    }
    Entry(3, false, {});
    CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, false);
    EXPECT_EQ(q.EntryJudgement, 1);  // no gap counted: right
    // More learned than right lines make a right entry learned; unjudged lines
    // are blanks only when asked for.
    Entry(3, false, {1, 2, 3});
    q.WindowMode = -2;
    q.LineCount = 4;
    GapResult(lesson->Gaps.Recs[1]) = 2;
    GapResult(lesson->Gaps.Recs[2]) = 2;
    GapResult(lesson->Gaps.Recs[3]) = 0;
    CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, true);
    EXPECT_EQ(q.Fate, "ll  ");
    EXPECT_EQ(q.EntryJudgement, 2);
    CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, false);
    EXPECT_EQ(q.Fate, "llw ");
}

TEST_F(QueryBookingTest, SplitEntryKeepsTheRightWordsAndRequeuesTheWrongSentence) {
    CurrentSession().Opts.SetBool(kSplitFate, true);
    Entry(3, false, {1, 2});
    q.LineCount = 2;
    q.WordLineCount = 1;
    q.LineKinds = {0, 0, 0};
    GapFinished(lesson->Gaps.Recs[1]) = GapFinished(lesson->Gaps.Recs[2]) = true;
    GapResult(lesson->Gaps.Recs[1]) = 1;
    GapResult(lesson->Gaps.Recs[2]) = -1;
    const BookingResult r = ToDo(*lesson, q, lesson->Gaps, change, CurrentSession().Opts, -1, false, false, hooks);
    EXPECT_EQ(requeued, QStringList{"w:r|w"});
    const int32_t wrongRow = kPos + 1;
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), wrongRow);
    EXPECT_EQ(Row(wrongRow).Box, 1);
    EXPECT_EQ(Row().Box, 4);
    EXPECT_EQ(queued, (std::vector<std::pair<int32_t, int32_t>>{{2, wrongRow}, {8, kPos}}));
    ASSERT_EQ(r.moves.size(), 2u);
    EXPECT_EQ(r.moves[0].to, 1);
    EXPECT_EQ(r.moves[1].to, 4);
    EXPECT_EQ(lesson->BoxCount[0][3], 1);
    EXPECT_EQ(lesson->BoxCount[0][1], 1);
    EXPECT_EQ(lesson->BoxCount[0][4], 1);
    // The wrong line is charged 100 per box fallen (3 to 1), not (f + 1) x 100.
    EXPECT_EQ(Row().ErrSum, 200);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 10 - 5);
}
