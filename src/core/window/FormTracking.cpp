#include "core/window/FormTracking.h"

#include "core/hooks/MainWindow.h"
#include "core/text/TextHelpers.h"
#include "platform/FocusReturn.h"

#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

QString gOpenForms;
bool gSkipActivate = false;

namespace {

// Ends a nested event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return QObject::eventFilter(obj, event);
    }

private:
    QEventLoop& loop_;
};

// A child window of the main window lives in a sub-window that is shown and hidden with it.
QMdiSubWindow* SubWindowOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

}  // namespace

void ShowFormTracked(QWidget* window, int16_t modal) {
    if (!window) return;
    if (window->objectName() != QLatin1String("frmHint")) gSkipActivate = false;
    gOpenForms += window->objectName() + '/';
    if (QMdiSubWindow* sub = SubWindowOf(window)) sub->show();
    if (modal != 1) {
        window->show();
        return;
    }
    // The window that was active gets the activation and the focus back at the end.
    const FocusReturn back(ModalOwner(window));
    const Qt::WindowModality was = window->windowModality();
    if (window->isWindow()) window->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    // A dialog shown again keeps its old stacking place unless raised: it would
    // open behind the dialog that asked for it (the short information of a dialog).
    window->raise();
    ActivateShown(window);
    // Keys typed at once after it closes still reach the hidden window: they go on to
    // the field the keyboard goes back to, not into the window's own fields (from the
    // moment it hides, as its loop may read a queued key before it returns).
    if (window->isWindow()) PassOnLateKeys(*window, back.field());
    if (window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        if (guard->isWindow()) guard->setWindowModality(was);
    }
}

void HideFormTracked(QWidget* window) {
    if (!window) return;
    ReplaceAll(gOpenForms, window->objectName() + '/', QString());
    window->hide();
    if (QMdiSubWindow* sub = SubWindowOf(window)) sub->hide();
}

void ExitProgram() {
    if (MainWindow()) MainWindow()->close();
}
