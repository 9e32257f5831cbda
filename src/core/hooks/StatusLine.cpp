#include "core/hooks/StatusLine.h"

#include "core/hooks/Shell.h"

void UpdateStatusLine() {
    if (Shell* shell = InstalledShell()) shell->RefreshStatusLine();
}
