#include "training/puzzle/PuzzlePreview.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

void FitPrintPreview(QPrintPreviewDialog& preview, QWidget* owner) {
    QSize size(800, 600);
    if (owner && owner->window()) size = owner->window()->size();
    if (const QScreen* screen = owner ? owner->screen() : nullptr) size = size.boundedTo(screen->availableSize());
    preview.resize(size);
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
        bar->setIconSize(QSize(16, 16));
        // The print button is the bar's last action: it goes first.
        const QList<QAction*> actions = bar->actions();
        if (actions.size() > 1 && !actions.last()->isSeparator()) bar->insertAction(actions.first(), actions.last());
    }
}
