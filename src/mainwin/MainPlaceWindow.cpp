#include "mainwin/MainPlaceWindow.h"

#include "core/settings/OptStore.h"
#include "mainwin/MainPlace.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

void PlaceInWorkArea(QWidget& window) {
    QScreen* screen = QApplication::primaryScreen();
    if (!screen) {
        window.resize(800, 600);
        return;
    }
    // Before the window is first shown its frame is unknown: a usual title bar and
    // border stand in for it (a screen drawn off-screen has none before the window
    // is shown). A shown window measures its own.
    const bool frameless = QGuiApplication::platformName() == QLatin1String("offscreen");
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    const QMargins frame = window.isVisible() ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                         outer.right() - inner.right(), outer.bottom() - inner.bottom())
                           : frameless ? QMargins()
                                       : QMargins(4, 30, 4, 4);
    const MainPlace place =
        PlaceMainWindow(screen->availableGeometry(), QSize(800, 600), frame, GetOptBool(Opt_MainMaximized));
    window.setGeometry(place.client);
    if (place.maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
