#include "platform/Dialogs.h"
#include "platform/QtTranslations.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>

namespace {

// The test main fails a test when a box is shown with no answer queued; these
// tests expect exactly that failure and check what the box answered meanwhile.
constexpr const char* kUnexpected = "unexpected dialog";

struct DefaultButtonCase {
    int style;
    int expected;
};

TEST(DialogSeamTest, MessageBoxWithoutQueuedAnswerFailsTheTestAndGivesItsDefaultButton) {
    const DefaultButtonCase cases[] = {
        {vbOKOnly, vbOK},
        {vbYesNo, vbYes},
        {vbYesNo | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbDefaultButton3 | vbQuestion, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton2, vbRetry},
        {vbRetryCancel | vbDefaultButton2, vbCancel},
        // A default button past the buttons of the box falls back to the first one.
        {vbOKCancel | vbDefaultButton3, vbOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        DialogSeam::Clear();
        int answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = MsgBox("Frage", c.style, "Titel"), kUnexpected);
        EXPECT_EQ(answer, c.expected);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_EQ(DialogSeam::Shown()[0].kind, ShownDialog::Message);
        EXPECT_EQ(DialogSeam::Shown()[0].text, "Frage");
    }
}

TEST(DialogSeamTest, OtherBoxesWithoutQueuedAnswerFailTheTestAndAnswerWithTheirDefault) {
    QString input = "x";
    EXPECT_NONFATAL_FAILURE(input = InputBox("Name?", "Titel", "Vorgabe"), kUnexpected);
    EXPECT_EQ(input, "Vorgabe");

    FileDialogArgs args;
    args.title = "Laden";
    args.fileName = "a.vt2";
    QString opened = "x";
    EXPECT_NONFATAL_FAILURE(opened = ShowOpenDialog(args), kUnexpected);
    EXPECT_EQ(opened, "");
    QString saved = "x";
    EXPECT_NONFATAL_FAILURE(saved = ShowSaveDialog(args), kUnexpected);
    EXPECT_EQ(saved, "");

    ASSERT_EQ(DialogSeam::Shown().size(), 3);
    EXPECT_EQ(DialogSeam::Shown()[0].kind, ShownDialog::Input);
    EXPECT_EQ(DialogSeam::Shown()[1].kind, ShownDialog::OpenFile);
    EXPECT_EQ(DialogSeam::Shown()[2].kind, ShownDialog::SaveFile);
    EXPECT_EQ(DialogSeam::Shown()[2].defaultText, "a.vt2");
}

TEST(DialogSeamTest, AnswerOfTheWrongKindIsUsedUpAndGivesTheBoxItsCancelOrDefault) {
    // Each wrong answer belongs to its box, so the queue stays in step with the boxes.
    DialogSeam::QueueText("Ja");
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbNo);
    DialogSeam::QueueText("Antwort");

    EXPECT_EQ(MsgBox("Eins", vbYesNo | vbDefaultButton2), vbNo);  // the default button
    EXPECT_EQ(InputBox("Zwei", "", "Vorgabe"), "");               // cancelled
    FileDialogArgs args;
    args.fileName = "a.vt2";
    EXPECT_EQ(ShowOpenDialog(args), "");       // cancelled
    EXPECT_EQ(MsgBox("Drei", vbYesNo), vbNo);  // the right kind again
    EXPECT_EQ(InputBox("Vier"), "Antwort");
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
    EXPECT_EQ(DialogSeam::Shown().size(), 5);
}

// Runs `show` with the real boxes (test mode off) and hands the modal window it
// brings up to `act`, which closes it and says whether it was the one expected.
// Without one in ten seconds any modal window is closed so that `show` returns.
// True when `act` took a window. Test mode is on again however `show` ends.
bool ActOnModal(const std::function<void()>& show, const std::function<bool(QWidget*)>& act) {
    bool found = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible() && act(box)) {
            poll.stop();
            found = true;
        } else if (waited.elapsed() > 10000) {
            poll.stop();
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    poll.start();
    DialogSeam::SetTestMode(false);
    show();
    DialogSeam::SetTestMode(true);
    return found;
}

