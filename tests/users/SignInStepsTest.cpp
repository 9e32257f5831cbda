// The sign-in and the new-user window inside the main window's step machine,
// offscreen: the sign-in is the modal step 0, a sign-in leads to step 1, Back and
// Escape in the new-user window return to step 0, the change of user signs in
// another user, and the main window's own settings travel with the user.
#include "MainWindowHost.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/UserFile.h"
#include "users/UserFileFormat.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace {

using SignInSteps = std::function<void(frmAskUser&)>;

class SignInStepsTest : public testing::Test {
protected:
    TestSession session_;
    KeptValue<MainState> mainState_{CurrentMainState()};
    KeptValue<int16_t> musicSituation_{ProgramMusic().Situation};
    TempProgramFolder prg;
    std::optional<MainWindowHost> host;
    // What the user does in the sign-in window each time it shows, in turn.
    std::deque<SignInSteps> signIns;
    QTimer user;
    QElapsedTimer waiting;

    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        session_->TesterLevel = 0;
        host.emplace();
        // The sign-in is modal: the user acts from inside its event loop. A sign-in
        // that shows with nothing left to do is closed after a while and fails the
        // test, so that no test waits for ever.
        QObject::connect(&user, &QTimer::timeout, [this] { Act(); });
        user.start(5);
    }
    void TearDown() override {
        user.stop();
        host.reset();
    }

    void Act() {
        if (frmAskUser::Exists() && frmAskUser::Default().isVisible()) {
            if (!signIns.empty()) {
                SignInSteps steps = std::move(signIns.front());
                signIns.pop_front();
                waiting.invalidate();
                steps(frmAskUser::Default());
            } else if (!waiting.isValid()) {
                waiting.start();
            } else if (waiting.elapsed() > 3000) {
                ADD_FAILURE() << "the sign-in showed with nothing to do";
                waiting.invalidate();
                frmAskUser::Default().hide();
            }
        } else {
            waiting.invalidate();
        }
    }

    static mdiFrame& Frame() { return mdiFrame::Default(); }
    void MakeUser(const QString& name, const QString& password) {
        MakeUserRec(session_.User(), name, name + " Full", password, &CurrentSession());
        SaveUser(session_.User(), &CurrentSession());
        session_.User() = gUserTemplate;
    }
    static void Enter(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The user signs in with the short name and, when given, the password.
    static SignInSteps SignInAs(const QString& name, const QString& password = QString()) {
        return [name, password](frmAskUser& w) {
            Enter(w.txtUser, name);
            if (!password.isEmpty()) Enter(w.txtPassword, password);
        };
    }
    // The program start with at least one user: step 0.
    void Start() {
        Frame().SetMenuStep(true, 0);
        QApplication::processEvents();
    }
    // The main window went to step 1, the language folders (with one language
    // folder or none the list goes on at once to step 2, its files).
    bool AtLanguageFolders() const {
        return host->spy.contains("SetMenuStep 1") &&
               (CurrentMainState().MenuStep == 1 || CurrentMainState().MenuStep == 2);
    }
    int StepAt(const QString& step) const { return int(host->spy.indexOf(step)); }
    static bool IsActiveChild(QWidget* form) {
        QMdiSubWindow* sub = mdiFrame::Default().mdiClient()->activeSubWindow();
        return sub && sub->widget() == form && sub->isVisible();
    }
};

}  // namespace

