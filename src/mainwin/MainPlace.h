#pragma once
// Where the main window opens: its design size centred in the screen's work area
// (the screen without the desktop's panels), or maximised when the work area
// cannot hold the window with its frame, or when it was maximised last time. The
// place itself always lies whole in the work area, frame included, so that a
// window that nothing maximises still shows its bottom command bar.
#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>

// Window option (per user): the main window was maximised when it was left.
constexpr int32_t Opt_MainMaximized = 81003;

struct MainPlace {
    QRect client;  // the window without its frame, in screen coordinates
    bool maximised = false;
};

// client: the design size; frame: the frame around it (title bar included);
// wasMaximised: the window was maximised when the program ended last.
MainPlace PlaceMainWindow(const QRect& workArea, QSize client, const QMargins& frame, bool wasMaximised);
