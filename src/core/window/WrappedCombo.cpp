#include "core/window/WrappedCombo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace {
// The narrowest box asks for this many characters; its items wrap below that.
constexpr int kLeastChars = 12;
// The style's own gap between the field's edge and the text of a plain list box.
constexpr int kTextInset = 1;
// Room enough for any item's wrapped lines when they are measured.
constexpr int kTallEnough = 1 << 20;
}  // namespace

WrappedCombo::WrappedCombo(QWidget* parent) : QComboBox(parent) {
    // The box does not ask for its longest item's width: it wraps the item instead.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLeastChars);
    // Its height follows its width; the layout gives the spare height to others.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappedCombo::TextRect(const QRect& box) const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = box;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    return field.adjusted(kTextInset, 0, -kTextInset, 0);
}

int WrappedCombo::heightForWidth(int width) const {
    // A plain box holds one line; each further line of the longest item adds its height.
    const int oneLine = QComboBox::sizeHint().height();
    const int textWidth = std::max(TextRect(QRect(0, 0, width, oneLine)).width(), 1);
    const QFontMetrics fm = fontMetrics();
    int tallest = fm.height();
    for (int i = 0; i < count(); ++i)
        tallest = std::max(
            tallest, fm.boundingRect(QRect(0, 0, textWidth, kTallEnough), Qt::TextWordWrap, itemText(i)).height());
    return oneLine + tallest - fm.height();
}

QSize WrappedCombo::sizeHint() const {
    const int width = QComboBox::sizeHint().width();
    return {width, heightForWidth(width)};
}

void WrappedCombo::paintEvent(QPaintEvent*) {
    // The frame and arrow as the style draws them, the text wrapped in the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString text = opt.currentText;
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    style()->drawItemText(&painter, TextRect(rect()), int(align) | Qt::TextWordWrap, palette(), isEnabled(), text);
}
