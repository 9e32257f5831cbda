// The main window as the program shows it on an 800x600 screen, with the frame the
// platform gives it: ctest runs these tests on a virtual X display with a window
// manager that draws title bars, and on one with no manager at all, where a
// request to maximise does nothing (tests/support/run_on_x_display.sh).
#include "ScreenWait.h"
#include "core/hooks/MainState.h"
#include "mainwin/MainWindowFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"
#include "core/settings/UserRec.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "mainwin/VocBrowser.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "core/window/frmHint.h"
#include "files/frmFileInfo.h"
#include "render/styleedit/frmStyle.h"
#include "selection/frmFilter.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"
#include "support/WindowShot.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class MainWindowOnScreen : public MainWindowTest {
protected:
    TestSession session_;  // the user a test signs in, signed out after it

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

    // Runs xdotool on the test display as a learner's mouse or keyboard would act.
    static bool XDoTool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

    // A double click on the middle of the window's title bar, where the learner
    // double-clicks to maximise the window or to give it back its normal size.
    static bool DoubleClickTitleBar(const QWidget& w) {
        const QRect out = w.frameGeometry();
        const QPoint at(out.center().x(), out.top() + Frame(w).top() / 2);
        return XDoTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                        QStringLiteral("2"), QStringLiteral("1")});
    }

    // Signs a user in and opens a small file of the shared folder of a language
    // (Latin unless named); the selection window then shows.
    void OpenFile(mdiFrame& f, const QString& lang = QStringLiteral("Latein")) {
        LoadStylesDat(false, ProgramStyles());
        session_.User().ShortName = QStringLiteral("anna");
        session_.User().FullName = QStringLiteral("Anna Muster");
        SetUserFolders(session_.User());
        const QString folder = Program().Paths.Voc + lang + QLatin1Char('/');
        QDir().mkpath(folder);
        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, QStringLiteral("Cicero.vt2"),
                    lang, lang, QStringLiteral("Deutsch"));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder + QStringLiteral("Cicero.vt2"), true, CurrentSelection()),
                  kOpenOk);
        CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Id-Cicero-") + lang);
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        ClearProgramOptions();
        CurrentSession().Opts.SetInt(Opt_UserLevel, 2);
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        OpenVFile(f.Browser(), folder, lang, QStringLiteral("Cicero"), false);
        ASSERT_EQ(CurrentVocFile().File.Name, QStringLiteral("Cicero"));
        f.SetMenuStep(false, 3);
    }

    // The work area of the main window (its child-window area) on the screen.
    static QRect WorkArea(mdiFrame& f) {
        QWidget* area = f.findChild<QMdiArea*>()->viewport();
        return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    }
    // A child window's place on the screen, with its frameless sub-window.
    static QRect OnScreen(QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }
    // A child window placed in the work area: within its height and centred across
    // it (a window whose least width exceeds the area's stands out equally on both sides).
    static bool Placed(const QRect& at, const QRect& area) {
        return area.contains(at) && std::abs((at.left() - area.left()) - (area.right() - at.right())) <= 1;
    }
    static QString Rect(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    static QString Shot(const QString& what, const QString& lang) {
        return what + QLatin1Char('-') + lang.left(3).toLower() + (ManagerFrames() ? "-openbox" : "-bare");
    }

    // The language folders of the shipped files, one of each script.
    static QStringList Languages() {
        return {QStringLiteral("Latein"), QString::fromUtf8("Hebräisch"), QStringLiteral("Griechisch")};
    }
    // Shows the main window as the program opens it and waits until a window
    // manager, where one runs, has framed and maximised it.
    static void ShowMain(mdiFrame& f) {
        const QSize placed = f.size();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        if (ManagerFrames()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(f).top() > 0 && f.size() != placed; }, kScreenWaitMs))
                << "the window manager did not frame and maximise the window";
        }
        QApplication::processEvents();
    }

    void TearDown() override {
        CloseVocDB(true, CurrentVocFile());
        if (QWidget* style = LoadedForm(QStringLiteral("frmStyle"))) style->hide();
        MainWindowTest::TearDown();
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(f).top() > 0 && f.size() != placed; }, kScreenWaitMs))
            << "the window manager did not frame and maximise the window";
    }
    QApplication::processEvents();
    EXPECT_TRUE(f.isMaximized());
    const QSize maximised = f.size();
    EXPECT_TRUE(area.contains(f.frameGeometry())) << "maximised, with its frame";
    EXPECT_EQ(CutFromBar(f, screen), QStringList()) << "maximised";
    SaveShot(&f, ManagerFrames() ? QStringLiteral("main-maximised-openbox") : QStringLiteral("main-bare"));

    if (!ManagerFrames()) {
        // Without a manager there is no title bar to restore the window by: the
        // program's own request stands in, and the window keeps its place.
        f.showNormal();
        QApplication::processEvents();
        EXPECT_FALSE(f.isMaximized());
        EXPECT_TRUE(area.contains(f.frameGeometry()));
        EXPECT_EQ(CutFromBar(f, screen), QStringList()) << "shown normal";
        return;
    }
    // Restored, maximised and restored again by double clicks on the title bar: each
    // time the manager gives the window back the place it had, and each time the
    // window with its whole frame stands in the work area (placed at start with a
    // usual frame standing in for the unknown one, it is placed again with its own).
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(DoubleClickTitleBar(f)) << "xdotool";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.size() != maximised; }, kScreenWaitMs))
            << "the window manager did not restore the window";
        // Settled: the manager's answers to a placing again have arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(f.frameGeometry()); }, kScreenWaitMs))
            << "shown normal, frame " << Frame(f).top() << "," << Frame(f).bottom() << " at "
            << f.frameGeometry().bottom();
        EXPECT_GT(Frame(f).top(), 0) << "a title bar";
        EXPECT_EQ(CutFromBar(f, screen), QStringList()) << "shown normal";
        // The whole screen, so that the window's frame shows against its edges.
        SaveScreenShot(QStringLiteral("main-restored-%1-openbox").arg(round));
        if (round == 2) break;
        ASSERT_TRUE(DoubleClickTitleBar(f)) << "xdotool";
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized() && f.size() == maximised; }, kScreenWaitMs))
            << "the window manager did not maximise the window again";
    }
}

