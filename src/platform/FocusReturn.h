#pragma once
// While a modal window is open its owner loses the activation and the focus. Where
// no window manager hands them back when it closes (a bare X display), the next key
// would reach no widget: a FocusReturn made before the modal window opens activates
// the owner again when it ends and gives the focus back to the owner's focused widget.
#include <QPointer>
#include <QWidget>

// The window a modal window belongs to: the active window, else the visible main
// window (the program has one QMainWindow); nullptr when there is neither.
QWidget* ModalOwner();

class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> focus_;
};
