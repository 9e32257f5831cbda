// Sets the hooks through which the layers below reach the main window: the
// main window's shell and the calls of the file settings and export windows.
#include "mainwin/MainWindowHooks.h"

#include "core/hooks/Shell.h"
#include "files/FileInfoOpen.h"
#include "mainwin/MainShell.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/mdiFrame.h"

void InstallMainWindowHooks() {
    // The file settings and export windows rebuild the lists of language folders and files.
    // Without the main window there is no browser to rebuild.
    gFileInfoMainCalls.createPathList = [] {
        if (mdiFrame::Exists()) CreatePathList(mdiFrame::Default().Browser(), false);
    };
    gFileInfoMainCalls.createFileList = [](const QString& folder) {
        if (mdiFrame::Exists()) CreateFileList(mdiFrame::Default().Browser(), folder);
    };
    gFileInfoMainCalls.showVFileMark = [] {
        if (mdiFrame::Exists()) ShowVFileMark(mdiFrame::Default().Browser());
    };
    // Made once and kept for the whole run, like the main window itself.
    InstallShell(new MainShell());
}
