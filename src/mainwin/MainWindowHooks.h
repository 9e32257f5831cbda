#pragma once
// Installs the main window's shell (mainwin/MainShell.h), through which the
// layers below reach the main window (core/hooks/Shell.h), and the calls of the
// file settings and export windows. Set once, when the main window's module is
// linked in.
void InstallMainWindowHooks();
