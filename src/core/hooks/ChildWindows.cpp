#include "core/hooks/ChildWindows.h"

ChildWindowHooks gChildWindowHooks;

void MainShowWithCmdGen(QWidget* form, const QString& name) {
    if (gChildWindowHooks.showWithCmdGen) gChildWindowHooks.showWithCmdGen(form, name);
}

void MainHideTracked(QWidget* form) {
    if (gChildWindowHooks.hideTracked) gChildWindowHooks.hideTracked(form);
}

void MainShowMenu(int16_t minStep, int16_t maxStep) {
    if (gChildWindowHooks.showMenu) gChildWindowHooks.showMenu(minStep, maxStep);
}
