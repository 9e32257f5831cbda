#include "editor/RowLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr double kSmallestPoints = 6.0;
}

void SetRowLabel(QLabel* label, const QString& text) {
    // Back to the font the label inherits, then smaller in half points until it fits.
    label->setFont(QFont());
    label->setText(text);
    if (text.isEmpty()) return;
    label->ensurePolished();
    const int room = label->contentsRect().width();
    QFont f = label->font();
    if (f.pointSizeF() <= 0) f.setPointSizeF(QFontInfo(f).pointSizeF());
    while (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() > kSmallestPoints) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
        f = label->font();
    }
}
