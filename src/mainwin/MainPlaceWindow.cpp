#include "mainwin/MainPlaceWindow.h"

#include "core/settings/OptTable.h"
#include "mainwin/MainPlace.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QSize kDesignSize(800, 600);

// A screen drawn off-screen draws no frame, whatever margins it reports.
bool FramelessPlatform() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

QMargins MeasuredFrame(const QWidget& window) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void PlaceInWorkArea(QWidget& window, const OptTable& userOpts) {
    QScreen* screen = QApplication::primaryScreen();
    if (!screen) {
        window.resize(800, 600);
        return;
    }
    // Before the window is first shown its frame is unknown: a usual title bar and
    // border stand in for it (a screen drawn off-screen has none before the window
    // is shown). A shown window measures its own.
    const QMargins frame = window.isVisible()    ? MeasuredFrame(window)
                           : FramelessPlatform() ? QMargins()
                                                 : QMargins(4, 30, 4, 4);
    const MainPlace place =
        PlaceMainWindow(screen->availableGeometry(), kDesignSize, frame, userOpts.Bool(Opt_MainMaximized));
    window.setGeometry(place.client);
    if (place.maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

bool PlaceAgainWithFrame(QWidget& window) {
    if (!window.isVisible() ||
        (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    const QMargins frame = FramelessPlatform() ? QMargins() : MeasuredFrame(window);
    // Without a window manager, or before it has framed the window, there is no frame.
    if (frame.isNull()) return false;
    QScreen* screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    if (!screen) return true;
    const QRect area = screen->availableGeometry();
    if (area.contains(window.frameGeometry())) return true;
    // The normal place only: a window the learner has just shown normal stays so.
    const MainPlace place = PlaceMainWindow(area, kDesignSize, frame, false);
    window.setGeometry(place.client);
    return true;
}