// Runs the real file dialog (test mode off) and hands it to `act` once it is up;
// `act` must close it. Test mode is switched back on however the test ends.
class RealFileDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { DialogSeam::SetTestMode(true); }

    QString run(const FileDialogArgs& args, bool save, const std::function<void(QFileDialog*)>& act) {
        QString result;
        const bool found = ActOnModal([&] { result = save ? ShowSaveDialog(args) : ShowOpenDialog(args); },
                                      [&](QWidget* box) {
                                          auto* dlg = qobject_cast<QFileDialog*>(box);
                                          if (!dlg) return false;
                                          act(dlg);
                                          if (dlg->isVisible()) dlg->reject();
                                          return true;
                                      });
        EXPECT_TRUE(found) << "no file dialog came up";
        return result;
    }
    void touch(const QString& name) {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir_;
};

struct FilterCase {
    QString filter;
    int filterIndex;
    QStringList qtFilters;
    QString chosen;
};

TEST_F(RealFileDialogTest, FilterIsShownInQtFormWithTheGivenFilterChosen) {
    const FilterCase cases[] = {
        {"Text|*.txt|Alle|*.*", 1, {"Text (*.txt)", "Alle (*.*)"}, "Text (*.txt)"},
        {"Text|*.txt|Alle|*.*", 2, {"Text (*.txt)", "Alle (*.*)"}, "Alle (*.*)"},
        // A name that already lists its patterns keeps only the name before them.
        {"Vokabeldateien (*.vt2)|*.vt2|Alle Dateien (*.*)|*.*",
         1,
         {"Vokabeldateien (*.vt2)", "Alle Dateien (*.*)"},
         "Vokabeldateien (*.vt2)"},
        // Several patterns of one filter are separated by ";" in the original form.
        {"Unterstützte Formate (*.mid; *.wav; *.mp3)|*.mid;*.wav;*.mp3|Alle Dateien (*.*)|*.*",
         1,
         {"Unterstützte Formate (*.mid *.wav *.mp3)", "Alle Dateien (*.*)"},
         "Unterstützte Formate (*.mid *.wav *.mp3)"},
        // Index 0 (as some callers pass) leaves the first filter chosen.
        {"Alle Dateien (*.*)|*.*", 0, {"Alle Dateien (*.*)"}, "Alle Dateien (*.*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString() + " / " + std::to_string(c.filterIndex));
        FileDialogArgs args;
        args.title = "Datei wählen";
        args.filter = c.filter;
        args.filterIndex = c.filterIndex;
        args.initDir = dir_.path();
        QStringList shown;
        QString chosen, title;
        const QString result = run(args, false, [&](QFileDialog* dlg) {
            shown = dlg->nameFilters();
            chosen = dlg->selectedNameFilter();
            title = dlg->windowTitle();
            dlg->reject();
        });
        EXPECT_EQ(shown, c.qtFilters);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(title, "Datei wählen");
        EXPECT_EQ(result, "") << "a cancelled dialog gives an empty path";
    }
}

struct TypedNameCase {
    bool save;
    QString defaultExt;
    QString typed;
    QString expected;  // file name in the start folder
};

TEST_F(RealFileDialogTest, TypedNameWithoutExtensionGetsTheDefaultExtension) {
    touch("Cicero.vt2");
    touch("Liste.txt");
    const TypedNameCase cases[] = {
        {true, ".vt2", "Lektion", "Lektion.vt2"},
        {true, "vt2", "Lektion", "Lektion.vt2"},
        {true, ".vt2", "Lektion.txt", "Lektion.txt"},  // a name with an extension keeps it
        {true, "", "Lektion", "Lektion"},
        // The open dialog finds the existing file under the completed name.
        {false, ".vt2", "Cicero", "Cicero.vt2"},
        {false, ".vt2", "Liste.txt", "Liste.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.save ? "save " : "open ") + c.typed.toStdString() + " " + c.defaultExt.toStdString());
        FileDialogArgs args;
        args.filter = "Alle Dateien (*.*)|*.*";
        args.initDir = dir_.path();
        args.defaultExt = c.defaultExt;
        const QString result = run(args, c.save, [&](QFileDialog* dlg) {
            auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(c.typed);
            static_cast<QDialog*>(dlg)->accept();  // as the dialog's own button does
        });
        EXPECT_EQ(QDir::cleanPath(result), QDir::cleanPath(dir_.filePath(c.expected)));
    }
}

}  // namespace

TEST(QtTranslationsTest, QtsOwnDialogsSpeakGerman) {
    // The program installs Qt's German translations at its start (the setup script
    // installs them): the standard buttons and the file dialog of Qt speak German.
    ASSERT_TRUE(InstallQtGermanTranslations(*QCoreApplication::instance()))
        << "Qt's German translations are not installed (tools/setup.sh)";
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), "Speichern");
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text(), QString::fromUtf8("Öffnen"));
    QFileDialog dialog(nullptr, "Vokabeldatei laden");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList labels = {dialog.labelText(QFileDialog::FileName), dialog.labelText(QFileDialog::FileType),
                                dialog.labelText(QFileDialog::Reject)};
    EXPECT_EQ(labels.join("|"), QString::fromUtf8("Datei&name:|Dateien des Typs:|Abbrechen"));
}

