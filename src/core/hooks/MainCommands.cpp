#include "core/hooks/MainCommands.h"

#include "core/hooks/Shell.h"

#include <QAction>

void RunMainCommand(const QString& name, int arg) {
    if (Shell* shell = InstalledShell()) shell->RunCommand(name, arg);
}

QAction* MainMenuItem(const QString& name) {
    Shell* shell = InstalledShell();
    return shell ? shell->MenuItem(name) : nullptr;
}

bool MainCommandActive(const QString& name) {
    const QAction* item = MainMenuItem(name);
    return item && item->isVisible() && item->isEnabled();
}
