// Showing and hiding child windows, and the colours of the frame.
#include "mainwin/FormRegistry.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/mdiFrame.h"

#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

void mdiFrame::ShowTracked(QWidget* form, bool modal) {
    if (modal) {
        // A dialog stands on its own above the main window and returns when it is hidden.
        if (auto* dialog = qobject_cast<QDialog*>(form)) {
            dialog->exec();
            return;
        }
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        QPointer<QWidget> guard(form);
        QEventLoop loop;
        while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    QMdiSubWindow* sub = ChildOf(form);
    form->show();
    sub->show();
    sub->raise();
    mdiClient_->setActiveSubWindow(sub);
}

void mdiFrame::HideTracked(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->widget() == form) sub->hide();
    else form->hide();
}

void mdiFrame::ApplyFrameColors() {}
void mdiFrame::ApplyTitleColors(QWidget&) {}
