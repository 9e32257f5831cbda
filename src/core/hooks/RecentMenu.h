#pragma once
// The request to show the file menu's list of recently used files again after
// the user's recent-files slots changed. The main window sets the hook when it is
// linked in.
extern void (*gRecentMenuHook)();

// Fills the main window's recent-files entries from the user's slots; nothing
// while the main window does not exist.
void ShowLoadLastMenu();
