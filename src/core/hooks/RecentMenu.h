#pragma once
// The request to show the file menu's list of recently used files again after
// the user's recent-files slots changed, passed to the installed shell
// (core/hooks/Shell.h).

// Fills the main window's recent-files entries from the user's slots; nothing
// while the main window does not exist.
void ShowLoadLastMenu();
