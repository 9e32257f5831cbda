// The end of a Tutorium: its verdict, points and counts, and the marks it clears.
#include "TutFixture.h"

#include "core/settings/OptStore.h"
#include "tutorium/TutEnd.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

namespace {

class TutEndTest : public TutFixture {};

TEST_F(TutEndTest, VerdictPointsAndCountsOfAskedAndLearnedEntries) {
    AddEntries(6);
    lesson->UnitSys[1] = TutorSys(4);
    file_.List.SetSysPos(1, 1);            // still in the stock: neither
    file_.List.SetSysPos(2, State(2, 7));  // asked
    file_.List.SetSysPos(3, State(5, 3));  // learned
    file_.List.SetSysPos(4, State(5, 4));
    file_.List.SetSysPos(5, 0);  // taken out
    file_.List.SetSysPos(6, -1);
    struct Case {
        int32_t progress;
        const char* verdict;
    };
    const Case cases[] = {
        {27500, "Sie haben das Tutorium bei 27% abgebrochen."},
        {99999, "Sie haben das Tutorium bei 99% abgebrochen."},
        {100000, "Sie haben das Tutorium erfolgreich beendet!"},
    };
    course->Rec.Points = 1234;
    for (const Case& c : cases) {
        course->Rec.Progress = c.progress;
        const TutEndView v = CalcTutEnd(course->Rec, *lesson, file_);
        EXPECT_EQ(v.Finished, QString::fromUtf8(c.verdict));
        EXPECT_EQ(v.Points, QStringLiteral("Sie haben in diesem Tutorium 1.234 Punkte gesammelt."));
        EXPECT_EQ(v.Asked, QStringLiteral("3 "));
        EXPECT_EQ(v.Learned, QStringLiteral("2 "));
    }
}

TEST_F(TutEndTest, EndingClearsTheRunningMarkAndThePlanAndKeepsTheRest) {
    NewTutorium(3, 5, TutorSys(4));
    CurrentVocFile().Opts().SetBool(Opt_FiTutRunning, true);
    CurrentVocFile().Opts().SetInt(Opt_TutDays, 10);
    CurrentVocFile().Opts().SetLong(Opt_TutPoints, 55);
    EndTutorium(file_);
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_TutDays), 0);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 55);
    EXPECT_TRUE(QFile::exists(CurrentVocFile().FiPath));
    EXPECT_EQ(file_.List.SysPos(2), 2);
}

}  // namespace
