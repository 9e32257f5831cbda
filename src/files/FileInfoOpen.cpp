#include "files/FileInfoOpen.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/window/ControlHelpers.h"
#include "core/window/HelpTopics.h"
#include "files/frmFileInfo.h"

int16_t gFileInfoMode = 0;
FileInfoMainCalls gFileInfoMainCalls;
FileIndexCalls gFileIndexCalls;

void OpenFileInfo(int16_t mode) {
    SetMouseBusy();
    gFileInfoMode = mode;
    // The help topic of the window follows its mode.
    if (!gHelpStateReaders.fileInfoMode) gHelpStateReaders.fileInfoMode = [] { return int(gFileInfoMode); };
    frmFileInfo& form = frmFileInfo::Default();
    if (MainWindow()) MainShowWithCmdGen(&form, QStringLiteral("frmFileInfo"));
    else form.show();
    form.Form_Activate();
    SetMouseNormal();
}
