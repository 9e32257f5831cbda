#pragma once
// Places and sizes the main window in the primary screen's work area (see
// PlaceMainWindow): at start with a usual frame standing in for the unknown one,
// and again with the measured frame once the window is shown. The window options
// (userOpts) say whether it was maximised when the program last ended.
class QWidget;
struct OptTable;

void PlaceInWorkArea(QWidget& window, const OptTable& userOpts);

// For a window shown normal whose frame the platform has reported: when the frame
// reaches beyond the work area (the real frame is larger at one side than the one
// assumed at start), places the window again with its own frame. True once the
// frame was known and checked, whether the window moved or not; false while the
// frame is still unknown or the window is maximised or hidden.
bool PlaceAgainWithFrame(QWidget& window);
