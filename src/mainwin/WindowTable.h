#pragma once
// What showing a window does to the main window, by the window's name: whether it
// is a modal dialog, whether it is one of the standard step windows, the step set,
// the modes of the two side panels and the command code of the command bar.
#include <QString>
#include <cstdint>

// Panel modes.
constexpr int kPanelHide = 0;
constexpr int kPanelShow = 1;
constexpr int kPanelKeep = 2;

// The command code that leaves the command bar as it is.
extern const QString kNoChange;  // "<no change>"
// The command code that lays the bar out again with the last code.
extern const QString kUseLastCode;  // "<use last genvis>"

// The state the table depends on.
struct WindowTableContext {
    int16_t menuStep = 0;
    int16_t trainingType = 0;       // option 22002
    bool inputOn = false;           // option 71020
    bool coPlayerMode = false;      // a co-player signs in for the memory game
    bool unitLoaded = false;        // the lesson was resumed, not started anew
    QString filterCaller;           // the selection window's caller ("DBEdit": the editor)
    bool filterFromChange = false;  // the editor opened the selection to change it
    bool autoUserNamed = false;     // GetAutoUser names a user
    bool panelsSwitchShown = true;  // the full-screen switch shows the panels (Tag "1")
};

struct WindowTableRow {
    bool dialog = false;
    bool standard = false;  // a standard step window
    int16_t step = -1;      // -1: the step stays
    int leftMode = kPanelKeep;
    int rightMode = kPanelKeep;
    QString code;           // kNoChange: the bar stays
    int16_t trainMark = 0;  // training type marked on the panel (printing windows), 0 none
};

// True for the windows shown modally.
bool IsDialogForm(const QString& name);
// True for the standard step windows (showing one keeps the menus and the title).
bool IsStandardStepForm(const QString& name);
// The row of the window table for the window.
WindowTableRow WindowTableRowFor(const QString& name, const WindowTableContext& context);
