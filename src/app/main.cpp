// Starts the program: the start procedure on the program folder (the folder of the
// executable), which opens the main window with its first child window; the
// program ends through the main window's exit command.
#include "core/window/GuardedApplication.h"
#include "mainwin/StartMain.h"

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    StartProgram(app, QCoreApplication::applicationDirPath());
    return app.exec();
}
