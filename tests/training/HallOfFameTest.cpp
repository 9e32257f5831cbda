// The best list over the real user files of a temporary users folder: values and
// score texts of the six categories, ranking with ties, ten ranks, users that are
// skipped (damaged files, names that are no users) or count with 0 (totals that
// fail their check), and the window opened from the main window's menu.
#include "support/ProgramOptions.h"
#include "training/services/HallOfFame.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "training/services/frmHallOfFame.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/MainWindowHost.h"
#include "users/UserFile.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <optional>

namespace {

class HallOfFameTest : public testing::Test {
protected:
    TestSession session_;
    TempProgramFolder prg;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
    }
    void TearDown() override { session_.User() = gUserTemplate; }
    // A user file with the given points, minutes of training and entries trained.
    void MakeUser(const QString& name, int32_t points, int32_t minutes = 0, int32_t trained = 0) {
        MakeUserRec(session_.User(), name, name + " Full", QString(), &CurrentSession());
        session_.User().StatPoints[0] = points;
        session_.User().StatTime[0] = minutes * 6000;
        session_.User().StatEntries[0] = trained;
        SaveUser(session_.User(), &CurrentSession());
        session_.User() = gUserTemplate;
    }
    QString UserFile(const QString& name) const { return prg.file("Anwender/" + name + "/Data/User.dat"); }
    static QStringList Names(const FameTable& t, int category) {
        QStringList out;
        for (int r = 0; r < t.ranks; ++r) out << t.name[category][r];
        return out;
    }
};

TEST_F(HallOfFameTest, ScoreTextsOfTheCategories) {
    struct Case {
        int category;
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {1, 125, " 2:05"},         {1, 59, " 0:59"}, {1, 60, " 1:00"}, {1, 0, " 0:00"},
        {0, 1234567, "1.234.567"}, {2, 999, "999"},  {5, 0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FameScoreText(c.category, c.value), c.text) << c.value;

    FameRec r;
    r.TrainTime = 6000 * 59 + 3000;  // 59.5 minutes: halves to even
    r.Rating = 250;                  // 2.5 points
    r.Points = 7;
    r.EntryBonus = 3;
    EXPECT_EQ(FameValue(r, 1), 60);
    EXPECT_EQ(FameValue(r, 4), 2);
    EXPECT_EQ(FameValue(r, 0), 10);
    EXPECT_EQ(FameScoreHeading(1), "Zeit (hh:mm)");
    EXPECT_EQ(FameScoreHeading(3), "Vokabeln");
    EXPECT_EQ(FameScoreHeading(4), "Punkte");
}

TEST_F(HallOfFameTest, RanksEachUserOncePerCategoryTiesByFolderName) {
    // One user takes the first rank of every category, also with 0.
    MakeUser("solo", 0);
    FameTable one = CalcHallOfFame(ReadFameRecs());
    EXPECT_EQ(one.ranks, 1);
    for (int c = 0; c < kFameCategories; ++c) EXPECT_EQ(one.name[c][0], "solo Full") << c;

    // Eleven users: ten ranks, each user at most once per category; equal values
    // go to the folder name that comes first.
    for (int i = 0; i < 10; ++i) MakeUser(QStringLiteral("u%1").arg(i), i < 5 ? 100 : 50, 10 - i, i);
    const FameTable t = CalcHallOfFame(ReadFameRecs());
    EXPECT_EQ(t.ranks, 10);
    EXPECT_EQ(Names(t, 0), (QStringList{"u0 Full", "u1 Full", "u2 Full", "u3 Full", "u4 Full", "u5 Full", "u6 Full",
                                        "u7 Full", "u8 Full", "u9 Full"}));
    EXPECT_EQ(t.score[0][0], "100");
    EXPECT_EQ(Names(t, 1).first(), "u0 Full");
    EXPECT_EQ(t.score[1][0], " 0:10");
    EXPECT_EQ(Names(t, 2).first(), "u9 Full");
    for (int c = 0; c < kFameCategories; ++c) {
        const QStringList names = Names(t, c);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << c;
    }
}

TEST_F(HallOfFameTest, DamagedForeignAndTamperedFilesAreSkippedOrCountZero) {
    MakeUser("anna", 500);
    MakeUser("bernd", 300);
    MakeUser("cora", 200);
    // A file cut short is passed over; a folder whose name is no user name is not read.
    QFile cut(UserFile("bernd"));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cut.resize(cut.size() / 3));
    cut.close();
    prg.write("Anwender/bad name;x/Data/User.dat", prg.read("Anwender/cora/Data/User.dat"));
    // Totals changed by hand fail the check: that user counts with 0.
    QFile edit(UserFile("anna"));
    ASSERT_TRUE(edit.open(QIODevice::ReadOnly));
    QByteArray bytes = edit.readAll();
    edit.close();
    // The points total ends its line; other numbers of the file (a check value, day
    // numbers) may hold the same digits.
    const qsizetype at = bytes.indexOf(",500\r\n");
    ASSERT_GE(at, 0);
    bytes.replace(at + 1, 3, "900");
    prg.write("Anwender/anna/Data/User.dat", bytes);

    const std::vector<FameRec> users = ReadFameRecs();
    ASSERT_EQ(users.size(), 2u);
    const FameTable t = CalcHallOfFame(users);
    EXPECT_EQ(Names(t, 0), (QStringList{"cora Full", "anna Full"}));
    EXPECT_EQ(t.score[0][1], "0");
}

