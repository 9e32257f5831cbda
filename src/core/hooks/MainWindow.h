#pragma once
// The main window as the layers below it reach it: the owner of their dialogs,
// the client area in which the step windows stand, and its size. The main
// window's own module sets gMainWindowHooks when it is linked in; without it
// there is no main window: MainWindow() is nullptr and the sizes are 0, so that
// the code below runs headless unchanged.
// The callers pass the main window on as a widget (a dialog's owner, a help
// context), which needs the whole class: it is included here, not declared.
#include <QMainWindow>
#include <cstdint>

class QMdiArea;

struct MainWindowHooks {
    QMainWindow* (*existing)() = nullptr;  // the main window when made, else nullptr
    QMainWindow* (*made)() = nullptr;      // the main window, made and loaded on first use
    QMdiArea* (*client)() = nullptr;       // its client area
    void (*showSidePanels)() = nullptr;    // side panels as the full-screen switch says
};
extern MainWindowHooks gMainWindowHooks;

// The main window when it has been made, else nullptr (never makes it).
QMainWindow* MainWindow();
// The main window, made and loaded on first use; nullptr only without its module.
QMainWindow* MainWindowMade();
// The client area that holds the child windows of the main window made on first use.
QMdiArea* MainClientArea();
// Shows the main window's side panels when its full-screen switch asks for them,
// else hides them (a training that shows them itself, such as the puzzles).
void MainShowSidePanels();
// Size of that client area in twips.
int32_t MainScaleWidth();
int32_t MainScaleHeight();
