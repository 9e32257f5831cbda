#include "mainwin/MainPlace.h"

#include <algorithm>

MainPlace PlaceMainWindow(const QRect& workArea, QSize client, const QMargins& frame, bool wasMaximised) {
    MainPlace p;
    const QSize outer(client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
    // A window standing out of the work area hides its bottom command bar behind
    // the desktop's panel or the screen's edge: it fills the work area instead.
    p.maximised = wasMaximised || outer.width() > workArea.width() || outer.height() > workArea.height();
    const int left = workArea.x() + std::max(0, (workArea.width() - outer.width()) / 2) + frame.left();
    const int top = workArea.y() + std::max(0, (workArea.height() - outer.height()) / 2) + frame.top();
    p.client = QRect(QPoint(left, top), client);
    return p;
}
