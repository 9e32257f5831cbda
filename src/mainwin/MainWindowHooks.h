#pragma once
// The main window answers the hooks of core/hooks/ (its window and client area,
// the showing of child windows, the command bar, the step and the menu commands).
// Set once, when the main window's module is linked in.
void InstallMainWindowHooks();
