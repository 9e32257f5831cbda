#include "core/hooks/MainCommands.h"

#include <QAction>

void (*gMainCommandHook)(const QString& name, int arg) = nullptr;
QAction* (*gMainMenuItemHook)(const QString& name) = nullptr;

void RunMainCommand(const QString& name, int arg) {
    if (gMainCommandHook) gMainCommandHook(name, arg);
}

QAction* MainMenuItem(const QString& name) { return gMainMenuItemHook ? gMainMenuItemHook(name) : nullptr; }

bool MainCommandActive(const QString& name) {
    const QAction* item = MainMenuItem(name);
    return item && item->isVisible() && item->isEnabled();
}
