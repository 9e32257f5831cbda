// The user's data, learning systems and printer settings of a version-1
// installation taken over for the signed-in user: options mapped and limited,
// statistics added once, the same "Users.dat" refused a second time, systems
// placed by the two boxes, and broken files changing nothing.
#include "../FileInfoFixture.h"
#include "V1Fixtures.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "files/convert/V1UserData.h"
#include "support/HostileFiles.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "training/query/RelaxBreak.h"

#include <QFile>

namespace {

class V1UserData : public FileInfoFixture {
protected:
    TestSession session_;
    void SetUp() override {
        FileInfoFixture::SetUp();
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        QDir().mkpath(session_.User().DefPath);
        QDir().mkpath(session_.User().DataPath);
        old_ = prg_.file("Alt/Data/");
        QDir().mkpath(old_);
        session_->V1UserTakenOver = false;
    }
    static V1FixtureUser Anna() {
        V1FixtureUser u;
        u.Short = QStringLiteral("Anna");
        u.Name = QStringLiteral("Anna Schmidt");
        u.S = {7, 3, 600, 40, 2, 90};
        u.E1 = 25;
        u.E2 = 50;
        u.V[2] = 1;    // card-box graphic
        u.V[20] = 95;  // target error rate, above 90
        u.V[52] = 9;   // rating display, above 3
        u.V[58] = 1;
        u.V[59] = 1;               // alignment 6 + 2
        u.F = {0, 0, 5000, 0, 0};  // break every 0 minutes for 5000 seconds
        return u;
    }
    // Takes the user over from the old installation, as the convert window does.
    bool Convert() { return ConvertUser(*session_, old_); }
    QString old_;
};

TEST_F(V1UserData, TheMatchingUserIsTakenOverOnceAndOtherUsersAreSkipped) {
    V1FixtureUser other = Anna();
    other.Short = QStringLiteral("Bert");
    other.V[2] = 0;
    ASSERT_TRUE(SaveBytes(old_ + "Users.dat", V1UsersBytes(30, {other, Anna()})));
    const int32_t sessions = session_.User().Sessions, entered = session_.User().EnteredCount;
    ASSERT_TRUE(Convert());
    EXPECT_TRUE(session_->V1UserTakenOver);
    EXPECT_EQ(session_.User().Sessions, sessions + 7);
    EXPECT_EQ(session_.User().EnteredCount, entered + 25);
    EXPECT_EQ(session_.User().StatLessons[0], 3);
    EXPECT_EQ(session_.User().StatRating[0], 160);  // s5 x 80
    EXPECT_EQ(session_.User().StatLessons[7], 3);   // the category of training type 3
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ShowBox));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_SysChangeGoal), 90);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_RateStyle), 3);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_AlignQuestionAbf), 8);
    EXPECT_EQ(CurrentSession().Opts.Sng(Opt_BreakMin), 1.0f);
    EXPECT_EQ(CurrentSession().Opts.Sng(Opt_BreakSec), 999.0f);
    EXPECT_TRUE(TakeShown().isEmpty());
    // The same file again is refused and adds nothing.
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(Convert());
    EXPECT_EQ(session_.User().Sessions, sessions + 7);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("bereits")) << shown[0].toStdString();
}

// A second take-over in the same run (another "Users.dat") takes the options over
// and adds the statistics no second time.
TEST_F(V1UserData, ASecondTakeOverInTheSameRunAddsNoStatistics) {
    ASSERT_TRUE(SaveBytes(old_ + "Users.dat", V1UsersBytes(30, {Anna()})));
    ASSERT_TRUE(Convert());
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ShowBox));
    const int32_t sessions = session_.User().Sessions, entered = session_.User().EnteredCount;
    V1FixtureUser changed = Anna();
    changed.V[2] = 0;  // no card-box graphic
    ASSERT_TRUE(SaveBytes(old_ + "Users.dat", V1UsersBytes(30, {changed})));
    ASSERT_TRUE(Convert());
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_ShowBox));
    EXPECT_EQ(session_.User().Sessions, sessions);
    EXPECT_EQ(session_.User().EnteredCount, entered);
    EXPECT_TRUE(TakeShown().isEmpty());
}

// A record of take-overs that cannot be read does not pass for "nothing taken over
// yet": the learner is told, nothing is taken over, and the record stays as it is.
TEST_F(V1UserData, AnUnreadableRecordOfTakeOversIsNamedAndTakesNothingOver) {
    ASSERT_TRUE(SaveBytes(old_ + "Users.dat", V1UsersBytes(30, {Anna()})));
    const QByteArray damaged = "\"123:abc\"\r\n\"45";
    ASSERT_TRUE(SaveBytes(session_.User().DefPath + "V1Users.dat", damaged));
    const int32_t sessions = session_.User().Sessions;
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(Convert());
    EXPECT_EQ(session_.User().Sessions, sessions);
    EXPECT_FALSE(session_->V1UserTakenOver);
    const QStringList shown = TakeShown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("V1Users.dat") && shown.last().contains("nicht übertragen"))
        << shown.last().toStdString();
    QFile mark(session_.User().DefPath + "V1Users.dat");
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    EXPECT_EQ(mark.readAll(), damaged);
}

