#pragma once
// A list box (combo box) whose chosen item wraps onto further lines where its
// column is narrower than the item (a small screen): the box is as high as its
// longest item needs at the width its layout gives it, so no choice is cut; the
// opened list shows each item on one line, as any list box does.
#include <QComboBox>

class WrappedCombo : public QComboBox {
public:
    explicit WrappedCombo(QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // Where the chosen item's text stands in a box of the given size.
    QRect TextRect(const QRect& box) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
