#pragma once
// The cell editors of the category grids on the editor's table page. A click on a
// part of the editor window that takes no focus of its own (the tab strip) hands the
// focus to the window's frame before the click itself is seen; such a cell is kept
// open until the click has been looked at, so that a refused page change keeps what
// was typed. Any other focus change writes the cell at once, as a grid does.
#include <QPointer>
#include <QStyledItemDelegate>

class CatCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell kept open without the focus, or null.
    static QWidget* Kept();
    // Writes and closes the kept cell, as the focus change would have; nothing when
    // the cell has the focus again or a message holds it.
    static void WriteKept();
    // Forgets the kept cell without writing it (it keeps being typed in).
    static void Forget();
    // While set, a cell losing the focus is neither written nor closed (a message
    // about it is shown).
    static void Hold(bool on);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
