#include "core/window/WrappedCheck.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Passes a left click on the caption to its box.
class CaptionClick : public QObject {
public:
    CaptionClick(QLabel* caption, QCheckBox* box) : QObject(caption), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && box_->isEnabled()) {
            box_->setFocus(Qt::MouseFocusReason);
            box_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box_;
};

}  // namespace

QBoxLayout* WrapCheckCaption(QCheckBox* box, const QString& caption) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    box->setText(QString());
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    auto* label = new QLabel(caption, box->parentWidget());
    label->setObjectName(box->objectName() + QStringLiteral("Caption"));
    label->setWordWrap(true);
    label->setBuddy(box);
    label->installEventFilter(new CaptionClick(label, box));
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    return row;
}
