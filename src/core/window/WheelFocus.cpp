#include "core/window/WheelFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Leaves a wheel event over an unfocused control to the widgets below it: the
// event is marked ignored, so it goes on to the parent (the scrolled page).
class WheelFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->hasFocus()) return false;
        event->ignore();
        return true;
    }
};

}  // namespace

void WheelOnlyWhenFocused(QWidget* root) {
    if (!root) return;
    auto* filter = new WheelFilter(root);
    auto guard = [filter](QWidget* control) {
        // Focus by click or tab only: a wheel alone never makes it the focus.
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(filter);
    };
    for (QComboBox* c : root->findChildren<QComboBox*>()) guard(c);
    for (QAbstractSpinBox* s : root->findChildren<QAbstractSpinBox*>()) guard(s);
}
