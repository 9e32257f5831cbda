// Sets the hooks through which the layers below reach the main window: the
// main window's shell and the calls of the file settings and export windows.
#include "mainwin/MainWindowHooks.h"

#include "core/hooks/Shell.h"
#include "files/FileInfoOpen.h"
#include "mainwin/MainShell.h"
#include "mainwin/VocBrowser.h"

void InstallMainWindowHooks() {
    // The file settings and export windows rebuild the lists of language folders and files.
    gFileInfoMainCalls.createPathList = [] { CreatePathList(false); };
    gFileInfoMainCalls.createFileList = [](const QString& folder) { CreateFileList(folder); };
    gFileInfoMainCalls.showVFileMark = [] { ShowVFileMark(); };
    // Made once and kept for the whole run, like the main window itself.
    InstallShell(new MainShell());
}