TEST_F(SignInStepsTest, SignInIsStepZeroAndLeadsToStepOne) {
    MakeUser("anna", QString());
    MakeUser("bernd", "Sesam");
    const struct {
        const char* name;
        const char* password;
    } cases[] = {{"anna", ""}, {"bernd", "sesam"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session_.User() = gUserTemplate;
        *musicSituation_ = 0;
        host->spy.clear();
        bool sawStepZero = false;
        signIns.push_back([&](frmAskUser& w) {
            sawStepZero = CurrentMainState().MenuStep == 0 && w.windowModality() == Qt::ApplicationModal &&
                          frmTitle::Default().isVisible();
            SignInAs(c.name, c.password)(w);
        });
        Start();
        EXPECT_TRUE(sawStepZero);
        EXPECT_TRUE(signIns.empty());
        EXPECT_EQ(session_.User().ShortName, c.name);
        EXPECT_TRUE(AtLanguageFolders());
        EXPECT_FALSE(frmAskUser::Default().isVisible());
        ASSERT_GE(StepAt("ShowWithCmdGen frmAskUser"), 0);
        EXPECT_GT(StepAt("SetMenuStep 1"), StepAt("ShowWithCmdGen frmAskUser"));
        EXPECT_EQ(host->spy.filter("ShowWithCmdGen frmNewUser").size(), 0);
        EXPECT_EQ(ProgramMusic().Situation, kMusicRest);  // the music of the menus
    }
}

TEST_F(SignInStepsTest, UnknownNameAndNewUserButtonOpenTheNewUserWindowAndBackReturns) {
    MakeUser("anna", QString());
    // The typed short name of no user, and the new-user button: the new-user
    // window opens in the main window with Next and Back; Back (the command bar's,
    // the window's own and Escape) returns to the sign-in.
    const std::function<void(frmAskUser&)> ways[] = {
        [](frmAskUser& w) { Enter(w.txtUser, "zora"); },
        [](frmAskUser& w) { QTest::mouseClick(w.cmdNewUser, Qt::LeftButton); },
    };
    const std::function<void()> backs[] = {
        [] { mdiFrame::Default().imgGen_Click(10); },
        [] { frmNewUser::Default().cmdBack_Click(); },
        [] { QTest::keyClick(frmNewUser::Default().txtName, Qt::Key_Escape); },
    };
    for (const auto& way : ways) {
        for (const auto& back : backs) {
            session_.User() = gUserTemplate;
            signIns.push_back(way);
            Start();
            frmNewUser& n = frmNewUser::Default();
            ASSERT_TRUE(IsActiveChild(&n));
            EXPECT_TRUE(session_.User().ShortName.isEmpty());
            EXPECT_TRUE(mdiFrame::Default().imgGen[1]->isVisible());   // Next
            EXPECT_TRUE(mdiFrame::Default().imgGen[10]->isVisible());  // Back
            EXPECT_TRUE(mdiFrame::Default().imgInfo->isVisible());

            QTest::keyClicks(n.txtName, "Zora");
            session_->TesterLevel = 20;
            host->spy.clear();
            bool sawSignIn = false;
            signIns.push_back([&](frmAskUser& w) {
                sawSignIn = CurrentMainState().MenuStep == 0 && !n.isVisible() && w.txtUser->text() == "anna";
                SignInAs("anna")(w);
            });
            back();
            EXPECT_TRUE(sawSignIn);
            EXPECT_TRUE(signIns.empty());
            EXPECT_EQ(session_->TesterLevel, 0);
            EXPECT_TRUE(n.txtName->text().isEmpty());
            EXPECT_GE(StepAt("SetMenuStep 0"), 0);
            EXPECT_GT(StepAt("SetMenuStep 1"), StepAt("SetMenuStep 0"));
            EXPECT_EQ(session_.User().ShortName, "anna");
            EXPECT_TRUE(AtLanguageFolders());
        }
    }
}

TEST_F(SignInStepsTest, WithoutAnyUserTheNewUserWindowHasNoBackAndEscapeDoesNothing) {
    // The start without a user folder shows the new-user window with Next alone.
    Frame().ShowWithCmdGen(&frmNewUser::Default(), "frmNewUser");
    frmNewUser& n = frmNewUser::Default();
    ASSERT_TRUE(IsActiveChild(&n));
    EXPECT_TRUE(mdiFrame::Default().imgGen[1]->isVisible());
    EXPECT_FALSE(mdiFrame::Default().imgGen[10]->isVisible());
    QTest::keyClicks(n.txtName, "Anna Berg");
    QTest::keyClick(n.txtName, Qt::Key_Escape);
    EXPECT_TRUE(IsActiveChild(&n));
    EXPECT_EQ(n.txtName->text(), "Anna Berg");
    EXPECT_EQ(host->spy.filter("SetMenuStep").size(), 0);

    // Next on the command bar creates the user and goes on to step 1.
    QTest::keyClicks(n.txtShortcut, "anna");
    mdiFrame::Default().imgGen_Click(1);
    EXPECT_EQ(session_.User().ShortName, "anna");
    EXPECT_TRUE(AtLanguageFolders());
    EXPECT_FALSE(n.isVisible());
    EXPECT_TRUE(QFileInfo::exists(prg.file("Anwender/anna/Data/User.dat")));
    EXPECT_TRUE(host->spy.contains("SetMenuStep 1"));
}

TEST_F(SignInStepsTest, ExistingUserTakenOverInTheNewUserWindowGoesToStepOne) {
    MakeUser("bernd", "Sesam");
    signIns.push_back([](frmAskUser& w) { QTest::mouseClick(w.cmdNewUser, Qt::LeftButton); });
    Start();
    frmNewUser& n = frmNewUser::Default();
    ASSERT_TRUE(IsActiveChild(&n));
    for (QLineEdit* box : {n.txtName, n.txtShortcut, n.txtPassword, n.txtPassword2})
        QTest::keyClicks(box, box == n.txtName ? QString("Bernd") : box == n.txtShortcut ? "bernd" : "sesam");
    DialogSeam::QueueButton(vbNo);  // not overwritten: bernd signs in
    QTest::keyClick(n.txtPassword2, Qt::Key_Return);
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_TRUE(AtLanguageFolders());
    EXPECT_FALSE(n.isVisible());
}

TEST_F(SignInStepsTest, ChangeOfUserSignsInAnotherUserAndKeepsEachUsersWindowSettings) {
    MakeUser("anna", QString());
    MakeUser("bernd", "Sesam");
    signIns.push_back(SignInAs("anna"));
    Start();
    ASSERT_EQ(session_.User().ShortName, "anna");
    mdiFrame& f = mdiFrame::Default();
    const bool annasStatusLine = !f.mnuStatusShow->isChecked();
    f.mnuStatusShow->setChecked(annasStatusLine);  // anna switches the status line

    host->spy.clear();
    bool sawNoUser = false;
    signIns.push_back([&](frmAskUser& w) {
        sawNoUser = session_.User().ShortName.isEmpty() && CurrentMainState().MenuStep == 0;
        SignInAs("bernd", "SESAM")(w);
    });
    ClickMenuItem(f.menuBar(), f.mnuFile, f.mnuChangeUser->text());
    EXPECT_TRUE(sawNoUser);
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_TRUE(AtLanguageFolders());
    EXPECT_LT(StepAt("SaveUser"), StepAt("SetMenuStep 0"));
    UserRec anna;
    QString digest;
    ReadUserFile(anna, prg.file("Anwender/anna/Data/User.dat"), digest);
    EXPECT_GT(anna.LastUseAt, 0);
    // bernd's own settings are shown, not anna's switch.
    EXPECT_EQ(f.mnuStatusShow->isChecked(), !annasStatusLine);

    // Back to anna: her switch comes back with her settings.
    signIns.push_back(SignInAs("anna"));
    ClickMenuItem(f.menuBar(), f.mnuFile, f.mnuChangeUser->text());
    EXPECT_EQ(session_.User().ShortName, "anna");
    EXPECT_EQ(f.mnuStatusShow->isChecked(), annasStatusLine);
    EXPECT_EQ(CurrentSession().Opts.Bool(Opt_MainStatusLine), annasStatusLine);
}

TEST_F(SignInStepsTest, ClosingTheSignInEndsTheProgram) {
    MakeUser("anna", QString());
    bool refused = true;
    signIns.push_back([&](frmAskUser& w) {
        refused = !w.Form_QueryUnload();
        EXPECT_TRUE(host->ended);
        EXPECT_TRUE(host->spy.contains("End"));
        // The end of the program is only recorded here: the sign-in is still open.
        EXPECT_TRUE(w.isVisible());
        SignInAs("anna")(w);
    });
    Start();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(host->spy.contains("CloseVocFile"));
}

TEST_F(SignInStepsTest, SignInClearsWhatAnInterruptedLessonLeft) {
    MakeUser("anna", QString());
    Frame();
    frmMedNotFound::Default().show();
    mainState_->NavRequest = "3 5";
    frmAskUser& w = frmAskUser::Default();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(CurrentMainState().NavRequest.isEmpty());
    EXPECT_FALSE(frmMedNotFound::Default().isVisible());
    SignInAs("anna")(w);
    EXPECT_TRUE(AtLanguageFolders());

    // A co-player's sign-in leaves the main player's pending request and step alone.
    const int16_t stepBefore = CurrentMainState().MenuStep;
    UserRec coPlayer = gUserTemplate;
    w.BeginCoPlayerSignIn(coPlayer);
    mainState_->NavRequest = "3 5";
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(CurrentMainState().NavRequest, "3 5");
    QTest::keyClick(w.txtUser, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, stepBefore);
}
