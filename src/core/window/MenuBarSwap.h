#pragma once

#include <QList>

class QAction;
class QMenuBar;

// A training window shows its own menus in the main window's menu bar while it is
// active: the main menus that were visible are hidden, the window's menus added, and
// on leaving the same main menus come back.
class MenuBarSwap {
public:
    // Puts `own` in the bar. Returns false when they were there already.
    bool Show(QMenuBar* bar, const QList<QAction*>& own);
    // Takes `own` out again and shows the main menus it had hidden.
    void Hide(QMenuBar* bar, const QList<QAction*>& own);

private:
    QList<QAction*> hidden_;
};
