#pragma once
// Showing and hiding the windows of the lower layers through the main window: a
// window shown with its commands in the command bar, a window taken off the
// trail of open windows, and the menus of a range of steps, through the
// installed shell (core/hooks/Shell.h); each call does nothing while the main
// window has not been made.
#include <QString>
#include <cstdint>

class QWidget;

// Shows the window through the trail of open windows, with its commands.
void MainShowWithCmdGen(QWidget* form, const QString& name);
// Hides the window and takes it off the trail.
void MainHideTracked(QWidget* form);
// Shows the menus of the steps minStep to maxStep.
void MainShowMenu(int16_t minStep, int16_t maxStep);
