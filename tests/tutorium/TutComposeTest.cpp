// Composing the next Tutorium lesson: filling the window, moving it on, the
// sub-lessons with their titles and the description.
#include "TutFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "lesson/UnitSettings.h"
#include "tutorium/TutBooking.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <numeric>
#include <set>

namespace {

const QChar kNb(0xA0);

class TutComposeTest : public TutFixture {
protected:
    // The entries of the window rows with a positive number, in row order.
    std::vector<int32_t> Selected() const {
        std::vector<int32_t> nrs;
        for (int32_t r = 1; r <= course->Rec.UnitSize; ++r)
            if (course->Pos[size_t(r)].Nr > 0) nrs.push_back(course->Pos[size_t(r)].Nr);
        return nrs;
    }
    // Books the current sub-lesson as trained: its positions are used and its
    // entries go far behind, as a booking does.
    void UseSubLesson() {
        TutRec& t = course->Rec;
        for (int32_t r = 1; r <= t.UnitSize; ++r) {
            const TutPosRow row = course->Pos[size_t(r)];
            if (row.Nr <= 0) continue;
            GrowTutPosList(*course, t.UsedCount + 1);
            t.UsedPos[size_t(++t.UsedCount)] = t.BasePos + r;
            file_.List.SetSysPos(row.Nr, State(1, t.BasePos + 500 + r));
        }
        ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    }
};

TEST_F(TutComposeTest, ANewTutoriumGivesLessonOneThenLessonTwoAfterBooking) {
    NewTutorium(100, 25, TutorSys(4, 2, 1));
    TutUnitView v = Compose(kTutSubNone);
    ASSERT_FALSE(v.Finished);
    EXPECT_EQ(v.Title, QStringLiteral("Tutoriums-Lektion 1"));
    std::vector<int32_t> first(25);
    std::iota(first.begin(), first.end(), 1);
    EXPECT_EQ(Selected(), first);
    EXPECT_EQ(course->UnitCount, 25);
    EXPECT_EQ(file_.List.Sel(1), 1);
    EXPECT_EQ(file_.List.Sel(26), 0);
    EXPECT_EQ(lesson->TutLessonSys, 1);

    // Entries 1 .. 12 fail (back to box 1, one lesson later), 13 .. 25 pass (box 2,
    // two lessons later).
    course->Rec.RefuseMin = {0, 0};
    course->Rec.RefuseMax = {100, 100};
    std::vector<std::pair<int32_t, int16_t>> results;
    for (int32_t nr = 1; nr <= 25; ++nr) results.push_back({nr, int16_t(nr <= 12 ? 10 : 100)});
    SetResults(results);
    MakeTutUnit(*course, *lesson, file_, chart, true, 0, false);
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));

    v = Compose(kTutSubNone);
    EXPECT_EQ(v.Title, QStringLiteral("Tutoriums-Lektion 2"));
    EXPECT_EQ(course->Rec.BasePos, 25);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutUnitNr), 2);
    std::vector<int32_t> second(25);
    std::iota(second.begin(), second.begin() + 12, 1);
    std::iota(second.begin() + 12, second.end(), 26);
    EXPECT_EQ(Selected(), second);
    EXPECT_EQ(course->Rec.UsedCount, 0);
    EXPECT_TRUE(v.Description.contains(QStringLiteral("12") + kNb + QStringLiteral("von") + kNb +
                                       QStringLiteral("Fläche") + kNb + "1"));
    EXPECT_TRUE(
        v.Description.contains(QStringLiteral("13") + kNb + QStringLiteral("vom") + kNb + QStringLiteral("Vorrat")));
}

TEST_F(TutComposeTest, ModeOneGivesTheTitleAndTheDescriptionOfSubLessonA) {
    // Lesson 3 of size 25: 8 entries of box 1 and 7 of box 3 due in the window, 10 from the stock.
    NewTutorium(40, 25, TutorSys(4));
    TutRec& t = course->Rec;
    t.BasePos = 50;
    t.UnitNo = 3;
    t.Points = 1234;
    for (int32_t nr = 1; nr <= 8; ++nr) file_.List.SetSysPos(nr, State(1, 50 + nr));
    for (int32_t nr = 9; nr <= 15; ++nr) file_.List.SetSysPos(nr, State(3, 50 + nr));
    for (int32_t nr = 16; nr <= 40; ++nr) file_.List.SetSysPos(nr, nr);
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    const TutUnitView v = Compose(kTutSubStock);
    EXPECT_EQ(v.Title, QStringLiteral("Tutoriums-Lektion 3a"));
    EXPECT_EQ(v.Letter, QStringLiteral("A"));
    EXPECT_TRUE(v.ChangeTutVisible);
    const QString crlf = QStringLiteral("\r\n");
    const QString expected = QStringLiteral("Lernstoff für diese Lektion:  25") + kNb + "Vokabeln: " + crlf +  //
                             "(A)" + kNb + "10" + kNb + "vom" + kNb + "Vorrat," + crlf +                       //
                             "(B)" + kNb + "8" + kNb + "von" + kNb + "Fläche" + kNb + "1," + crlf +            //
                             "(B)" + kNb + "7" + kNb + "von" + kNb + "Fläche" + kNb + "3." + crlf +            //
                             "Unterlektion A: 10" + kNb + "Vokabeln." + crlf + crlf +                          //
                             "Insgesamt werden in diesem Tutorium 40 Vokabeln mit dem Tutorsystem 'Tutor' behandelt. "
                             "Sie haben bisher 1.234 Punkte gesammelt.";
    EXPECT_EQ(v.Description, expected);
    std::vector<int32_t> stock(10);
    std::iota(stock.begin(), stock.end(), 16);
    EXPECT_EQ(Selected(), stock);
    EXPECT_EQ(course->UnitCount, 10);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_SelCount), 10);

    UseSubLesson();
    const TutUnitView b = Compose(kTutSubStock);
    EXPECT_EQ(b.Title, QStringLiteral("Tutoriums-Lektion 3b"));
    EXPECT_FALSE(b.ChangeTutVisible);
    EXPECT_EQ(course->UnitCount, 15);
    // Box 1 holds 8 of the 15: its learning system is proposed.
    EXPECT_EQ(lesson->TutLessonSys, 1);
}

