#include "editor/MoveTwips.h"

#include "core/text/Units.h"

#include <QWidget>
#include <algorithm>

void MoveTwips(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height) {
    if (!w) return;
    w->setGeometry(TwipsToPixX(left), TwipsToPixY(top), std::max(0, TwipsToPixX(width)),
                   std::max(0, TwipsToPixY(height)));
}
