#include "core/window/MenuBarSwap.h"

#include <QAction>
#include <QMenuBar>

bool MenuBarSwap::Show(QMenuBar* bar, const QList<QAction*>& own) {
    if (!bar || own.isEmpty() || bar->actions().contains(own.first())) return false;
    hidden_.clear();
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        a->setVisible(false);
        hidden_.append(a);
    }
    bar->addActions(own);
    return true;
}

void MenuBarSwap::Hide(QMenuBar* bar, const QList<QAction*>& own) {
    if (!bar || own.isEmpty() || !bar->actions().contains(own.first())) return;
    for (QAction* a : own) bar->removeAction(a);
    for (QAction* a : hidden_) a->setVisible(true);
    hidden_.clear();
}
