#pragma once
// Places and sizes the main window in the primary screen's work area (see
// PlaceMainWindow): at start with a usual frame standing in for the unknown one,
// and with the measured frame once the window is shown.
class QWidget;

void PlaceInWorkArea(QWidget& window);
