// A new user's way through both windows: created with a password, signed out,
// signed in again after wrong tries, "anonym", and a co-player beside them.
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/UserFileFormat.h"
#include "users/frmAskUser.h"
#include "users/frmNewUser.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class UserJourneyTest : public testing::Test {
protected:
    TempProgramFolder prg;
    TestSession session_;
    // The sign-in records the windows it shows (the title behind the sign-in):
    // the next test finds what this one found.
    KeptValue<QString> openForms_{gOpenForms};
    QTimer hintCloser;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        session_->TesterLevel = 0;
        // The short information offered to a new user is closed as soon as it shows.
        QObject::connect(&hintCloser, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser.start(0);
    }
    void TearDown() override {
        if (frmAskUser::Exists()) delete &frmAskUser::Default();
        if (frmNewUser::Exists()) delete &frmNewUser::Default();
    }
    // The change of user: the record stamped and saved, then no user signed in.
    void SignOut() {
        session_.User().LastUseAt = NowDayNumber();
        SaveUser(session_.User(), &CurrentSession());
        session_.User().ShortName.clear();
    }
    static frmAskUser& ShowSignIn() {
        frmAskUser& w = frmAskUser::Default();
        w.show();
        QApplication::processEvents();
        return w;
    }
    static void Enter(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(UserJourneyTest, NewUserSignsOutAndInAgainBesideAnonymAndACoPlayer) {
    // Created with a password in the new-user window.
    frmNewUser& create = frmNewUser::Default();
    create.show();
    QTest::keyClicks(create.txtName, "Carla Rossi");
    QTest::keyClick(create.txtName, Qt::Key_Return);
    QTest::keyClicks(create.txtShortcut, "carla");
    QTest::keyClicks(create.txtPassword, "Tiber");
    QTest::keyClicks(create.txtPassword2, "Tiber");
    DialogSeam::QueueButton(vbYes);  // the password warning
    QTest::keyClick(create.txtPassword2, Qt::Key_Return);
    ASSERT_EQ(session_.User().ShortName, "carla");
    session_.User().Sessions = 4;
    SignOut();

    // Signed in again: proposed, three wrong tries, back to the name, then the password.
    frmAskUser& w = ShowSignIn();
    EXPECT_EQ(w.txtUser->text(), "carla");
    QTest::keyClick(w.txtUser, Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        DialogSeam::QueueButton(vbOK);
        Enter(w.txtPassword, "Rhein");
    }
    EXPECT_TRUE(w.txtUser->isVisible());
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    Enter(w.txtUser, "carla");
    Enter(w.txtPassword, "tiber");
    EXPECT_EQ(session_.User().ShortName, "carla");
    EXPECT_EQ(session_.User().Sessions, 4);
    EXPECT_GT(session_.User().FailedLoginAt, 0);  // the refusal waits for the user information window
    SignOut();

    // "anonym" beside her: a user in memory, written at its first save.
    frmAskUser& a = ShowSignIn();
    Enter(a.txtUser, "anonym");
    EXPECT_EQ(session_.User().ShortName, "anonym");
    SignOut();
    EXPECT_TRUE(QFileInfo::exists(prg.file("Anwender/anonym/Data/User.dat")));

    // Two user folders, one of them "anonym": carla is proposed. She signs in and
    // a co-player joins; the memory game keeps the main player's short name.
    frmAskUser& again = ShowSignIn();
    EXPECT_EQ(again.txtUser->text(), "carla");
    Enter(again.txtUser, "carla");
    Enter(again.txtPassword, "TIBER");
    const QString mainPlayer = session_.User().ShortName;
    SaveUser(session_.User(), &CurrentSession());
    UserRec co = gUserTemplate;
    frmAskUser::Default().BeginCoPlayerSignIn(co);
    Enter(ShowSignIn().txtUser, "anonym");
    EXPECT_EQ(co.ShortName, "anonym");
    UserRec guest = gUserTemplate;
    frmAskUser::Default().BeginCoPlayerSignIn(guest);
    frmAskUser& guestSignIn = ShowSignIn();
    QTest::keyClicks(guestSignIn.txtUser, "Gast");
    QTest::mouseClick(guestSignIn.cmdNewUser, Qt::LeftButton);
    EXPECT_EQ(guest.ShortName, "$Gast");
    // The main player stayed signed in, and the next sign-in is the main player's again.
    EXPECT_EQ(session_.User().ShortName, mainPlayer);
    EXPECT_EQ(session_.User().FullName, "Carla Rossi");
    EXPECT_EQ(ShowSignIn().cmdNewUser->text(), "&Neue Anwender bitte hier klicken");
}
