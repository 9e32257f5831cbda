#include "platform/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMetaObject>
#include <QSet>
#include <QWindow>

#include <memory>

QWidget* ModalOwner(const QWidget* showing) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != showing && active->isVisible()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != showing && w->isVisible() && w->inherits("QMainWindow")) return w;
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
    // The window system may have handed the activation back to the owner while the
    // modal window still blocked it; then the hidden modal window stays active here
    // and no key reaches the owner, whose activation the window system will not
    // repeat. A hidden window is never the one the learner types in.
    if (QWidget* active = QApplication::activeWindow(); active && active != owner_ && !active->isVisible())
        QApplication::setActiveWindow(owner_);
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

namespace {

// Marks a watcher of late keys among the children of its window.
constexpr char kLateKeysName[] = "lateKeys";
// Marks a dialog kept after its answer among the children of its owner.
constexpr char kAnsweredProperty[] = "keptAfterAnswer";

// Watches the native window of a closed window for the keys that still reach it.
class LateKeys : public QObject {
public:
    LateKeys(QWidget& closed, QWidget* field) : QObject(&closed), closed_(&closed), field_(field) {
        setObjectName(QLatin1String(kLateKeysName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || !closed_ || closed_->isVisible())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (press) {
            passed_.insert(key->key());
        } else if (!passed_.contains(key->key())) {
            return true;
        } else if (!key->isAutoRepeat()) {
            passed_.remove(key->key());
        }
        if (field_ && field_->isVisible() && field_->isEnabled()) {
            const std::unique_ptr<QKeyEvent> copy(key->clone());
            QCoreApplication::sendEvent(field_, copy.get());
        }
        return true;
    }

private:
    QPointer<QWidget> closed_;
    QPointer<QWidget> field_;
    QSet<int> passed_;  // keys whose press went on to the field
};

}  // namespace

void PassOnLateKeys(QWidget& closed, QWidget* field) {
    // One watcher per window: two would hand every late key on twice.
    qDeleteAll(closed.findChildren<QObject*>(QLatin1String(kLateKeysName), Qt::FindDirectChildrenOnly));
    if (QWindow* handle = closed.windowHandle()) handle->installEventFilter(new LateKeys(closed, field));
}

int ExecHandingOn(QDialog& dialog, const FocusReturn& back) {
    // At once when it ends, not when its loop returns: the loop may still read the
    // next key, already queued, before it returns. Once: a window run again hands
    // its late keys to the field of that run.
    QObject::connect(
        &dialog, &QDialog::finished, &dialog,
        [&dialog, field = QPointer<QWidget>(back.field())] { PassOnLateKeys(dialog, field); },
        Qt::SingleShotConnection);
    return ExecActive(dialog);
}

int ExecAnswered(QDialog& dialog, const FocusReturn& back) {
    const int result = ExecHandingOn(dialog, back);
    QWidget* owner = dialog.parentWidget();
    if (!owner) {
        dialog.deleteLater();
        return result;
    }
    for (QObject* kept : owner->children())
        if (kept != &dialog && kept->property(kAnsweredProperty).toBool()) kept->deleteLater();
    dialog.setProperty(kAnsweredProperty, true);
    return result;
}
