// Lesson values and booking of the evaluation: the lesson list condensed into
// results, the lesson statistics and values, the preview of the new overall
// values, and the booking into the personal list, the user's statistics and
// their files.
#include "training/evaluate/EvalValues.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "users/UserFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QFileInfo>

#include <cmath>

namespace {

// One lesson-list row: entry, result row, box, error sum, answers, time.
struct Row {
    int32_t voc;
    int32_t sel;
    int16_t box;
    int32_t err;
    int32_t asks;
    int32_t time;
};

class EvalBooking : public VocFileFixture {
protected:
    TestSession session;
    TestLesson lesson;
    // The chapter directory's ready flag, put back after the test.
    KeptValue<bool> dirReady_{CurrentSelection().dirReady};
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeUserRec(session->User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        session->StartCount = session->User.Sessions;
        file_.List.Grow(20);
        file_.FiPath = prg_.file("Anwender/anna/Training/test.tro");
        file_.VocListPath = prg_.file("Anwender/anna/Training/test.trt");
        lesson->UnitSys[0].BoxCount = 1;  // one query box: box 2 is the learned box
        *dirReady_ = true;
    }
    void TearDown() override {
        lesson->ResultCount = 0;
        VocFileFixture::TearDown();
    }
    // A lesson of the given rows and training type; the options of the shares
    // give time share v and earlier share p, the rating value X.
    void Lesson(int16_t type, const std::vector<Row>& rows, int v = 10, int p = 60, int X = 200) {
        GroupReset(CurrentLesson().Opts(), 2);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, int32_t(rows.size()));
        // As the lesson leaves it: the rows that reached the learned box.
        CurrentLesson().Opts().SetLong(
            Opt_UnitLearned, int32_t(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.box > 1; })));
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 12345);
        CurrentLesson().Opts().SetLong(Opt_UnitPoints, 77);
        GrowUnitList(*lesson, int32_t(rows.size()) + 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            UnitEntry& e = lesson->UnitList[i + 1];
            e = gEmptyEntry;
            e.VocNr = rows[i].voc;
            e.SelRow = rows[i].sel;
            e.Box = rows[i].box;
            e.ErrSum = rows[i].err;
            e.AskCount = rows[i].asks;
            e.TimeSum = rows[i].time;
        }
        StoreEvalShares(CurrentSession().Opts, type, v, p);
        if (EvalRatingKey(type)) CurrentSession().Opts.SetInt(EvalRatingKey(type), int16_t(X));
    }
    // Collecting, statistics and lesson values as the window's activation runs them.
    EvalStats Evaluate() {
        CollectEvalResults(*lesson);
        const int type = CurrentLesson().Opts().Int(Opt_TrainingType);
        EvalStats s = CalcLessonStats(*lesson, type);
        CalcLessonValues(*lesson, EvalTimeShareOf(CurrentSession().Opts, type), s);
        return s;
    }
    void Book(const EvalStats& s) {
        const int type = CurrentLesson().Opts().Int(Opt_TrainingType);
        BookEvaluation(*lesson, CurrentSelection(), CurrentSession(), CurrentVocFile(),
                       EvalTimeShareOf(CurrentSession().Opts, type), EvalPrevShareOf(CurrentSession().Opts, type), s);
    }
};

TEST_F(EvalBooking, LessonValuesOfTheExamples) {
    struct Case {
        const char* what;
        int16_t type;
        int v;
        std::vector<Row> rows;
        std::vector<int> values;  // lesson value per result row
    };
    const Case cases[] = {
        // Equal times: no spread, time term 0.5, an error-free entry gets 100 - v / 2.
        {"equal times", 3, 10, {{1, 1, 2, 0, 1, 500}, {2, 2, 2, 0, 1, 500}, {3, 3, 2, 30, 1, 500}}, {95, 95, 68}},
        // A view lesson halves the time weight: 20 gives 10; viewed much longer loses all of it.
        {"view",
         1,
         20,
         {{1, 1, 2, 0, 1, 100}, {2, 2, 2, 0, 1, 100}, {3, 3, 2, 0, 1, 100}, {4, 4, 2, 0, 1, 10000}},
         {100, 100, 100, 90}},
        // Time share 0 and every answer wrong: lesson value 0.
        {"all wrong", 3, 0, {{1, 1, 2, 100, 1, 300}}, {0}},
        // Not finished: -1.
        {"unfinished", 3, 10, {{1, 1, 2, 0, 1, 300}, {2, 2, 1, 0, 1, 300}}, {95, -1}},
    };
    for (const Case& c : cases) {
        Lesson(c.type, c.rows, c.v);
        Evaluate();
        ASSERT_EQ(lesson->ResultCount, int32_t(c.values.size())) << c.what;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(lesson->Results[i + 1].LessonValue, c.values[i]) << c.what << " " << i;
    }
    Lesson(3, {{1, 1, 2, 0, 1, 500}, {2, 2, 2, 0, 1, 500}});
    EXPECT_EQ(Evaluate().TimeSpread, 0.0);
}

