#include "core/hooks/ChildWindows.h"

#include "core/hooks/Shell.h"

void MainShowWithCmdGen(QWidget* form, const QString& name) {
    if (Shell* shell = InstalledShell()) shell->ShowWithCmdGen(form, name);
}

void MainHideTracked(QWidget* form) {
    if (Shell* shell = InstalledShell()) shell->HideTracked(form);
}

void MainShowMenu(int16_t minStep, int16_t maxStep) {
    if (Shell* shell = InstalledShell()) shell->ShowMenu(minStep, maxStep);
}
