// The editor's input page opened from the main window on a real display, driven by
// the X pointer and keyboard as a learner drives it, with a window manager and
// without one (tests/support/run_on_x_display.sh).
#include "mainwin/MainWindowFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/window/ShortInfo.h"
#include "editor/EditInputPage.h"
#include "editor/EditMedPanel.h"
#include "editor/EditMedia.h"
#include "editor/frmDBEdit.h"
#include "mainwin/VocBrowser.h"
#include "media/medlink/MedLink.h"
#include "media/medlink/frmMedia.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"
#include "support/WindowShot.h"
#include "LatinLearner.h"
#include "XPointer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class EditorKeysOnScreen : public MainWindowTest {
protected:
    void TearDown() override {
        if (frmMedia::Exists()) frmMedia::Default().hide();
        if (frmDBEdit::Exists()) frmDBEdit::Default().hide();
        CloseVocDB(true);
        MainWindowTest::TearDown();
    }
    // Signs a user in, opens the shipped Latin file at step 3 and opens the editor
    // from the menu; the input page shows the word lines and both media panels,
    // switched on by the learner's clicks.
    void OpenEditorWithMedia() {
        mdiFrame& f = mdiFrame::Default();
        QString folder;
        ASSERT_NO_FATAL_FAILURE(SignInWithLatinFile(folder));
        for (int k = 0; k < 4; ++k) ASSERT_TRUE(QDir().mkpath(MedKindFolder(k)));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        OpenVFile(folder, QStringLiteral("Latein"), QStringLiteral("Grundwortschatz"), false);
        f.SetMenuStep(false, 3);
        f.mnuEditVoc->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return frmDBEdit::Exists() && frmDBEdit::Default().isVisible(); }, 5000));
        frmDBEdit& w = frmDBEdit::Default();
        QTabBar* tabs = w.tabEdit->tabBar();
        if (w.tabEdit->currentIndex() != 1) {
            ASSERT_TRUE(XClick(tabs, tabs->tabRect(1).center()));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.tabEdit->currentIndex() == 1; }, 5000));
        EditInputPage& page = Page();
        for (QCheckBox* c : {page.chkVok1, page.chkVok2, page.chkMed1, page.chkMed2}) {
            if (c->isChecked()) continue;
            ASSERT_TRUE(XClick(c, QPoint(6, c->height() / 2)));
            ASSERT_TRUE(QTest::qWaitFor([c] { return c->isChecked(); }, 5000)) << c->objectName().toStdString();
        }
        ASSERT_TRUE(XClick(page.cmdShow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Line(1)->isVisible() && Line(2)->isVisible(); }, 5000));
        ASSERT_NE(EditMedia::Current(), nullptr);
    }
    static EditInputPage& Page() { return *static_cast<EditInputPage*>(frmDBEdit::Default().InputPage()); }
    // The first word line of a language part.
    static RichTextBox* Line(int part) { return Page().panels[size_t(part)].rtfVok[0]; }
};

// With the caret in a word line, Alt with the panel's digit opens the media dialog
// as the panel's menu button does ("Menü 1", "Menü 2"); once the learner cancels
// it, the keys go on to the line that had them.
TEST_F(EditorKeysOnScreen, AltWithThePanelDigitOpensTheMediaDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenEditorWithMedia());
    for (int part = 1; part <= 2; ++part) {
        SCOPED_TRACE(part);
        RichTextBox* line = Line(part);
        ASSERT_TRUE(XClick(line->viewport()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, 5000))
            << "the click did not put the caret into the line";
        // The dialog, once it stands on the screen with the keyboard, is cancelled
        // by its button as the learner does (its own loop runs meanwhile).
        bool opened = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (opened || !frmMedia::Exists() || !frmMedia::Default().isVisible() ||
                !frmMedia::Default().isActiveWindow())
                return;
            opened = true;
            SaveShot(&frmMedia::Default(), QStringLiteral("media-by-alt-%1").arg(part));
            if (!XClick(frmMedia::Default().cmdCancel)) frmMedia::Default().hide();
        });
        watch.start();
        ASSERT_TRUE(XKey(QStringLiteral("alt+%1").arg(part))) << "xdotool";
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened && !frmMedia::Default().isVisible(); }, 5000))
            << "Alt+" << part << " did not open the media dialog";
        watch.stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, 5000))
            << "the keys are not back in the line";
    }
}

}  // namespace