TEST_F(EvalBooking, AnEntryFinishedTwiceHasOneResult) {
    // Result row 1 stands three times in the lesson list; two copies finished.
    const std::vector<Row> rows = {
        {5, 1, 2, 50, 2, 400}, {5, 1, 2, 10, 1, 200}, {5, 1, 1, 100, 1, 999}, {6, 2, 2, 0, 1, 250}};
    struct Case {
        int16_t type;
        int32_t time;
    } cases[] = {
        {3, 200},  // query: the summed time over the summed answers (600 / 3)
        {1, 300},  // view: the mean over the finished rows (600 / 2)
    };
    for (const Case& c : cases) {
        Lesson(c.type, rows);
        EXPECT_EQ(CollectEvalResults(*lesson), 2);
        const ResultRec& r = lesson->Results[1];
        EXPECT_EQ(r.VocNr, 5);
        EXPECT_EQ(r.RowCount, 2);
        EXPECT_EQ(r.AskCount, 3);
        EXPECT_EQ(r.ErrQuot, 20);  // (50 + 10) / 3
        EXPECT_EQ(r.Time, c.time) << c.type;
        EXPECT_EQ(r.Box, 2);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 2);
    }
}

TEST_F(EvalBooking, BookingIntoThePersonalList) {
    struct Case {
        const char* what;
        int v, p, X;
        int32_t err;  // error quotient of the one entry
        uint8_t oldValue, oldRating, oldCount;
        int newValue, newRating, newCount, learned;
    };
    const Case cases[] = {
        {"first rating with lesson value 0", 0, 60, 80, 100, 0, 0, 0, 1, 80, 1, 1},
        {"earlier share 100 keeps the value", 10, 100, 200, 0, 70, 100, 1, 70, 150, 2, 0},
        {"earlier share 0 takes the lesson value", 10, 0, 200, 0, 70, 0, 0, 95, 200, 1, 0},
        {"weighted mean", 10, 60, 200, 0, 50, 0, 0, 68, 200, 1, 0},
        {"count 255 stays", 10, 60, 255, 0, 50, 0, 255, 68, 1, 255, 0},
    };
    for (const Case& c : cases) {
        session->User.LearnedCount = 0;
        file_.List.SetItem(3, 0, c.oldValue, c.oldCount, c.oldRating, 0, 0, 0);
        Lesson(3, {{3, 1, 2, c.err, 1, 300}}, c.v, c.p, c.X);
        Book(Evaluate());
        EXPECT_EQ(file_.List.Value(3), c.newValue) << c.what;
        EXPECT_EQ(file_.List.Rating(3), c.newRating) << c.what;
        EXPECT_EQ(file_.List.RateCount(3), c.newCount) << c.what;
        EXPECT_EQ(session->User.LearnedCount, c.learned) << c.what;
        EXPECT_EQ(file_.List.LastLearn(3), int32_t(std::floor(TodayDayNumber())) * 8640) << c.what;
    }
}

TEST_F(EvalBooking, StatisticsSessionsAndFiles) {
    Lesson(3, {{1, 1, 2, 0, 1, 500}, {2, 2, 2, 0, 1, 500}, {4, 3, 1, 0, 1, 500}});
    Book(Evaluate());
    EXPECT_EQ(session->User.StatLessons[0], 1);
    EXPECT_EQ(session->User.StatEntries[0], 2);
    EXPECT_EQ(session->User.StatRating[0], 190);
    EXPECT_EQ(session->User.StatTime[0], 12345);
    EXPECT_EQ(session->User.StatPoints[0], 77);
    EXPECT_EQ(session->User.StatLessons[7], 1);  // type 3
    EXPECT_EQ(session->User.StatLessons[2], 0);
    EXPECT_EQ(session->User.Sessions, session->StartCount + 1);
    EXPECT_EQ(file_.List.Value(4), 0);  // not finished: not booked
    EXPECT_FALSE(CurrentSelection().dirReady);
    EXPECT_TRUE(QFileInfo::exists(CurrentVocFile().VocListPath));
    EXPECT_TRUE(QFileInfo::exists(prg_.file("Anwender/anna/Data/User.dat")));

    // A second lesson in the same sign-in: no second session; a lesson in which
    // nothing was finished still books one lesson with 0 entries.
    Lesson(3, {{1, 1, 1, 0, 1, 500}});
    Book(Evaluate());
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitGameValue), 0);
    EXPECT_EQ(session->User.Sessions, session->StartCount + 1);
    EXPECT_EQ(session->User.StatLessons[0], 2);
    EXPECT_EQ(session->User.StatEntries[0], 2);
    EXPECT_EQ(session->User.StatTime[0], 12345);

    // No result rows at all: nothing is booked.
    Lesson(3, {});
    Book(Evaluate());
    EXPECT_EQ(lesson->ResultCount, 0);
    EXPECT_EQ(session->User.StatLessons[0], 2);
}

