#pragma once
// Commands of the main window's menus that windows of the lower layers carry
// out, by the name of their menu item ("mnuExit", "mnuEditVoc", "mnuHelpContext",
// "mnuHelpContents", "mnuHelpIndex", "mnuInfoFile", "mnuInfoAbbrev",
// "mnuInfoMusic", "mnuTutNew") or of the main window's member ("imgUserLevel"
// with the level, "OptionsSet", "OptionsGet"), through the installed shell
// (core/hooks/Shell.h); a command does nothing while the main window has not
// been made.
#include <QString>

class QAction;

void RunMainCommand(const QString& name, int arg = 0);
// The main window's menu item of that name ("mnuInfoFile", "mnuInfoAbbrev",
// "mnuInfoMusic", "mnuTutUnit", "mnuTutNew"); nullptr while there is none.
QAction* MainMenuItem(const QString& name);
// True when the main window's menu item of that name is shown and enabled.
bool MainCommandActive(const QString& name);
