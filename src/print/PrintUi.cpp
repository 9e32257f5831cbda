#include "print/PrintUi.h"

#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {
template <class W>
W* Placed(W* w, const char* name, int x, int y, int width, int h) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, h);
    return w;
}

class FocusSelector : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

class HintClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            // The window's next activation must not start its work again.
            gSkipActivate = true;
            ShowShortInfo(false);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    return Placed(new QLabel(text, parent), name, x, y, w, h);
}
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    return Placed(new QPushButton(text, parent), name, x, y, w, h);
}
QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    return Placed(new QLineEdit(text, parent), name, x, y, w, h);
}
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    return Placed(new QCheckBox(text, parent), name, x, y, w, h);
}
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    return Placed(new QRadioButton(text, parent), name, x, y, w, h);
}
QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    return Placed(new QComboBox(parent), name, x, y, w, h);
}
void SelectAllOnFocus(QLineEdit* box) { box->installEventFilter(new FocusSelector(box)); }

QWidget* MakeUpDown(QWidget* parent, const char* name, int x, int y, int h, std::function<void(int)> step) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(x, y, 17, h);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(frame);
        b->setObjectName(QString::fromLatin1(name) + (i == 0 ? "_Up" : "_Down"));
        b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setGeometry(0, i == 0 ? 0 : h / 2, 17, i == 0 ? h / 2 : h - h / 2);
        QObject::connect(b, &QToolButton::clicked, frame, [step, i] { step(i == 0 ? 1 : -1); });
    }
    return frame;
}

void WatchHintClick(QLabel* image) { image->installEventFilter(new HintClick(image)); }