// The style editor, opened from the menu in the main window as the program shows it,
// stands whole in the work area with its list, its pages and the buttons below
// them; nothing of it lies under the status line or the command bar.
TEST_F(MainWindowOnScreen, TheStyleEditorStandsWholeWithItsButtons) {
    mdiFrame& f = mdiFrame::Default();
    ASSERT_NO_FATAL_FAILURE(ShowMain(f));
    ASSERT_NO_FATAL_FAILURE(OpenFile(f));
    f.mnuFontPref->trigger();
    auto* form = qobject_cast<frmStyle*>(LoadedForm(QStringLiteral("frmStyle")));
    ASSERT_NE(form, nullptr);
    frmStyle& w = *form;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, kScreenWaitMs));
    // A style of the learner's own, which can be deleted: all three buttons show.
    const QRect second = w.lstStyle->visualItemRect(w.lstStyle->item(1));
    QTest::mouseClick(w.lstStyle->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(w.SelStyle, 2);
    QApplication::processEvents();
    const QRect screen = QApplication::primaryScreen()->geometry();
    QWidget* area = f.findChild<QMdiArea*>()->viewport();
    const QRect work(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QRect bar(f.picBottom->mapToGlobal(QPoint(0, 0)), f.picBottom->size());
    QStringList cut;
    for (QWidget* c :
         {static_cast<QWidget*>(w.lstStyle), static_cast<QWidget*>(w.tabStyle), static_cast<QWidget*>(w.cmdAdd),
          static_cast<QWidget*>(w.cmdDelete), static_cast<QWidget*>(w.cmdLoadPrefs)}) {
        const QRect at(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (!c->isVisible() || !screen.contains(at) || !work.contains(at) || at.intersects(bar) ||
            c->height() < c->minimumSizeHint().height())
            cut << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(c->objectName())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
    }
    EXPECT_EQ(cut.join(QStringLiteral("; ")).toStdString(), "")
        << " work area " << work.x() << "," << work.y() << " " << work.width() << "x" << work.height();
    SaveShot(&f, ManagerFrames() ? QStringLiteral("style-editor-openbox") : QStringLiteral("style-editor-bare"));
}

// The selection window, as the program shows it for a file of each language,
// stands in the work area with its counts row whole: every limit beside "davon"
// shows its whole text.
TEST_F(MainWindowOnScreen, TheSelectionWindowShowsItsCountsRowWhole) {
    mdiFrame& f = mdiFrame::Default();
    ASSERT_NO_FATAL_FAILURE(ShowMain(f));
    for (const QString& lang : Languages()) {
        SCOPED_TRACE(lang.toStdString());
        ASSERT_NO_FATAL_FAILURE(OpenFile(f, lang));
        frmFilter& w = frmFilter::Default();
        auto across = [&] {
            const QRect at = OnScreen(&w), area = WorkArea(f);
            return at.left() >= area.left() && at.right() <= area.right();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && across(); }, kScreenWaitMs))
            << Rect(OnScreen(&w)).toStdString() << " in " << Rect(WorkArea(f)).toStdString();
        QStringList cut;
        ClickInto(w.cboLimitCrit);
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Home);
        for (int row = 0; row < w.cboLimitCrit->count(); ++row, PressKey(Qt::Key_Down)) {
            QStyleOptionComboBox opt;
            opt.initFrom(w.cboLimitCrit);
            const QRect field =
                w.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w.cboLimitCrit);
            if (w.cboLimitCrit->fontMetrics().horizontalAdvance(w.cboLimitCrit->currentText()) > field.width())
                cut << w.cboLimitCrit->currentText();
            if (w.cboLimitCrit->currentIndex() == 2) SaveScreenShot(Shot(QStringLiteral("selection"), lang));
        }
        EXPECT_EQ(cut.join(", ").toStdString(), "");
        PressKey(Qt::Key_Home);
        f.mnuClose->trigger();
        QApplication::processEvents();
    }
}

