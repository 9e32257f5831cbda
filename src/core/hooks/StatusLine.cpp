#include "core/hooks/StatusLine.h"

#include "core/hooks/Shell.h"

QString gCurLangRec;
QString gStatusFile;
QString gStatusTrain;
bool gStatusTut = false;

void UpdateStatusLine() {
    if (Shell* shell = InstalledShell()) shell->RefreshStatusLine();
}
