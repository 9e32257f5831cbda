// Starts the program: the folder globals from the program folder, then the main
// window titled with the program title; the program ends when it is closed.
#include "core/LocText.h"
#include "core/Random.h"
#include "mainwin/StartPaths.h"
#include "mainwin/mdiFrame.h"
#include "platform/Dialogs.h"
#include "platform/fonts/ProgramFonts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Randomize();
    InitFolderGlobals(QCoreApplication::applicationDirPath());
    RegisterProgramFonts(QCoreApplication::applicationDirPath());
    const QString title = GetPrgTitle(true, 0);
    DialogSeam::SetDefaultTitle(GetPrgTitle(false, 0));

    mdiFrame& frame = mdiFrame::Default();
    frame.setWindowTitle(title);
    frame.show();
    const int rc = app.exec();
    delete &frame;
    return rc;
}
