// The windows of the settings, extras and help menus reached from the main
// window's entries, in the steps whose menu states enable them.
// Their commands are called by name, as the command bar's dispatch calls them.
#include "MainWindowFixture.h"

#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "mainwin/frmPrgInfo.h"
#include "mainwin/frmThanks.h"
#include "platform/Dialogs.h"
#include "training/userinfo/frmInfoUser.h"
#include "users/UserFile.h"
#include "users/frmAccount.h"
#include "users/frmOptions.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

class MenuReachTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        MakeUserRec(CurrentSession().User, "tom", "Tom Test", "", &CurrentSession());
        SaveUser(CurrentSession().User, &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    }
    void TearDown() override {
        for (QWidget* w : {LoadedForm("frmOptions"), LoadedForm("frmAccount"), LoadedForm("frmInfoUser"),
                           LoadedForm("frmPrgInfo"), LoadedForm("frmThanks")})
            delete w;
        MainWindowTest::TearDown();
    }
    // Runs the event loop until the condition holds (at most two seconds).
    static bool Until(const std::function<bool()>& done, int ms = 2000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(MenuReachTest, EntriesFollowTheMenuStatesAndOpenTheirWindows) {
    mdiFrame& f = Frame();
    f.ShowMenu(1, 1);
    f.DisableMissingCommands();
    for (QAction* a : {f.mnuOptions, f.mnuUserInfo, f.mnuAccount, f.mnuProgramInfo})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // The two dialogs are modal: each is closed by its OK as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        if (QWidget* w = LoadedForm("frmOptions"); w && w->isVisible()) static_cast<frmOptions*>(w)->cmdOK->click();
        if (QWidget* w = LoadedForm("frmAccount"); w && w->isVisible()) static_cast<frmAccount*>(w)->cmdOK->click();
    });
    closer.start(10);
    f.mnuOptions->trigger();
    EXPECT_TRUE(LoadedForm("frmOptions"));
    EXPECT_FALSE(LoadedForm("frmOptions")->isVisible());

    f.mnuAccount->trigger();
    EXPECT_TRUE(LoadedForm("frmAccount"));

    f.mnuUserInfo->trigger();
    ASSERT_TRUE(LoadedForm("frmInfoUser"));
    EXPECT_TRUE(LoadedForm("frmInfoUser")->isVisible());
    EXPECT_TRUE(CallFormMember(QStringLiteral("frmInfoUser"), "cmdOK_Click"));
    EXPECT_TRUE(Until([] { return !LoadedForm("frmInfoUser"); }));

    // About, Next to the thanks, OK while the sponge is drawn stops it and returns.
    f.mnuProgramInfo->trigger();
    ASSERT_TRUE(LoadedForm("frmPrgInfo"));
    EXPECT_TRUE(LoadedForm("frmPrgInfo")->isVisible());
    Until([] { return false; }, 300);  // the pyramid grows a while
    EXPECT_TRUE(CallFormMember(QStringLiteral("frmPrgInfo"), "cmdThanks_Click"));
    ASSERT_TRUE(Until([] { return LoadedForm("frmThanks") && LoadedForm("frmThanks")->isVisible(); }));
    EXPECT_FALSE(LoadedForm("frmPrgInfo"));
    auto* thanks = static_cast<frmThanks*>(LoadedForm("frmThanks"));
    EXPECT_TRUE(thanks->IsDrawing());
    EXPECT_GT(thanks->width(), 300);  // shown at its design size, not collapsed
    EXPECT_TRUE(thanks->isVisible());
    EXPECT_TRUE(CallFormMember(QStringLiteral("frmThanks"), "cmdOK_Click"));
    EXPECT_TRUE(Until([] { return !LoadedForm("frmThanks"); }));
    EXPECT_GE(CurrentMainState().MenuStep, 1);
    EXPECT_LE(CurrentMainState().MenuStep, 4);

    // Drawn to the end, the sponge has its 160,000 cubes; OK then closes at once.
    f.mnuProgramInfo->trigger();
    EXPECT_TRUE(CallFormMember(QStringLiteral("frmPrgInfo"), "cmdThanks_Click"));
    ASSERT_TRUE(Until([] { return LoadedForm("frmThanks") != nullptr; }));
    thanks = static_cast<frmThanks*>(LoadedForm("frmThanks"));
    QElapsedTimer t;
    t.start();
    while (thanks->IsDrawing() && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(thanks->CellsDrawn(), 160000);
    EXPECT_TRUE(CallFormMember(QStringLiteral("frmThanks"), "cmdOK_Click"));
    EXPECT_TRUE(Until([] { return !LoadedForm("frmThanks"); }));
}

}  // namespace
