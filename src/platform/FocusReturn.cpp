#include "platform/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QWindow>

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

void ActivateShown(QWidget* window) {
    if (!window || !window->isWindow() || !window->isVisible()) return;
    if (QWindow* handle = window->windowHandle()) handle->requestActivate();
}

int ExecActive(QDialog& dialog) {
    // Queued, so that it runs inside the dialog's own loop, after the dialog is shown.
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { ActivateShown(&dialog); }, Qt::QueuedConnection);
    return dialog.exec();
}
