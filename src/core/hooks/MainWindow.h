#pragma once
// The main window as the layers below it reach it: the owner of their dialogs,
// the client area in which the step windows stand, and its size, through the
// installed shell (core/hooks/Shell.h); without one there is no main window:
// MainWindow() is nullptr and the sizes are 0, so that the code below runs
// headless unchanged.
// The callers pass the main window on as a widget (a dialog's owner, a help
// context), which needs the whole class: it is included here, not declared.
#include <QMainWindow>
#include <cstdint>

class QMdiArea;

// The main window when it has been made, else nullptr (never makes it).
QMainWindow* MainWindow();
// The main window, made and loaded on first use; nullptr only without a shell.
QMainWindow* MainWindowMade();
// The client area that holds the child windows of the main window made on first use.
QMdiArea* MainClientArea();
// Shows the main window's side panels when its full-screen switch asks for them,
// else hides them (a training that shows them itself, such as the puzzles).
void MainShowSidePanels();
// Size of that client area in twips.
int32_t MainScaleWidth();
int32_t MainScaleHeight();
