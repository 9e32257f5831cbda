#include "platform/ColorDialog.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <deque>

namespace {
std::deque<int32_t>& Queue() {
    static std::deque<int32_t> queue;
    return queue;
}
int gShown = 0;
}  // namespace

bool ShowColorDialog(int32_t& colour) {
    ++gShown;
    if (DialogSeam::TestMode()) {
        if (Queue().empty()) return false;
        const int32_t chosen = Queue().front();
        Queue().pop_front();
        if (chosen < 0 || chosen > 0xFFFFFF) return false;
        colour = chosen;
        return true;
    }
    const QColor start(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!chosen.isValid()) return false;
    colour = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    return true;
}

namespace ColorDialogSeam {
void QueueColor(int32_t colour) { Queue().push_back(colour); }
int TakeShownCount() {
    const int shown = gShown;
    gShown = 0;
    return shown;
}
}  // namespace ColorDialogSeam
