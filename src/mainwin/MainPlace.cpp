#include "mainwin/MainPlace.h"

#include <algorithm>

MainPlace PlaceMainWindow(const QRect& workArea, QSize client, const QMargins& frame, bool wasMaximised) {
    MainPlace p;
    const QSize outer(client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
    // A window standing out of the work area hides its bottom command bar behind
    // the desktop's panel or the screen's edge: it fills the work area instead.
    p.maximised = wasMaximised || outer.width() > workArea.width() || outer.height() > workArea.height();
    // Where nothing acts on the request to maximise (no window manager), the window
    // keeps the place given here: it is made small enough to stand whole in the area.
    const QSize room(std::max(0, workArea.width() - frame.left() - frame.right()),
                     std::max(0, workArea.height() - frame.top() - frame.bottom()));
    const QSize fitted = client.boundedTo(room);
    const int left = workArea.x() + std::max(0, (room.width() - fitted.width()) / 2) + frame.left();
    const int top = workArea.y() + std::max(0, (room.height() - fitted.height()) / 2) + frame.top();
    p.client = QRect(QPoint(left, top), fitted);
    return p;
}