TEST_F(TutComposeTest, EachBoxModeOffersOneLetterPerBoxInTurn) {
    NewTutorium(9, 5, TutorSys(6));
    // Boxes 0, 2 and 5 in a window of 5 (with one stock entry more than fits).
    file_.List.SetSysPos(1, State(2, 1));
    file_.List.SetSysPos(2, State(5, 2));
    file_.List.SetSysPos(3, State(5, 3));
    file_.List.SetSysPos(4, State(2, 4));
    for (int32_t nr = 5; nr <= 9; ++nr) file_.List.SetSysPos(nr, nr);
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    const char* letters[] = {"A", "C", "F"};
    const int32_t counts[] = {1, 2, 2};
    for (int k = 0; k < 3; ++k) {
        const TutUnitView v = Compose(kTutSubEachBox);
        EXPECT_EQ(v.Letter, QLatin1String(letters[k]));
        EXPECT_EQ(course->UnitCount, counts[k]);
        EXPECT_EQ(lesson->TutLessonSys, k == 0 ? 1 : (k == 1 ? 2 : 5));
        UseSubLesson();
    }
}

TEST_F(TutComposeTest, AWindowOfHighBoxesOffersItsLowestBoxWithItsEntries) {
    NewTutorium(3, 5, TutorSys(16));
    for (int32_t nr = 1; nr <= 3; ++nr) file_.List.SetSysPos(nr, State(12 + nr / 3, nr));
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    const TutUnitView v = Compose(kTutSubEachBox);
    EXPECT_EQ(v.Letter, QStringLiteral("M"));
    EXPECT_EQ(course->UnitCount, 2);
}

TEST_F(TutComposeTest, AnEmptyStockIsFilledFromTheQueueOrWithLearnedEntries) {
    NewTutorium(20, 5, TutorSys(4));
    for (int32_t nr = 1; nr <= 20; ++nr) file_.List.SetSysPos(nr, State(5, nr));
    file_.List.SetSysPos(1, State(2, 1));
    file_.List.SetSysPos(2, State(3, 2));
    file_.List.SetSysPos(3, State(2, 40));
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));

    // Brought forward: the queued entry moves into the free row.
    TutUnitView v = Compose(kTutSubNone);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Selected());
    EXPECT_EQ(file_.List.SysPos(3), State(2, 3));

    // With repetitions of learned entries, none twice, all staying learned.
    file_.List.SetSysPos(3, State(2, 40));
    CurrentSession().Opts.SetBool(Opt_TutFillLearned, true);
    v = Compose(kTutSubNone);
    const std::vector<int32_t> nrs = Selected();
    ASSERT_EQ(nrs.size(), 5u);
    EXPECT_EQ(std::set<int32_t>(nrs.begin(), nrs.end()).size(), 5u);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_GE(nrs[i], 4);
        EXPECT_EQ(file_.List.SysPos(nrs[i]), State(5, nrs[i]));
        EXPECT_EQ(course->Pos[i + 1].Box, 5);
    }
    EXPECT_EQ(file_.List.SysPos(3), State(2, 40));
}

TEST_F(TutComposeTest, NewEntriesJoinTheStockAndEveryEntryLearnedEndsTheCourse) {
    NewTutorium(5, 5, TutorSys(4));
    for (int32_t nr = 1; nr <= 5; ++nr) file_.List.SetSysPos(nr, State(5, nr));
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    EXPECT_TRUE(Compose(kTutSubNone).Finished);

    AddEntries(2);
    file_.List.SetSysPos(6, -1);
    file_.List.SetSysPos(7, -1);
    CurrentSession().Opts.SetBool(Opt_TutIncludeNew, true);
    const TutUnitView v = Compose(kTutSubNone);
    EXPECT_FALSE(v.Finished);
    EXPECT_TRUE(v.StockJoined);
    EXPECT_EQ(file_.List.SysPos(6), 6);
    EXPECT_EQ(course->UnitCount, 2);
}

TEST_F(TutComposeTest, AStateFarBeyondTheCourseNeverSizesTheTable) {
    NewTutorium(3, 25, TutorSys(4));
    file_.List.SetSysPos(1, State(2, 99999999));
    file_.List.SetSysPos(2, State(2, 99999998));
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    const TutUnitView v = Compose(kTutSubNone);
    EXPECT_FALSE(v.Finished);
    EXPECT_LE(course->PosMax, 260000);
    EXPECT_EQ(course->UnitCount, 2);  // the stock entry and one brought forward
    // The other one now waits at the farthest position a tutor system can give.
    EXPECT_EQ(file_.List.SysPos(1), State(2, TutPosRowLimit(*course)));
}

}  // namespace
