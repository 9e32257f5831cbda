#include "platform/FocusReturn.h"

#include <QApplication>

QWidget* ModalOwner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QMainWindow")) return w;
    return nullptr;
}

FocusReturn::FocusReturn(QWidget* owner) : owner_(owner) {
    QWidget* focused = QApplication::focusWidget();
    if (owner && focused && focused->window() == owner) focus_ = focused;
    else if (owner) focus_ = owner->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!owner_ || !owner_->isVisible()) return;
    owner_->activateWindow();
    if (focus_ && focus_->isVisible() && focus_->isEnabled() && focus_->window() == owner_)
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}
