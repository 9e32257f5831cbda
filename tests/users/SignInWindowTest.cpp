// The sign-in window driven by keys and clicks, offscreen, over the main window.
#include "support/ProgramOptions.h"
#include "users/frmAskUser.h"

#include "MainWindowHost.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "media/frmMedNotFound.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/Digest.h"
#include "users/UserFileFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

class SignInWindowTest : public testing::Test {
protected:
    TestSession session_;
    KeptValue<int32_t> helpTopic_{gHelpTopic};
    TempProgramFolder prg;
    std::optional<MainWindowHost> host;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        session_->TesterLevel = 0;
        host.emplace();
    }
    void TearDown() override { host.reset(); }
    void MakeUser(const QString& name, const QString& password, int32_t sessions = 5) {
        MakeUserRec(session_.User(), name, name + " Full", password, &CurrentSession());
        session_.User().Sessions = sessions;
        SaveUser(session_.User(), &CurrentSession());
        session_.User() = gUserTemplate;
    }
    frmAskUser& Show() {
        frmAskUser& w = frmAskUser::Default();
        w.show();
        QApplication::processEvents();
        return w;
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    UserRec FileOf(const QString& name) const {
        UserRec r;
        QString digest;
        ReadUserFile(r, prg.file("Anwender/" + name + "/Data/User.dat"), digest);
        return r;
    }
    static QString LastMessage() { return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown().back().text; }
};

}  // namespace

