#include "editor/CatCellDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
QPointer<QWidget> gKept;
QPointer<CatCellDelegate> gKeptBy;
bool gHold = false;
}  // namespace

QWidget* CatCellDelegate::Kept() { return gKept; }

void CatCellDelegate::Hold(bool on) { gHold = on; }

void CatCellDelegate::Forget() {
    gKept = nullptr;
    gKeptBy = nullptr;
}

void CatCellDelegate::WriteKept() {
    if (gHold) return;
    QWidget* editor = gKept;
    CatCellDelegate* by = gKeptBy;
    gKept = nullptr;
    gKeptBy = nullptr;
    if (!editor || !by || editor->hasFocus()) return;
    emit by->commitData(editor);
    emit by->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool CatCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (gHold) return false;
        auto* editor = qobject_cast<QWidget*>(object);
        QWidget* now = QApplication::focusWidget();
        if (editor && now && now->isAncestorOf(editor)) {
            gKept = editor;
            gKeptBy = this;
            // Written once the click is handled, unless it gave the cell its focus back.
            QTimer::singleShot(0, this, [] { WriteKept(); });
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
