#include "core/hooks/RecentMenu.h"

void (*gRecentMenuHook)() = nullptr;

void ShowLoadLastMenu() {
    if (gRecentMenuHook) gRecentMenuHook();
}
