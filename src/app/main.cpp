// Starts the program: the start procedure on the program folder (the folder of the
// executable), which opens the main window with its first child window; the
// program ends through the main window's exit command.
#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/window/GuardedApplication.h"
#include "mainwin/StartMain.h"
#include "platform/Dialogs.h"
#include "platform/QtTranslations.h"
#include "platform/db/DbCheckedFiles.h"
#include "platform/fonts/ProgramFonts.h"

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    InstallQtGermanTranslations(app);
    Randomize();
    DbSetCheckedFilesStore(DbUserCheckedFilesStore());
    RegisterProgramFonts(QCoreApplication::applicationDirPath());
    DialogSeam::SetDefaultTitle(GetPrgTitle(false, 0));
    Main(QCoreApplication::applicationDirPath());
    return app.exec();
}
