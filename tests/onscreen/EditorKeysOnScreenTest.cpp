// The editor's input page opened from the main window on a real display, driven by
// the X pointer and keyboard as a learner drives it, with a window manager and
// without one (tests/support/run_on_x_display.sh).
#include "ScreenWait.h"
#include "mainwin/MainWindowFixture.h"

#include "core/settings/ProgramData.h"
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
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"
#include "support/WindowShot.h"
#include "LatinLearner.h"
#include "XPointer.h"
#include "vocdb/OpenVocFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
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
        CloseVocDB(true, CurrentVocFile());
        MainWindowTest::TearDown();
    }
    // Opens the file named by folder and language at step 3 and the editor from the
    // menu; on the input page the learner ticks the boxes that are not ticked yet and
    // shows them.
    void OpenEditorOn(const QString& folder, const QString& language,
                      std::initializer_list<QCheckBox * EditInputPage::*> boxes) {
        mdiFrame& f = mdiFrame::Default();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        OpenVFile(f.Browser(), folder, language, QStringLiteral("Grundwortschatz"), false);
        f.SetMenuStep(false, 3);
        f.mnuEditVoc->trigger();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return frmDBEdit::Exists() && frmDBEdit::Default().isVisible(); }, kScreenWaitMs));
        frmDBEdit& w = frmDBEdit::Default();
        QTabBar* tabs = w.tabEdit->tabBar();
        if (w.tabEdit->currentIndex() != 1) {
            ASSERT_TRUE(XClick(tabs, tabs->tabRect(1).center()));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.tabEdit->currentIndex() == 1; }, kScreenWaitMs));
        EditInputPage& page = Page();
        for (QCheckBox* EditInputPage::*box : boxes) {
            QCheckBox* c = page.*box;
            if (c->isChecked()) continue;
            ASSERT_TRUE(XClick(c, QPoint(6, c->height() / 2)));
            ASSERT_TRUE(QTest::qWaitFor([c] { return c->isChecked(); }, kScreenWaitMs))
                << c->objectName().toStdString();
        }
        ASSERT_TRUE(XClick(page.cmdShow));
    }
    // Signs a user in and opens the editor on the shipped Latin file with the word
    // lines and both media panels.
    void OpenEditorWithMedia() {
        QString folder;
        ASSERT_NO_FATAL_FAILURE(SignInWithLatinFile(folder));
        for (int k = 0; k < 4; ++k)
            ASSERT_TRUE(QDir().mkpath(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k)));
        ASSERT_NO_FATAL_FAILURE(OpenEditorOn(
            folder, QStringLiteral("Latein"),
            {&EditInputPage::chkVok1, &EditInputPage::chkVok2, &EditInputPage::chkMed1, &EditInputPage::chkMed2}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Line(1)->isVisible() && Line(2)->isVisible(); }, kScreenWaitMs));
        ASSERT_NE(frmDBEdit::Default().Media(), nullptr);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, kScreenWaitMs))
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
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened && !frmMedia::Default().isVisible(); }, kScreenWaitMs))
            << "Alt+" << part << " did not open the media dialog";
        watch.stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, kScreenWaitMs))
            << "the keys are not back in the line";
    }
}

// A Hebrew line the learner empties with Ctrl+A and Backspace, after a point the
// font cannot show was refused in a notice closed with its OK, keeps its Hebrew
// style: the next Hebrew letter is taken without a word. Typed on a Hebrew X
// keyboard: the events a learner's keys give (the same steps sent as Qt key events
// never lost the style).
TEST_F(EditorKeysOnScreen, AHebrewLineEmptiedByTheKeysKeepsItsStyle) {
    QString latin;
    ASSERT_NO_FATAL_FAILURE(SignInWithLatinFile(latin));
    const QString folder = Program().Paths.Voc + QString::fromUtf8("Hebräisch/");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(ShippedDataDir() + QString::fromUtf8("Vokabeln/Hebräisch/Grundwortschatz.vt2"),
                            folder + QStringLiteral("Grundwortschatz.vt2")));
    QFile(folder + QStringLiteral("Grundwortschatz.vt2")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_NO_FATAL_FAILURE(OpenEditorOn(folder, QString::fromUtf8("Hebräisch"), {&EditInputPage::chkVok1}));
    EditInputPage& page = Page();
    RichTextBox* line = Line(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, kScreenWaitMs));
    const QString hebrewStyle = ProgramStyles().Styles[size_t(CurrentVocFile().Opts().Int(Opt_MainSty0 + 1))].StyleName;
    ASSERT_TRUE(XClick(line->viewport()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, kScreenWaitMs));
    ASSERT_EQ(page.cboStyle->currentText(), hebrewStyle);

    // The US layout and the Hebrew one with all its points.
    const XKeyboardLayouts keyboard(QStringLiteral("us,il"), QStringLiteral(",biblical"));
    ASSERT_TRUE(keyboard.Ok()) << "setxkbmap";
    DialogSeam::SetTestMode(false);  // the real notice
    // final pe with a dagesh: the letter is taken, the point refused in a notice
    ASSERT_TRUE(XDo({QStringLiteral("type"), QString::fromUtf8("\u05E3\u05BC")}));
    QMessageBox* notice = nullptr;
    const bool noticed = QTest::qWaitFor([&] { return (notice = OpenNotice()) != nullptr; }, kScreenWaitMs);
    if (noticed) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isActiveWindow(); }, kScreenWaitMs));
        EXPECT_TRUE(XClick(notice->button(QMessageBox::Ok)));
    }
    const bool back =
        QTest::qWaitFor([&] { return !OpenNotice() && QApplication::focusWidget() == line; }, kScreenWaitMs);
    bool emptied = false;
    QString said;
    if (noticed && back) {
        XDo({QStringLiteral("type"), QString::fromUtf8(" \u05D2")});
        XKey(QStringLiteral("ctrl+a"));
        XKey(QStringLiteral("BackSpace"));
        emptied = QTest::qWaitFor([&] { return line->toPlainText().trimmed().isEmpty(); }, kScreenWaitMs);
        XDo({QStringLiteral("type"), QString::fromUtf8("\u05DC")});
        // Either the letter arrives or a notice refuses it; which one is checked below.
        (void)QTest::qWaitFor([&] { return !line->toPlainText().trimmed().isEmpty() || OpenNotice(); }, kScreenWaitMs);
        if (QMessageBox* refused = OpenNotice()) {
            said = refused->text();
            refused->close();
        }
    }
    DialogSeam::SetTestMode(true);
    ASSERT_TRUE(noticed) << "the point was not refused";
    ASSERT_TRUE(back) << "the keyboard did not come back to the line";
    ASSERT_TRUE(emptied) << line->toPlainText().toStdString();
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    EXPECT_FALSE(line->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(page.cboStyle->currentText(), hebrewStyle);
}

}  // namespace
