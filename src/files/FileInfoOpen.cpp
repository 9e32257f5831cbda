#include "files/FileInfoOpen.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/window/ControlHelpers.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/ShortInfoHold.h"
#include "dict/IndexBuild.h"
#include "files/frmFileInfo.h"
#include "vocdb/VocDb.h"

FileInfoMainCalls gFileInfoMainCalls;

namespace {
// The index frame works on the open file through the dictionary's index builder:
// a check never builds, a build always builds anew.
int CheckOpenFileIndex(DbDatabase& db, bool privateFolder, const UserRec& user) {
    IndexInfo info;
    return IndexCreate(db, IndexFolder(privateFolder, user), false, false, nullptr, info);
}
int BuildOpenFileIndex(DbDatabase& db, bool privateFolder, const UserRec& user, QLabel* progress, const bool* stop) {
    IndexInfo info;
    return IndexCreate(db, IndexFolder(privateFolder, user), true, true, progress, info, stop);
}
}  // namespace

FileIndexCalls gFileIndexCalls{&CheckOpenFileIndex, &BuildOpenFileIndex};

void OpenFileInfo(int16_t mode) {
    SetMouseBusy();
    // The help topic of the window follows its mode.
    if (!gHelpStateReaders.fileInfoMode)
        gHelpStateReaders.fileInfoMode = [] { return frmFileInfo::Exists() ? int(frmFileInfo::Default().Mode()) : 0; };
    frmFileInfo& form = frmFileInfo::Default();
    form.SetMode(mode);
    {
        // The short information of the window waits until the window is filled for
        // its mode and stands in its place, so that it is never shown over a window
        // still showing what it held before.
        const ShortInfoHold hold;
        if (MainWindow()) MainShowWithCmdGen(&form, QStringLiteral("frmFileInfo"));
        else form.show();
        form.Form_Activate();
    }
    SetMouseNormal();
    if (MainWindow()) ShowShortInfo(true);
}