namespace {

// A window with two boxes; the second box has the focus.
struct OwnerWindow {
    OwnerWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        second->setFocus();
        QApplication::processEvents();
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

// Runs a real box (test mode off) and presses the key on the box's focused widget
// once it is up. Test mode is switched back on however the test ends.
class RealBoxTest : public testing::Test {
protected:
    void TearDown() override { DialogSeam::SetTestMode(true); }
    void Run(const std::function<void()>& show, Qt::Key key) {
        const bool found = ActOnModal(show, [&](QWidget* box) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
            if (box->isVisible()) box->close();
            return true;
        });
        EXPECT_TRUE(found) << "no box came up";
        QApplication::processEvents();
    }
};

// Where no window manager hands the activation back after a box closes, the window
// that opened it is active again with the focus where it was: the next key reaches
// its focused box.
TEST_F(RealBoxTest, TheOwnerGetsTheFocusBackAfterEveryKindOfBox) {
    struct Case {
        const char* name;
        std::function<void()> show;
        Qt::Key key;
    };
    const Case cases[] = {
        {"message box", [] { MsgBox(QStringLiteral("Gespeichert."), vbOKOnly); }, Qt::Key_Return},
        {"question", [] { MsgBox(QStringLiteral("Speichern?"), vbYesNoCancel | vbQuestion); }, Qt::Key_Escape},
        {"input box", [] { InputBox(QStringLiteral("Name:"), QString(), QStringLiteral("x")); }, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnerWindow owner;
        ASSERT_EQ(QApplication::focusWidget(), owner.second);
        Run(c.show, c.key);
        EXPECT_EQ(QApplication::activeWindow(), &owner.window);
        EXPECT_EQ(QApplication::focusWidget(), owner.second);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_A);
        EXPECT_EQ(owner.second->text(), "a");
    }
}

// A question is answered by the letter its button shows underlined, typed with or
// without Alt where the keyboard is, as in the boxes of the learner's desktop.
TEST_F(RealBoxTest, AnswerLettersPressTheirButtons) {
    struct Case {
        int style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    };
    const Case cases[] = {
        {vbYesNo, Qt::Key_J, Qt::NoModifier, vbYes},
        {vbYesNo | vbDefaultButton1, Qt::Key_N, Qt::NoModifier, vbNo},
        {vbYesNoCancel | vbDefaultButton2, Qt::Key_J, Qt::AltModifier, vbYes},
        {vbAbortRetryIgnore, Qt::Key_W, Qt::NoModifier, vbRetry},
        {vbAbortRetryIgnore, Qt::Key_I, Qt::AltModifier, vbIgnore},
        {vbAbortRetryIgnore | vbDefaultButton2, Qt::Key_A, Qt::NoModifier, vbAbort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " key " + std::to_string(c.key));
        int answer = 0;
        const bool found = ActOnModal([&] { answer = MsgBox(QStringLiteral("Weiter?"), c.style); },
                                      [&](QWidget* box) {
                                          QWidget* focused = QApplication::focusWidget();
                                          QTest::keyClick(focused ? focused : box, c.key, c.modifiers);
                                          // A pressed button shows itself down a moment before it answers.
                                          if (!QTest::qWaitFor([&] { return !box->isVisible(); }, 2000)) box->close();
                                          return true;
                                      });
        EXPECT_TRUE(found) << "no box came up";
        EXPECT_EQ(answer, c.answer);
    }
}

}  // namespace