TEST_F(SignInWindowTest, ProposesTheUserAndSignsInWithoutPassword) {
    frmAskUser& empty = Show();
    EXPECT_EQ(empty.txtUser->text(), "anonym");  // no user folder yet
    EXPECT_EQ(empty.cmdNewUser->text(), "&Neue Anwender bitte hier klicken");
    EXPECT_EQ(empty.size(), QSize(255, 71));
    EXPECT_EQ(empty.windowTitle(), "Glossamarunder");
    empty.hide();

    MakeUser("anna", QString());
    frmAskUser& w = Show();
    EXPECT_EQ(w.txtUser->text(), "anna");
    EXPECT_TRUE(w.txtUser->isVisible());
    EXPECT_FALSE(w.txtPassword->isVisible());
    QTest::keyClick(w.txtUser, Qt::Key_Return);
    EXPECT_EQ(session_.User().ShortName, "anna");
    EXPECT_EQ(session_.User().FullName, "anna Full");
    EXPECT_GT(session_.User().LoginAt, 0);
    EXPECT_EQ(session_->StartCount, 5);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SignInWindowTest, ThreeWrongPasswordsLeadBackToTheNameAndChangeNothingButTheStamp) {
    MakeUser("bernd", "Sesam", 7);
    const QByteArray fileBefore = prg.read("Anwender/bernd/Data/User.dat");
    frmAskUser& w = Show();
    Type(w.txtUser, "bernd");
    ASSERT_TRUE(w.txtPassword->isVisible());
    EXPECT_FALSE(w.txtUser->isVisible());
    EXPECT_TRUE(w.txtUser->text().isEmpty());
    EXPECT_TRUE(session_.User().ShortName.isEmpty());  // not taken before the password passes

    // Two wrong tries, then Escape: back to the name, the next entry has three fresh tries.
    for (int i = 0; i < 2; ++i) {
        DialogSeam::QueueButton(vbOK);
        Type(w.txtPassword, "falsch");
        EXPECT_EQ(LastMessage(), "Falsches Passwort!");
        EXPECT_EQ(DialogSeam::Shown().back().icon, vbCritical);
        EXPECT_TRUE(w.txtPassword->isVisible());
        EXPECT_TRUE(w.txtPassword->text().isEmpty());
    }
    QTest::keyClick(w.txtPassword, Qt::Key_Escape);
    EXPECT_TRUE(w.txtUser->isVisible());
    EXPECT_FALSE(w.txtPassword->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prg.read("Anwender/bernd/Data/User.dat"), fileBefore);

    Type(w.txtUser, "bernd");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.txtPassword->isVisible()) << i;
        DialogSeam::QueueButton(vbOK);
        Type(w.txtPassword, "nochmal falsch");
    }
    EXPECT_TRUE(w.txtUser->isVisible());
    EXPECT_TRUE(w.txtUser->text().isEmpty());
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    const UserRec stored = FileOf("bernd");
    EXPECT_GT(stored.FailedLoginAt, 0);  // reported at the user's next visit
    EXPECT_EQ(stored.Sessions, 7);
    EXPECT_EQ(stored.LoginAt, 0);

    // The right password in other letter case signs in.
    Type(w.txtUser, "Bernd");
    Type(w.txtPassword, "SESAM");
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_EQ(session_.User().Sessions, 7);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SignInWindowTest, AnonymWithoutFolderIsAUserInMemory) {
    MakeUser("anna", QString());
    frmAskUser& w = Show();
    Type(w.txtUser, "Anonym");  // not exactly "anonym": a short name of no user, the new-user way
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    EXPECT_TRUE(frmNewUser::Exists() && frmNewUser::Default().isVisible());

    frmAskUser& again = Show();
    Type(again.txtUser, "anonym");
    EXPECT_EQ(session_.User().ShortName, "anonym");
    EXPECT_EQ(session_.User().FullName, "anonym");
    EXPECT_TRUE(session_.User().PasswordDigest.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/anonym")));
}

TEST_F(SignInWindowTest, HostileShortNamesAreRefusedInTheBox) {
    MakeUser("anna", QString());
    const QStringList before = QDir(prg.file("Anwender")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    frmAskUser& w = Show();
    for (const QString& name : {QString(".."), QString("../x"), QString("a/b"), QString("a\\b"), QString("."),
                                QString("123456789"), QString(" anna"), QString("../anna")}) {
        SCOPED_TRACE(name.toStdString());
        w.txtUser->clear();
        w.txtUser->insert(name);  // as pasted
        DialogSeam::QueueButton(vbOK);
        QTest::keyClick(w.txtUser, Qt::Key_Return);
        EXPECT_TRUE(LastMessage().startsWith("Dieses Kürzel ist nicht zulässig."));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(session_.User().ShortName.isEmpty());
    }
    EXPECT_EQ(QDir(prg.file("Anwender")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFileInfo::exists(prg.file("x")));
}

TEST_F(SignInWindowTest, TesterSignInOnlyForAUserWithoutPassword) {
    MakeUser("anna", QString());
    const struct {
        const char* code;
        int16_t level;
    } cases[] = {{"Lev 24,3", 20}, {"3826qobar", 100}};
    for (const auto& c : cases) {
        session_.User() = gUserTemplate;
        frmAskUser& w = Show();
        Type(w.txtUser, " WPX ");
        ASSERT_TRUE(w.txtPassword->isVisible());
        Type(w.txtPassword, c.code);
        EXPECT_EQ(session_->TesterLevel, c.level);
        EXPECT_EQ(session_.User().ShortName, "anna");
        EXPECT_FALSE(w.isVisible());
    }
    // A code in other letter case is a wrong password.
    session_.User() = gUserTemplate;
    frmAskUser& w = Show();
    Type(w.txtUser, " wpx ");
    DialogSeam::QueueButton(vbOK);
    Type(w.txtPassword, "lev 24,3");
    EXPECT_EQ(LastMessage(), "Falsches Passwort!");
    EXPECT_EQ(session_->TesterLevel, 0);
    w.hide();

    // The automatically chosen user has a password: no way past it.
    QDir(prg.file("Anwender/anna")).removeRecursively();
    MakeUser("bernd", "Sesam");
    frmAskUser& w2 = Show();
    Type(w2.txtUser, " wpx ");
    DialogSeam::QueueButton(vbOK);
    Type(w2.txtPassword, "3826qobar");
    EXPECT_EQ(LastMessage(), "Falsches Passwort!");
    EXPECT_EQ(session_->TesterLevel, 0);
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    w2.hide();

    // Without the setting the tester name is an ordinary (and here refused) short name.
    QFile::remove(prg.file("Data/Cfg/Tester.dat"));
    frmAskUser& w3 = Show();
    DialogSeam::QueueButton(vbOK);
    Type(w3.txtUser, " wpx ");
    EXPECT_TRUE(LastMessage().startsWith("Dieses Kürzel ist nicht zulässig."));
    EXPECT_FALSE(w3.txtPassword->isVisible());
}

TEST_F(SignInWindowTest, CoPlayerSignsInWithoutTouchingTheMainPlayer) {
    MakeUser("anna", QString(), 3);
    MakeUser("bernd", "Sesam", 9);
    MakeUserRec(session_.User(), "carla", "Carla Main", QString(), &CurrentSession());  // the main player
    const UserRec mainPlayer = session_.User();
    CurrentSession().Opts.SetInt(Opt_WindowMaximize, 1);  // a training option of the main player that must stay
    // Each co-player signs in into a record of their own, as the memory game hands it.
    UserRec player = gUserTemplate;
    auto showFor = [&](UserRec& rec) -> frmAskUser& {
        frmAskUser::Default().BeginCoPlayerSignIn(rec);
        return Show();
    };

    frmAskUser& w = showFor(player);
    EXPECT_TRUE(w.txtUser->text().isEmpty());
    EXPECT_EQ(w.cmdNewUser->text(), "&Mitspieler hat kein Kürzel");

    DialogSeam::QueueButton(vbOK);
    Type(w.txtUser, "zoe");
    EXPECT_EQ(LastMessage(),
              "Ein Anwender mit diesem Kürzel ist dem Glossamarunder noch nicht bekannt. Wenn Sie "
              "dennoch mitspielen möchten, klicken Sie bitte auf die Schaltfläche 'Mitspieler hat kein "
              "Kürzel'!");
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.cmdNewUser, Qt::LeftButton);
    EXPECT_EQ(player.ShortName, "$zoe");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(frmNewUser::Exists() && frmNewUser::Default().isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, 0);  // a co-player's sign-in leaves the main window's step alone
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/$zoe")));
    SaveUser(player, &CurrentSession());  // a guest is never written
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/$zoe")));

    // Escape in the name box cancels: the co-player's record empty.
    UserRec cancelled = gUserTemplate;
    cancelled.ShortName = "whatever";
    frmAskUser& w2 = showFor(cancelled);
    QTest::keyClick(w2.txtUser, Qt::Key_Escape);
    EXPECT_TRUE(cancelled.ShortName.isEmpty());
    EXPECT_FALSE(w2.isVisible());

    // A known co-player, with and without password; its settings are not loaded.
    UserRec bernd = gUserTemplate;
    frmAskUser& w3 = showFor(bernd);
    Type(w3.txtUser, "bernd");
    Type(w3.txtPassword, "sesam");
    EXPECT_EQ(bernd.ShortName, "bernd");
    EXPECT_EQ(bernd.Sessions, 9);
    EXPECT_GT(bernd.LoginAt, 0);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_WindowMaximize), 1);
    UserRec anna = gUserTemplate;
    frmAskUser& w4 = showFor(anna);
    Type(w4.txtUser, "anna");
    EXPECT_EQ(anna.ShortName, "anna");
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_WindowMaximize), 1);
    // An empty name ends the sign-in with the co-player's record empty, as cancelled.
    UserRec nobody = gUserTemplate;
    frmAskUser& w5 = showFor(nobody);
    Type(w5.txtUser, "");
    EXPECT_FALSE(w5.isVisible());
    EXPECT_TRUE(nobody.ShortName.isEmpty());
    // Closing the window by its close box ends a co-player's sign-in.
    UserRec closed = gUserTemplate;
    frmAskUser& w6 = showFor(closed);
    EXPECT_TRUE(w6.Form_QueryUnload());
    EXPECT_FALSE(w6.isVisible());
    // None of them touched the main player.
    EXPECT_EQ(session_.User().ShortName, mainPlayer.ShortName);
    EXPECT_EQ(session_.User().FullName, mainPlayer.FullName);
    // The mode ended with the window: the next sign-in is the main player's, and a
    // close by the program passes.
    frmAskUser& w7 = Show();
    EXPECT_EQ(w7.cmdNewUser->text(), "&Neue Anwender bitte hier klicken");
    w7.close();
    EXPECT_FALSE(w7.isVisible());
}

