// The main of every test program: a QApplication (offscreen in CI) and the dialog
// seam in test mode, so that no modal box ever blocks a test; a box that a test
// did not queue an answer for fails that test. The application is the program's own,
// so a run-time error escaping an event handler shows its message (a failure of the
// test that raised it, as an unexpected dialog) rather than ending the test program.
// The makers of the program's windows are set as the start sets them, so that a
// window's Default() makes it on the program's objects, and the help reads the
// program's options as the start lets it. An option used in a table that does not
// hold its group fails the test.
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/window/GuardedApplication.h"
#include "mainwin/ProgramState.h"
#include "mainwin/StartMain.h"
#include "mainwin/WindowMakers.h"
#include "platform/Dialogs.h"
#include "platform/fonts/ProgramFonts.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

namespace {

class DialogCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        DialogSeam::Clear();
        hadMainWindow_ = MainWindow() != nullptr;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        if (DialogSeam::PendingAnswers() != 0)
            ADD_FAILURE() << DialogSeam::PendingAnswers() << " queued dialog answer(s) were not used";
        DialogSeam::Clear();
        // Asking for the size of the main window's client area makes the main
        // window, so a test can leave one behind without showing it. Left over, it
        // would show the windows of the tests after it inside it, with their short
        // information as a modal box.
        if (!hadMainWindow_) delete MainWindow();
    }
    bool hadMainWindow_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    const ProgramState program = ProgramState::Make();
    RegisterWindowMakers(program);
    SetHelpOptionReaders(program);
    RegisterProgramFonts(GLOSSA_DATA_DIR);
    testing::InitGoogleTest(&argc, argv);
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([](const ShownDialog& d) {
        ADD_FAILURE() << "unexpected dialog: title \"" << d.title.toStdString() << "\", text \"" << d.text.toStdString()
                      << "\"";
    });
    // A key read from or written to a table that does not hold its group names the
    // wrong owner: the value would be lost or read as nothing in the program.
    OptTable::SetForeignKeyHandler(
        [](int32_t key) { ADD_FAILURE() << "option " << key << " used in a table that does not hold its group"; });
    testing::UnitTest::GetInstance()->listeners().Append(new DialogCheck);
    return RUN_ALL_TESTS();
}
