#pragma once
// The cell editors of the category grids on the editor's table page. A click on a
// part of the editor window that takes no focus of its own (the tab strip) hands the
// focus to the window's frame before the click itself is seen; such a cell is kept
// open until the click has been looked at, so that a refused page change keeps what
// was typed. Any other focus change writes the cell at once, as a grid does.
#include <QPointer>
#include <QStyledItemDelegate>
#include <memory>

class CatCellDelegate;

// The cell kept open without the focus, shared by the window and the delegates of
// its grids: a delegate may still see a focus change while the window goes.
class CatCellKeep {
public:
    // The cell kept open without the focus, or null.
    QWidget* Kept() const { return kept_; }
    // Writes and closes the kept cell, as the focus change would have; nothing when
    // the cell has the focus again or a message holds it.
    void WriteKept();
    // Forgets the kept cell without writing it (it keeps being typed in).
    void Forget();
    // While set, a cell losing the focus is neither written nor closed (a message
    // about it is shown).
    void Hold(bool on) { hold_ = on; }
    bool Held() const { return hold_; }
    // The delegate's cell editor lost the focus to a widget that holds it.
    void Keep(QWidget* editor, CatCellDelegate* by);

private:
    QPointer<QWidget> kept_;
    QPointer<CatCellDelegate> keptBy_;
    bool hold_ = false;
};

class CatCellDelegate : public QStyledItemDelegate {
public:
    CatCellDelegate(std::shared_ptr<CatCellKeep> keep, QObject* parent)
        : QStyledItemDelegate(parent), keep_(std::move(keep)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::shared_ptr<CatCellKeep> keep_;
};
