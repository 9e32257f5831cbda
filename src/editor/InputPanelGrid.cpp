#include "editor/InputPanelGrid.h"

#include "core/text/Units.h"
#include "editor/model/InputLayout.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidgetItem>

namespace {

// The grid's columns: label, apart, cell, apart, box, room, scroll bar, room.
enum Column { kLabelCol, kCellCol = 2, kBoxCol = 4, kBarCol = 6, kLastCol = 7 };
// Rows: the caption, the boxes' rows from 1; an information panel's page bar after
// the gap below its rows.
constexpr int kGapRow = kMaxInfoRows + 1, kPageRow = kMaxInfoRows + 2;

// A widget at its own size in its grid cell, lowered by drop pixels, that asks the
// cell for no room: a row label keeps its height in a row lower than itself.
class LooseItem : public QWidgetItem {
public:
    LooseItem(QWidget* w, int drop, QSize size) : QWidgetItem(w), drop_(drop), size_(size) {}
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSize() const override { return {0, 0}; }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& r) override {
        if (!isEmpty()) widget()->setGeometry(QRect(r.topLeft() + QPoint(0, drop_), size_));
    }

private:
    int drop_;
    QSize size_;
};

QGridLayout* GridOf(QWidget* panel) { return static_cast<QGridLayout*>(panel->layout()); }

// A grid that places its widgets only where the panel's size says (the panel's
// size is the arrangement's, not the grid's), with rows and columns only as far
// apart as their minimum sizes say.
QGridLayout* MakeGrid(QWidget* panel, QLabel* caption, int captionColumns, int32_t firstRowTop = kRow1Top) {
    // The margins count from the panel's edge, its frame included.
    panel->setAttribute(Qt::WA_LayoutOnEntireRect);
    auto* g = new QGridLayout(panel);
    g->setSizeConstraint(QLayout::SetNoConstraint);
    g->setSpacing(0);
    g->setContentsMargins(kPanelLeftPx, 0, kCaptionRightPx, 0);
    caption->setFixedHeight(kCaptionPx);
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    g->addWidget(caption, 0, 0, 1, captionColumns, Qt::AlignTop);
    g->setRowMinimumHeight(0, TwipsToPixY(firstRowTop));
    return g;
}

// Row `row` as high as its pitch, the last shown row as its boxes; rows after it
// are hidden and take no room. (The boxes stand at the top of their rows, so that
// a row may be higher than they are.)
void FitRow(QGridLayout* g, int row, int shown, int height, int pitch) {
    g->setRowMinimumHeight(row, row < shown ? pitch : row == shown ? height : 0);
}

// A scroll bar as wide as its column and as high as the rows it spans.
void SpanBar(QScrollBar* bar) {
    bar->setFixedWidth(kBarPx);
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

}  // namespace

void MakeRowGrid(QFrame* panel, QLabel* caption, QScrollBar* rowsBar, QLabel* pageNumber, QScrollBar* pageBar) {
    QGridLayout* g = MakeGrid(panel, caption, kLastCol + 1);
    const int widths[kLastCol + 1] = {kRowLabelPx, kApartPx,   kCellPx, kApartPx,
                                      0,           kBarRoomPx, kBarPx,  kRightRoomPx - kCaptionRightPx};
    for (int c = 0; c <= kLastCol; ++c) g->setColumnMinimumWidth(c, widths[c]);
    g->setColumnStretch(kBoxCol, 1);
    SpanBar(rowsBar);
    const bool info = pageBar != nullptr;
    g->addWidget(rowsBar, 1, kBarCol, info ? kPageRow : kMaxLineRows, 1);
    if (info) {
        g->addItem(new LooseItem(pageNumber, 0, QSize(kPageNumberPx, kCaptionPx)), kPageRow, kLabelCol);
        pageBar->setFixedHeight(TwipsToPixY(kPageBarHeight));
        pageBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        g->addWidget(pageBar, kPageRow, kBoxCol);
    }
    // The rows stand at the top; what is left stays empty below them.
    g->setRowStretch(info ? kPageRow + 1 : kMaxLineRows + 1, 1);
}

