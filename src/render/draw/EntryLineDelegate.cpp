#include "render/draw/EntryLineDelegate.h"

#include "platform/fonts/ShowText.h"

#include <QApplication>
#include <QListWidgetItem>
#include <QPainter>

#include <cmath>

namespace {

double LineSize(const QStyleOptionViewItem& option) {
    const double shown = option.widget ? ShownFont(option.widget).Size : 0;
    if (shown > 0) return shown;
    return option.font.pointSizeF() > 0 ? option.font.pointSizeF() : 10;
}

LineStretch Whole(const EntryLine& line) { return {0, int(line.codes.size())}; }

}  // namespace

void SetItemEntryLine(QListWidgetItem* item, const EntryLine& line) {
    item->setData(kEntryLineRole, QVariant::fromValue(line));
}

void EntryLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant data = index.data(kEntryLineRole);
    if (!data.canConvert<EntryLine>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const EntryLine line = data.value<EntryLine>();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();  // the style draws the background, the selection and the focus frame
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const double size = LineSize(opt);
    const double height = EntryLineHeight(line, Whole(line), size);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setClipRect(text);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // A margin as the view gives its own text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // A view that lines its items up at the right (a right-to-left language) gets
    // the line there too.
    const double left = opt.displayAlignment.testFlag(Qt::AlignRight)
                            ? text.right() + 1 - margin - EntryLineWidth(line, Whole(line), size)
                            : text.left() + margin;
    DrawEntryLine(*painter, line, Whole(line), size, QPointF(left, text.top() + (text.height() - height) / 2));
    painter->restore();
}

QSize EntryLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant data = index.data(kEntryLineRole);
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    if (!data.canConvert<EntryLine>()) return hint;
    const EntryLine line = data.value<EntryLine>();
    const double size = LineSize(option);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int width = int(std::ceil(EntryLineWidth(line, Whole(line), size))) + 2 * margin;
    const int height = int(std::ceil(EntryLineHeight(line, Whole(line), size)));
    return {width, std::max(hint.height(), height)};
}