TEST_F(SignInWindowTest, NewVocabularyFilesAreAdoptedOnlyAfterThePassword) {
    MakeUser("bernd", "Sesam");
    prg.write("Anwender/bernd/Vokabeln/Latein_Caesar.vt2", "not opened here");
    frmAskUser& w = Show();
    Type(w.txtUser, "bernd");
    DialogSeam::QueueButton(vbOK);
    Type(w.txtPassword, "falsch");
    QTest::keyClick(w.txtPassword, Qt::Key_Escape);
    EXPECT_TRUE(QFileInfo::exists(prg.file("Anwender/bernd/Vokabeln/Latein_Caesar.vt2")));

    Type(w.txtUser, "bernd");
    DialogSeam::QueueButton(vbOK);  // the summary of the adopted files
    Type(w.txtPassword, "sesam");
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/bernd/Vokabeln/Latein_Caesar.vt2")));
    EXPECT_TRUE(QFileInfo::exists(prg.file("Anwender/bernd/Vokabeln/Latein/Caesar.vt2")));
}

TEST_F(SignInWindowTest, SignInAndMissingMediaWindowsOfferTheirShortInformation) {
    // The sign-in's help topic is "Login" (25), whose short information can show.
    *helpTopic_ = 0;
    frmAskUser& w = Show();
    EXPECT_EQ(gHelpTopic, 25);
    EXPECT_FALSE(GetShortInfo(25).isEmpty());
    w.hide();

    // The hint image of the missing-media window shows that window's short information.
    frmMedNotFound& m = frmMedNotFound::Default();
    ShowFormTracked(&m, 0);  // as the program shows it (not modal here, so that the test goes on)
    QApplication::processEvents();
    ASSERT_EQ(gHelpTopic, 51);
    // Asked for by the user: the topic's text, or the note that it has none.
    auto views = [] { return CurrentSession().Opts.Str(kOptHintViewCount); };  // one view count per topic
    const int before = views().size() >= 51 ? views().at(50).unicode() : 0;
    DialogSeam::Clear();
    if (GetShortInfo(51).isEmpty()) DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(m.imgHint, Qt::LeftButton);
    if (GetShortInfo(51).isEmpty()) {
        EXPECT_EQ(LastMessage(), "Zu diesem diesem Thema ist leider keine Kurzinformation vorhanden!");
    } else {
        ASSERT_GE(views().size(), 51);
        EXPECT_EQ(views().at(50).unicode(), before + 1);
    }
    m.hide();
}