TEST_F(EvalBooking, TrainStatsCategories) {
    struct Case {
        bool forms, exam, pho, tut;
        int16_t type;
        std::vector<int> categories;
    };
    const Case cases[] = {
        {false, false, false, false, 3, {0, 7}}, {true, true, true, true, 3, {0, 1, 2, 3, 4, 7}},
        {false, true, false, false, 1, {0, 5}},  // exam does not count for a view lesson
        {false, true, false, false, 9, {0, 13}}, {false, false, false, false, 0, {0}},
    };
    UserRec user;
    for (const Case& c : cases) {
        user = gUserTemplate;
        AddTrainStats(user, 1, 2, 3, 4, 5, true, c.forms, c.exam, c.pho, c.tut, c.type);
        for (int k = 0; k < kStatCategories; ++k) {
            const bool in = std::find(c.categories.begin(), c.categories.end(), k) != c.categories.end();
            EXPECT_EQ(user.StatLessons[size_t(k)], in ? 1 : 0) << c.type << " cat " << k;
            EXPECT_EQ(user.StatPoints[size_t(k)], in ? 5 : 0) << c.type << " cat " << k;
        }
    }
    // A total that would leave its range is refused, not wrapped.
    user.StatRating[0] = 2147483000;
    EXPECT_THROW(AddTrainStats(user, 0, 0, 0, 1000, 0, true, false, false, false, false, 3), RunTimeError);
}

TEST_F(EvalBooking, PreviewOfTheNewValue) {
    struct Case {
        int32_t oldValue, lessonValue;
        float s;
        int32_t expected;
    } cases[] = {
        {0, 0, 0.6f, 1},  {0, 95, 0.6f, 95},  {70, 95, 1.0f, 70},
        {70, 0, 0.0f, 1}, {50, 95, 0.6f, 68}, {100, 100, 0.5f, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalNewValue(c.oldValue, c.lessonValue, c.s), c.expected) << c.oldValue << " " << c.lessonValue;
}

TEST_F(EvalBooking, ShippedSharesAndRatingValues) {
    LoadOptWin(CurrentSession().Opts, false);
    // Time share 10 for a query lesson, lesson share 40, rating value 200.
    EXPECT_EQ(EvalTimeShareOf(CurrentSession().Opts, 3), 10);
    EXPECT_EQ(EvalPrevShareOf(CurrentSession().Opts, 3), 60);
    EXPECT_EQ(EvalRatingValue(CurrentSession().Opts, 3), 200);
    for (int t = 1; t <= 9; ++t) {
        EXPECT_GE(CurrentSession().Opts.Int(EvalMisTimeKey(t)), 0) << t;
        EXPECT_LE(CurrentSession().Opts.Int(EvalMisTimeKey(t)), 100) << t;
        EXPECT_GE(CurrentSession().Opts.Int(EvalThisPrevKey(t)), 0) << t;
        EXPECT_LE(CurrentSession().Opts.Int(EvalThisPrevKey(t)), 100) << t;
        EXPECT_GE(CurrentSession().Opts.Int(EvalRatingKey(t)), 0) << t;
        EXPECT_LE(CurrentSession().Opts.Int(EvalRatingKey(t)), 255) << t;
    }
    // Games count errors only.
    for (int t : {7, 8, 9}) EXPECT_EQ(EvalTimeShareOf(CurrentSession().Opts, t), 0) << t;
    // A rating value outside a byte is limited.
    CurrentSession().Opts.SetInt(EvalRatingKey(4), 900);
    EXPECT_EQ(EvalRatingValue(CurrentSession().Opts, 4), 255);
    CurrentSession().Opts.SetInt(EvalRatingKey(4), -3);
    EXPECT_EQ(EvalRatingValue(CurrentSession().Opts, 4), 0);
}

}  // namespace
