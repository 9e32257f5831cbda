#pragma once
// While a modal window is open its owner loses the activation and the focus. Where
// no window manager hands them back when it closes (a bare X display), the next key
// would reach no widget: a FocusReturn made before the modal window opens activates
// the owner again when it ends and gives the focus back to the owner's focused widget.
#include <QPointer>
#include <QWidget>

class QDialog;

// The window a modal window belongs to: the active window, else the visible main
// window (the program has one QMainWindow); nullptr when there is neither. A window
// about to be shown again (`showing`) and a hidden window are never the owner: the
// activation of either can be one whose end the window system has not yet delivered.
QWidget* ModalOwner(const QWidget* showing = nullptr);

class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    // The field that gets the keyboard back (null when there is none).
    QWidget* field() const { return focus_; }

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> focus_;
};

// Keys typed at once after a window that had the keyboard closed (the next letter
// right after the Return that closed a notice) were sent by the window system to
// that window while it still had the keyboard: they arrive after it is hidden, where
// no field takes them. From now on every key that reaches the hidden window goes on
// to field, its press and then its release; the release of a key pressed before the
// window closed (the key that closed it) ends there. Lasts as long as `closed`, or
// until the next call for the same window (a window closed again hands its late keys
// to the field of its latest closing only).
void PassOnLateKeys(QWidget& closed, QWidget* field);

// Asks for the activation of a window just shown. Where no window manager activates a
// new window (a bare X display), its keys would otherwise go to the window behind. The
// request is made even while the window still counts as active from an earlier showing
// whose deactivation is not yet delivered.
void ActivateShown(QWidget* window);

// Runs a modal dialog and activates it once it is shown: where no window manager
// activates a new window, its keys would otherwise go to the blocked window behind.
int ExecActive(QDialog& dialog);

// Runs a modal dialog as ExecActive does; the keys typed at once after it ends go on
// to the field the keyboard goes back to (`back`, see PassOnLateKeys) as long as the
// dialog lives. For a window kept and run again; see ExecAnswered for one made anew.
int ExecHandingOn(QDialog& dialog, const FocusReturn& back);

// Runs a modal dialog made for one answer (with new, its owner as parent) as
// ExecHandingOn does, and keeps it, hidden, for the keys typed at once after the answer: they go on
// to the field the keyboard goes back to (`back`, see PassOnLateKeys). It lives until
// the next dialog run so for the same owner ends, or the owner does; without an owner
// it is deleted once control returns to the event loop. The caller reads the answer
// from it right after the return.
int ExecAnswered(QDialog& dialog, const FocusReturn& back);
