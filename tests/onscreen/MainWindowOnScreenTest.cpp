// The main window as the program shows it on an 800x600 screen, with the frame the
// platform gives it: ctest runs these tests on a virtual X display with a window
// manager that draws title bars, and on one with no manager at all, where a
// request to maximise does nothing (tests/support/run_on_x_display.sh).
#include "mainwin/MainWindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

class MainWindowOnScreen : public MainWindowTest {
protected:
    // A window manager that draws frames runs on the display (set by the script).
    static bool ManagerFrames() { return qEnvironmentVariableIsSet("GLOSSA_WM_FRAMES"); }

    // The frame around the window's inside as the platform reports it.
    static QMargins Frame(const QWidget& w) {
        const QRect in = w.geometry(), out = w.frameGeometry();
        return {in.left() - out.left(), in.top() - out.top(), out.right() - in.right(), out.bottom() - in.bottom()};
    }

    // What of the bottom command bar is not whole on the screen: the bar itself,
    // or a picture or button it shows; empty when everything is.
    static QStringList CutFromBar(mdiFrame& f, const QRect& screen) {
        QStringList cut;
        const QRect bar(f.picBottom->mapToGlobal(QPoint(0, 0)), f.picBottom->size());
        if (!f.picBottom->isVisible() || !screen.contains(bar) ||
            !f.rect().contains(QRect(f.picBottom->mapTo(&f, QPoint(0, 0)), f.picBottom->size())))
            cut << QStringLiteral("bar %1,%2 %3x%4").arg(bar.x()).arg(bar.y()).arg(bar.width()).arg(bar.height());
        int shown = 0;
        for (QWidget* item : f.picBottom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!item->isVisible()) continue;
            ++shown;
            const QRect at(item->mapToGlobal(QPoint(0, 0)), item->size());
            if (!bar.contains(at) || !screen.contains(at)) cut << item->objectName();
        }
        if (shown < 3) cut << QStringLiteral("only %1 items shown").arg(shown);
        return cut;
    }
};

// On the settings page the bar shows Next, Back and the level images. Maximised as
// the program opens it on this screen, the window with its frame stands on the
// screen; shown normal again, its title bar and its inside do; both times the bar
// is whole. Under a window manager its
// answers arrive as events: each state is checked once the manager has put the
// window where it wants it (a bounded wait for that, not a pause).
TEST_F(MainWindowOnScreen, TheBottomBarIsWholeMaximisedAndShownNormal) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "the test display";
    RecordingForm* unit = Register("frmUnit");
    mdiFrame& f = mdiFrame::Default();  // placed in the work area as at start
    const QSize placed = f.size();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.ShowFormByName("frmUnit"));
    ASSERT_EQ(f.ActiveForm(), unit);
    ASSERT_EQ(f.LastGenVis, QStringLiteral("NB3"));
    const QRect area = QApplication::primaryScreen()->availableGeometry();

    if (ManagerFrames()) {  // the manager frames the window and maximises it
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(f).top() > 0 && f.size() != placed; }, 10000))
            << "the window manager did not frame and maximise the window";
    }
    QApplication::processEvents();
    EXPECT_TRUE(f.isMaximized());
    const QSize maximised = f.size();
    EXPECT_TRUE(area.contains(f.frameGeometry())) << "maximised, with its frame";
    EXPECT_EQ(CutFromBar(f, screen), QStringList()) << "maximised";

    f.showNormal();
    if (ManagerFrames()) {  // the manager gives the window its place back
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.size() != maximised; }, 10000))
            << "the window manager did not restore the window";
    }
    QApplication::processEvents();
    EXPECT_FALSE(f.isMaximized());
    if (ManagerFrames()) {
        EXPECT_GT(Frame(f).top(), 0) << "a title bar";
    }
    // The window with its whole frame stands in the work area: placed at start with a
    // usual frame standing in for the unknown one, it is placed again with its own.
    EXPECT_TRUE(area.contains(f.frameGeometry())) << "shown normal, frame " << Frame(f).top() << "," << Frame(f).bottom()
                                                  << " at " << f.frameGeometry().bottom();
    EXPECT_EQ(CutFromBar(f, screen), QStringList()) << "shown normal";
}

}  // namespace
