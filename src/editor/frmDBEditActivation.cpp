// The editor's deactivation: when another child window of the main window becomes
// the active one, the entry stays on screen but is not saved until the next load,
// since that window may change the file behind the editor.
#include "editor/frmDBEdit.h"

#include "core/hooks/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void frmDBEdit::WatchDeactivation() {
    if (watchingMdi_ || !MainWindow()) return;
    QMdiArea* area = MainClientArea();
    if (!area) return;
    watchingMdi_ = true;
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* now) {
        // A dialog above the main window leaves no child window active (now is
        // null): that is no deactivation, the editor waits for it.
        if (!now || !isVisible()) return;
        if (now->widget() != this) Form_Deactivate();
        // Coming back after a deactivation runs the activation (which reloads the entry
        // unless the window left changed nothing).
        else if (deactivated_) Form_Activate();
    });
}

void frmDBEdit::Form_Deactivate() {
    // What was typed into the focused box is stored first; then nothing more is
    // saved for this entry until an entry is loaded again.
    if (CurVocNr >= 0) {
        ValidateFocused(true);
        deactivatedNr_ = CurVocNr;
    }
    // The settings go to the store, since the activation that follows loads them
    // from there.
    SaveEditOpt();
    deactivated_ = true;
    CurVocNr = -1;
}
