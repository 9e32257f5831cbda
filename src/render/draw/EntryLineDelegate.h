#pragma once
// Item views that list entry text (the word search's lists of words) draw each
// item's entry line through the one reading-order routine: runs of their own
// styles, right-to-left stretches as the editor shows them. An item without a line
// is drawn as the view would draw it.
#include "render/draw/EntryLine.h"

#include <QMetaType>
#include <QStyledItemDelegate>

Q_DECLARE_METATYPE(EntryLine)

class QListWidgetItem;

// The item data role that holds an item's EntryLine.
constexpr int kEntryLineRole = Qt::UserRole + 40;

// Gives a list item its entry line.
void SetItemEntryLine(QListWidgetItem* item, const EntryLine& line);

class EntryLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The line is drawn at the size of the font record the view was given
    // (SetShowFont), else at the size of the view's font.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
