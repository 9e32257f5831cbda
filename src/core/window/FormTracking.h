#pragma once
// The record of the windows shown through ShowFormTracked, and the flag by which
// dialogs skip a repeated activation.
#include <QString>
#include <cstdint>

class QWidget;

// The names of the windows shown through ShowFormTracked, each followed by "/",
// in the order shown ("frmTitle/frmFilter/").
extern QString gOpenForms;
// Set by SetDlgHelpTopic and the info-image clicks of dialogs; cleared when a
// window other than frmHint is shown. A dialog's activation returns at once while
// it is set, so that it runs once after the dialog was shown.
extern bool gSkipActivate;

// Records the window in gOpenForms and shows it; modal = 1 shows it modally and
// returns when the window is hidden. Clears gSkipActivate unless it is frmHint.
void ShowFormTracked(QWidget* window, int16_t modal);
// Removes every entry of the window from gOpenForms and hides it.
void HideFormTracked(QWidget* window);
// Ends the program through the main window's closing (as its exit command does).
void ExitProgram();
