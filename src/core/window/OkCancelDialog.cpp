#include "core/window/OkCancelDialog.h"

#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

void OkCancelDialog::imgHint_Click() {
    gSkipActivate = true;
    ShowShortInfo(false);
}

void OkCancelDialog::WatchHintImage() {
    if (imgHint) imgHint->installEventFilter(this);
}

bool OkCancelDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgHint && event->type() == QEvent::MouseButtonRelease) imgHint_Click();
    return QWidget::eventFilter(watched, event);
}

void OkCancelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OkCancelDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}
