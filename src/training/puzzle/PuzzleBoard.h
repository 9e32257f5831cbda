#pragma once
// The board of a puzzle: the field's cells in their shape (square, hexagonal,
// octagonal) in the scheme's crossword colours, letters in their styles' fonts,
// the cursor, the current word or marking, blocks with light and dark edges and
// the link lines. It reports presses, drags and releases as cells.
#include "training/puzzle/PuzzlePrintGrid.h"

#include <QWidget>

#include <functional>
#include <vector>

struct PuzzleState;
struct StyleTable;

class PuzzleBoard : public QWidget {
public:
    // The letters are drawn in the styles of styles.
    PuzzleBoard(const StyleTable& styles, QWidget* parent);

    PuzzleState* State = nullptr;
    bool WordSearch = false;
    bool ShowMistakes = false;
    // Pixels of one cell's box (its width); set by Layout.
    double CellW = 20;
    // Crossword: the number cells in reading order; cell k shows the number k + 1.
    std::vector<NumberCell> Numbers;

    // Cell size and offsets for the widget's size; the letter size follows.
    void Layout();
    // The cell under a point, false when none of the field.
    bool CellAt(QPointF p, int& x, int& y) const;
    // The centre of a cell's box in widget pixels.
    QPointF CellCentre(int x, int y) const;
    // The highlighted cells changed (the board repaints).
    void Redraw() { update(); }

    std::function<void(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods)> onPress;
    std::function<void(int x, int y)> onDrag;
    std::function<void(int x, int y)> onRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPolygonF CellShapeAt(int x, int y) const;
    double RowPitch() const;
    bool pressed_ = false;
    const StyleTable& styles_;
};