void AddGridRow(QFrame* panel, int row, QLabel* label, QLineEdit* cell, RichTextBox* box) {
    QGridLayout* g = GridOf(panel);
    g->addItem(new LooseItem(label, kLabelDropPx, QSize(kRowLabelPx, kCaptionPx)), row, kLabelCol);
    cell->setFixedWidth(kCellPx);
    g->addWidget(cell, row, kCellCol, Qt::AlignTop);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    g->addWidget(box, row, kBoxCol, Qt::AlignTop);
}

void FitRowGrid(QFrame* panel, const RowPanelLayout& l) {
    QGridLayout* g = GridOf(panel);
    const int boxHeight = TwipsToPixY(l.BoxHeight), pitch = TwipsToPixY(l.Pitch);
    for (int row = 1; row <= l.Rows.Existing; ++row) {
        for (int c : {kCellCol, kBoxCol})
            if (QLayoutItem* item = g->itemAtPosition(row, c)) item->widget()->setFixedHeight(boxHeight);
        FitRow(g, row, l.Rows.Shown, boxHeight, pitch);
    }
    if (l.PageBarTop > 0) {
        const int32_t bottom = l.RowTops[size_t(l.Rows.Shown - 1)] + l.BoxHeight;
        g->setRowMinimumHeight(kGapRow, TwipsToPixY(l.PageBarTop - bottom));
        g->setRowMinimumHeight(kPageRow, TwipsToPixY(kPageBarHeight));
    }
    LayOutNow(panel);
}

void MakePreviewGrid(QFrame* panel, QLabel* caption, PictureBox* picture, QScrollBar* bar) {
    QGridLayout* g = MakeGrid(panel, caption, 2);
    g->setContentsMargins(kPanelLeftPx, 0, kCaptionRightPx, kPictureRoomPx);
    g->setColumnMinimumWidth(1, kPictureRoomPx - kCaptionRightPx);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 1);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    g->addWidget(picture, 1, 0);
    // The scroll bar stands over the picture's right edge.
    SpanBar(bar);
    g->addWidget(bar, 1, 0, Qt::AlignRight);
}

void MakeCatGrid(QWidget* panel, QLabel* caption) {
    QGridLayout* g = MakeGrid(panel, caption, 4, kCatComboTop);
    // Name, a pixel apart, value, and the room up to where the caption ends.
    g->setColumnMinimumWidth(1, kApartPx);
    g->setColumnStretch(2, 1);
    g->setColumnMinimumWidth(3, kCatRoomPx - kPanelLeftPx - kApartPx - kCaptionRightPx);
    g->setRowStretch(kMaxCatRows + 1, 1);
}

void AddCatGridLine(QWidget* panel, int line, QComboBox* name, QComboBox* value) {
    QGridLayout* g = GridOf(panel);
    for (QComboBox* c : {name, value}) c->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    g->addWidget(name, line, 0, Qt::AlignTop);
    g->addWidget(value, line, 2, Qt::AlignTop);
}

void FitCatGrid(QWidget* panel, int32_t nameWidth, int32_t lineHeight, int32_t pitch, int shown) {
    QGridLayout* g = GridOf(panel);
    g->setColumnMinimumWidth(0, TwipsToPixX(nameWidth));
    const int height = TwipsToPixY(lineHeight);
    for (int line = 1; line <= kMaxCatRows; ++line) {
        for (int c : {0, 2})
            if (QLayoutItem* item = g->itemAtPosition(line, c)) item->widget()->setFixedHeight(height);
        // A shown line's value combo keeps its place while it waits for a category.
        if (QLayoutItem* item = g->itemAtPosition(line, 2)) {
            QSizePolicy p = item->widget()->sizePolicy();
            p.setRetainSizeWhenHidden(line <= shown);
            item->widget()->setSizePolicy(p);
        }
        FitRow(g, line, shown, height, TwipsToPixY(pitch));
    }
    LayOutNow(panel);
}

void LayOutNow(QWidget* panel) {
    QLayout* g = panel->layout();
    g->invalidate();
    g->activate();
}
