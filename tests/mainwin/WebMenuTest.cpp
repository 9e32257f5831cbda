// The two internet entries of the main window's menus reach their windows: the
// download list (which says that no server is configured in the shipped program)
// and the program's web page.
#include "MainWindowFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "files/web/frmImportWeb.h"
#include "files/web/frmInternet.h"
#include "platform/Dialogs.h"
#include "users/UserFile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace {

class WebMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        MakeUserRec(CurrentSession().User, "tom", "Tom Test", "", &CurrentSession());
        SaveUser(CurrentSession().User, &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        cfg_.emplace([&](ProgramData& d) { d.Paths.Cfg = prg->file("Data/Cfg/"); });
    }
    void TearDown() override {
        cfg_.reset();
        for (QWidget* w : {LoadedForm("frmImportWeb"), LoadedForm("frmInternet")}) delete w;
        DialogSeam::Clear();
        MainWindowTest::TearDown();
    }
    std::optional<ProgramDataScope> cfg_;
    static bool Until(const std::function<bool()>& done, int ms = 3000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(WebMenuTest, InternetEntriesOpenTheirWindows) {
    mdiFrame& f = Frame();
    f.ShowMenu(1, 1);
    f.DisableMissingCommands();
    ASSERT_TRUE(f.mnuImportWeb->isEnabled());
    ASSERT_TRUE(f.mnuInternet->isEnabled());

    DialogSeam::QueueButton(vbOK);
    f.mnuImportWeb->trigger();
    ASSERT_TRUE(LoadedForm("frmImportWeb"));
    // The shipped configuration names no server: the window says so and closes.
    ASSERT_TRUE(Until([] { return !DialogSeam::Shown().isEmpty(); }));
    EXPECT_TRUE(DialogSeam::Shown().last().text.contains("kein Server"))
        << DialogSeam::Shown().last().text.toStdString();
    EXPECT_TRUE(Until([] { return !LoadedForm("frmImportWeb")->isVisible(); }));
    EXPECT_GE(CurrentMainState().MenuStep, 1);
    EXPECT_LE(CurrentMainState().MenuStep, 4);

    // The web page window is modal: it is read and closed by Escape once shown.
    QString shownAddress;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        if (QWidget* w = LoadedForm("frmInternet"); w && w->isVisible()) {
            shownAddress = static_cast<frmInternet*>(w)->txtURL->text();
            static_cast<frmInternet*>(w)->cmdCancel->click();
        }
    });
    closer.start(10);
    f.mnuInternet->trigger();
    Until([&] { return !shownAddress.isEmpty(); });
    EXPECT_EQ(shownAddress, "https://www.glossamarunder.de/");
    ASSERT_TRUE(LoadedForm("frmInternet"));
    EXPECT_FALSE(LoadedForm("frmInternet")->isVisible());
}
}  // namespace
