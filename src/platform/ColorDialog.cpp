#include "platform/ColorDialog.h"

#include "platform/Dialogs.h"
#include "platform/FocusReturn.h"

#include <QColorDialog>
#include <deque>

namespace {
std::deque<int32_t>& Queue() {
    static std::deque<int32_t> q;
    return q;
}
int gShown = 0;
}  // namespace

bool ShowColorDialog(int32_t& colour) {
    ++gShown;
    if (DialogSeam::TestMode()) {
        if (Queue().empty()) return false;
        const int32_t answer = Queue().front();
        Queue().pop_front();
        if (answer < 0) return false;
        colour = answer;
        return true;
    }
    const QColor start(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    // Run as every modal dialog of the program: activated once shown, the keyboard
    // handed back to the owner when it closes, the keys typed right after passed on.
    QWidget* owner = ModalOwner();
    const FocusReturn back(owner);
    auto& dialog = *new QColorDialog(start, owner);
    dialog.setWindowTitle(QStringLiteral("Farbe"));
    if (ExecAnswered(dialog, back) != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return false;
    colour = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    return true;
}

namespace ColorDialogSeam {
void QueueColor(int32_t colour) { Queue().push_back(colour); }
int ShownCount() { return gShown; }
}  // namespace ColorDialogSeam
