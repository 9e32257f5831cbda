// The file settings window reaches the main window's lists of language folders
// and files through these calls.
#include "files/FileInfoOpen.h"
#include "mainwin/VocBrowser.h"

namespace {
[[maybe_unused]] const bool kFileInfoHooked = (gFileInfoMainCalls.createPathList = [] { CreatePathList(false); },
                                               gFileInfoMainCalls.createFileList = [](const QString& folder) { CreateFileList(folder); },
                                               gFileInfoMainCalls.showVFileMark = [] { ShowVFileMark(); }, true);
}  // namespace
