#include "core/hooks/RecentMenu.h"

#include "core/hooks/Shell.h"

void ShowLoadLastMenu() {
    if (Shell* shell = InstalledShell()) shell->RefreshLoadLastMenu();
}
