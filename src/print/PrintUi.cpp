#include "print/PrintUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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