TEST_F(V1UserData, UnknownUserOldFormatAndBrokenFilesChangeNothing) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"other user only", V1UsersBytes(30, {V1FixtureUser{"Bert", "Bert", {}, 0, 0, {}, {}}}), "Bert"},
        {"format 29", V1UsersBytes(29, {Anna()}), "zu alten"},
        {"count beyond the file", V1UsersBytes(30, {Anna()}, 30000), "Users.dat"},
        {"cut short", V1UsersBytes(30, {Anna()}).left(400), "Users.dat"},
    };
    cases[0].message = "anna";
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveBytes(old_ + "Users.dat", c.bytes));
        const int32_t sessions = session_.User().Sessions;
        ClearProgramOptions();
        DialogSeam::QueueButton(vbOK);
        EXPECT_FALSE(Convert()) << c.what;
        EXPECT_EQ(session_.User().Sessions, sessions) << c.what;
        EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_ShowBox)) << c.what;
        EXPECT_FALSE(session_->V1UserTakenOver) << c.what;
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.message))) << c.what << ": " << shown[0].toStdString();
    }
}

// A pipe or a link to an endless device as "Users.dat" is refused with a message
// at once: nothing waits on it or reads it to the end.
TEST_F(V1UserData, APipeOrADeviceAsTheUsersFileIsRefusedAtOnce) {
    const QString users = old_ + "Users.dat";
    ASSERT_TRUE(MakePipe(users));
    DialogSeam::QueueButton(vbOK);
    bool converted = true;
    EXPECT_TRUE(FinishesWithoutWaitingOn(users, [&] { converted = Convert(); }));
    EXPECT_FALSE(converted);
    EXPECT_EQ(TakeShown().size(), 1);
    QFile::remove(users);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), users));
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(Convert());
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Users.dat"))) << shown[0].toStdString();
    EXPECT_FALSE(session_->V1UserTakenOver);
}

TEST_F(V1UserData, LearningSystemsArePlacedByTheTwoBoxes) {
    LoadSys(session_->Systems, false, 0);
    const int16_t builtin = session_->Systems.BuiltinCount[0];
    ASSERT_TRUE(SaveBytes(old_ + "Lernsys.dat", V1LearnBytes(12, 5)));
    ASSERT_TRUE(ConvertLearn(session_->Systems, old_ + "Lernsys.dat", true, true));
    EXPECT_EQ(session_->Systems.Count[0], 12);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "System 1");
    EXPECT_EQ(session_->Systems.Rows[0][12].Name, "System 12");
    EXPECT_EQ(session_->Systems.Rows[0][12].BoxCount, 5);
    // Saved to the user's copy: loading it again gives the same table.
    LoadSys(session_->Systems, true, 0);
    EXPECT_EQ(session_->Systems.Count[0], 12);
    EXPECT_EQ(session_->Systems.Rows[0][11].Name, "System 11");
    // Only the own systems: file systems 11 and 12 follow the predefined ones.
    ASSERT_TRUE(ConvertLearn(session_->Systems, old_ + "Lernsys.dat", false, true));
    EXPECT_EQ(session_->Systems.Count[0], 12);
    (void)builtin;
}

TEST_F(V1UserData, ABrokenLearningFileLeavesTheSystemsAsTheyWere) {
    LoadSys(session_->Systems, true, 0);
    const int32_t count = session_->Systems.Count[0];
    const QString first = session_->Systems.Rows[0][1].Name;
    for (const QByteArray& bytes : {V1LearnBytes(12, 5, 2147483647L), V1LearnBytes(12, 5).left(120)}) {
        ASSERT_TRUE(SaveBytes(old_ + "Lernsys.dat", bytes));
        DialogSeam::QueueButton(vbOK);
        EXPECT_FALSE(ConvertLearn(session_->Systems, old_ + "Lernsys.dat", true, true));
        EXPECT_EQ(TakeShown().size(), 1);
        EXPECT_EQ(session_->Systems.Count[0], count);
        EXPECT_EQ(session_->Systems.Rows[0][1].Name, first);
    }
}

TEST_F(V1UserData, PrinterMarginsAreTakenOverAndSaved) {
    ASSERT_TRUE(SaveBytes(old_ + "Drucker.dat", V1PrinterBytes(1.5, 2, 2.5, -3)));
    PrinterSettings converted;
    ASSERT_TRUE(ConvertPrinter(old_ + "Drucker.dat", converted));
    EXPECT_FLOAT_EQ(converted.Margins.Left, 1.5f);
    // What the user's file holds now.
    PrinterSettings saved;
    saved.Margins = {9, 9, 9, 9};
    LoadPrinter(saved, true);
    EXPECT_FLOAT_EQ(saved.Margins.Left, 1.5f);
    EXPECT_FLOAT_EQ(saved.Margins.Right, 2.0f);
    EXPECT_FLOAT_EQ(saved.Margins.Top, 2.5f);
    EXPECT_FLOAT_EQ(saved.Margins.Bottom, 0.0f);  // a negative margin becomes 0
    // Margins beyond what the printer window allows are brought within it.
    ASSERT_TRUE(SaveBytes(old_ + "Drucker.dat", V1PrinterBytes(1e30, 7.5, 4.5, 1e30)));
    ASSERT_TRUE(ConvertPrinter(old_ + "Drucker.dat", converted));
    LoadPrinter(saved, true);
    EXPECT_FLOAT_EQ(saved.Margins.Left, 5.0f);
    EXPECT_FLOAT_EQ(saved.Margins.Right, 5.0f);
    EXPECT_FLOAT_EQ(saved.Margins.Top, 4.5f);
    EXPECT_FLOAT_EQ(saved.Margins.Bottom, 5.0f);
}

}  // namespace
