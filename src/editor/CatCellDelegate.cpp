#include "editor/CatCellDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

void CatCellKeep::Forget() {
    kept_ = nullptr;
    keptBy_ = nullptr;
}

void CatCellKeep::Keep(QWidget* editor, CatCellDelegate* by) {
    kept_ = editor;
    keptBy_ = by;
}

void CatCellKeep::WriteKept() {
    if (hold_) return;
    QWidget* editor = kept_;
    CatCellDelegate* by = keptBy_;
    kept_ = nullptr;
    keptBy_ = nullptr;
    if (!editor || !by || editor->hasFocus()) return;
    emit by->commitData(editor);
    emit by->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool CatCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (keep_->Held()) return false;
        auto* editor = qobject_cast<QWidget*>(object);
        QWidget* now = QApplication::focusWidget();
        if (editor && now && now->isAncestorOf(editor)) {
            keep_->Keep(editor, this);
            // Written once the click is handled, unless it gave the cell its focus back.
            QTimer::singleShot(0, this, [keep = keep_] { keep->WriteKept(); });
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