// The new-file window of the file menu stands whole in the work area from the
// moment it shows, filled for the new file, also while its short information
// stands over it the first time; the same once the learner closed that.
TEST_F(MainWindowOnScreen, TheNewFileWindowStandsWholeFromItsFirstShowing) {
    mdiFrame& f = mdiFrame::Default();
    ASSERT_NO_FATAL_FAILURE(ShowMain(f));
    for (const QString& lang : Languages()) {
        SCOPED_TRACE(lang.toStdString());
        ASSERT_NO_FATAL_FAILURE(OpenFile(f, lang));
        CurrentSession().Opts.SetBool(kOptHintOff, false);           // short information shows by itself
        CurrentSession().Opts.SetStr(kOptHintAutoState, QString());  // every topic due once more
        QString underHint, nameUnderHint;
        bool hintSeen = false;
        // The hint is looked at and closed once it stands on the screen.
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // A learner reads the hint before closing it: it is closed once it has the
            // keyboard. Closed sooner, the window system's activation of it can arrive
            // after it is gone, which no learner can bring about.
            if (hintSeen || !frmHint::Exists() || !frmHint::Default().isVisible() ||
                !frmHint::Default().isActiveWindow())
                return;
            hintSeen = true;
            if (frmFileInfo::Exists() && frmFileInfo::Default().isVisible()) {
                const QRect at = OnScreen(&frmFileInfo::Default());
                if (!Placed(at, WorkArea(f))) underHint = Rect(at) + " in " + Rect(WorkArea(f));
                nameUnderHint = frmFileInfo::Default().txtLang[1]->text();
            }
            SaveScreenShot(Shot(QStringLiteral("newfile-hint"), lang));
            QTest::mouseClick(frmHint::Default().cmdOK, Qt::LeftButton);
        });
        watch.start();
        f.mnuFileNew->trigger();
        ASSERT_TRUE(frmFileInfo::Exists());
        frmFileInfo& w = frmFileInfo::Default();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, kScreenWaitMs));
        watch.stop();
        EXPECT_TRUE(hintSeen) << "no short information came";
        EXPECT_EQ(underHint.toStdString(), "");
        EXPECT_EQ(nameUnderHint, lang) << "the window was not filled for the new file under its hint";
        QApplication::processEvents();
        EXPECT_TRUE(Placed(OnScreen(&w), WorkArea(f)))
            << Rect(OnScreen(&w)).toStdString() << " in " << Rect(WorkArea(f)).toStdString();
        SaveScreenShot(Shot(QStringLiteral("newfile"), lang));
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        // Without a window manager the window is activated again through the X server:
        // the keyboard comes back once its answer has arrived (a bounded wait for that).
        ASSERT_TRUE(QTest::qWaitFor([] { return KeyTarget() != nullptr; }, kScreenWaitMs))
            << "the keyboard came back nowhere";
        QWidget* typing = KeyTarget();
        const std::string where = typing->objectName().toStdString() + " in " +
                                  typing->window()->objectName().toStdString() +
                                  (w.isAncestorOf(typing) ? "" : ", outside the new-file window") +
                                  (typing->window()->isVisible() ? "" : ", a hidden window");
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, kScreenWaitMs)) << "Escape typed in " << where;
    }
}

// The colour dialog of the style editor takes the keyboard when it opens, with or
// without a manager that activates new windows: Escape, typed on the X keyboard,
// closes it, and the keyboard is back on the button that opened it.
TEST_F(MainWindowOnScreen, TheColourDialogTakesTheKeyboardAndGivesItBack) {
    mdiFrame& f = mdiFrame::Default();
    ASSERT_NO_FATAL_FAILURE(ShowMain(f));
    ASSERT_NO_FATAL_FAILURE(OpenFile(f));
    f.mnuFontPref->trigger();
    auto* form = qobject_cast<frmStyle*>(LoadedForm(QStringLiteral("frmStyle")));
    ASSERT_NE(form, nullptr);
    frmStyle& w = *form;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, kScreenWaitMs));
    bool active = false, closedByKey = false;
    QTimer::singleShot(0, [&] {
        QColorDialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())); },
                             kScreenWaitMs))
            return;
        active = QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, kScreenWaitMs);
        if (XDoTool({QStringLiteral("key"), QStringLiteral("Escape")}))
            closedByKey = QTest::qWaitFor([&] { return !dialog->isVisible(); }, kScreenWaitMs);
        if (dialog->isVisible()) dialog->reject();  // the keys went elsewhere: ends the dialog
    });
    DialogSeam::SetTestMode(false);  // the real dialog
    QTest::mouseClick(w.cmdColor, Qt::LeftButton);
    DialogSeam::SetTestMode(true);
    EXPECT_TRUE(active) << "the colour dialog never became the active window";
    EXPECT_TRUE(closedByKey) << "Escape on the keyboard did not reach the colour dialog";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.cmdColor; }, kScreenWaitMs))
        << "the keyboard is not back on the button";
}

}  // namespace