// A user file that is a link to another user's is not ranked a second time, and a
// full name of any length is cut to the width of the name column.
TEST_F(HallOfFameTest, LinkedUserFilesAreSkippedAndLongNamesCut) {
    MakeUserRec(session_.User(), "anna", QString(3000, QChar('N')), QString(), &CurrentSession());
    session_.User().StatPoints[0] = 700;
    SaveUser(session_.User(), &CurrentSession());
    session_.User() = gUserTemplate;
    MakeUser("bernd", 300);
    MakeUser("cora", 100);
    ASSERT_TRUE(QFile::remove(UserFile("bernd")));
    ASSERT_TRUE(QFile::link(UserFile("anna"), UserFile("bernd")));
    // A Data folder linked to another user's is the same file again.
    ASSERT_TRUE(QDir(prg.file("Anwender/cora/Data")).removeRecursively());
    ASSERT_TRUE(QFile::link(prg.file("Anwender/anna/Data"), prg.file("Anwender/cora/Data")));
    ASSERT_EQ(ReadFameRecs().size(), 1u);

    std::optional<MainWindowHost> host;
    host.emplace();
    CurrentSession().Opts.SetInt(Opt_HallOfFameCat, 0);
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    mdiFrame::Default().SetMenuStep(false, 1);
    mdiFrame::Default().mnuHallOfFame->trigger();
    frmHallOfFame& w = frmHallOfFame::Default();
    ASSERT_TRUE(w.isVisible());
    QApplication::processEvents();
    const QLabel* name = w.lblName[0];
    EXPECT_TRUE(name->text().startsWith("NNN"));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    EXPECT_FALSE(w.lblName.size() > 1 && w.lblName[1]->isVisible());
    w.cmdOK_Click();
    delete &w;
    host.reset();
}

TEST_F(HallOfFameTest, OpenedFromTheMenuShowsTheRanksAndOkReturnsToTheMenu) {
    MakeUser("anna", 1500, 125, 7);
    MakeUser("bernd", 2500, 30, 9);
    std::optional<MainWindowHost> host;
    host.emplace();
    CurrentSession().Opts.SetInt(Opt_HallOfFameCat, 1);
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    mdiFrame::Default().SetMenuStep(false, 1);
    ASSERT_TRUE(mdiFrame::Default().mnuHallOfFame->isEnabled());
    mdiFrame::Default().mnuHallOfFame->trigger();
    frmHallOfFame& w = frmHallOfFame::Default();
    ASSERT_TRUE(w.isVisible());
    // Shown for the first time inside the main window, it has its full size there.
    QApplication::processEvents();
    EXPECT_GE(w.width(), 400);
    EXPECT_GE(w.height(), 380);
    EXPECT_EQ(w.cboHallOfFame->currentText(), "Am längsten gelernt");
    EXPECT_EQ(w.lblScoreCapt->text(), "Zeit (hh:mm)");
    EXPECT_EQ(w.lblName[0]->text(), "anna Full");
    EXPECT_EQ(w.lblScore[0]->text(), " 2:05");
    EXPECT_EQ(w.lblNum[1]->text(), "2.");
    EXPECT_EQ(w.lblScore[1]->text(), " 0:30");

    w.cboHallOfFame->setCurrentIndex(0);
    EXPECT_EQ(w.lblName[0]->text(), "bernd Full");
    EXPECT_EQ(w.lblScore[0]->text(), "2.500");
    EXPECT_EQ(w.lblScoreCapt->text(), "Punkte");

    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_HallOfFameCat), 0);
    EXPECT_GE(CurrentMainState().MenuStep, 1);
    EXPECT_LE(CurrentMainState().MenuStep, 4);
    delete &w;
    host.reset();
}

}  // namespace
