#include "editor/SearchStop.h"

#include "core/text/LocText.h"
#include "core/window/DoEvents.h"
#include "editor/model/EntrySearch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

SearchStop::SearchStop(QLabel* progress, QPushButton* button) : progress_(progress), button_(button) {
    caption_ = button_->text();
    qApp->installEventFilter(this);
}

SearchStop::~SearchStop() {
    qApp->removeEventFilter(this);
    button_->setText(caption_);
    progress_->clear();
}

bool SearchStop::Reached(int32_t nr) {
    if (!shown_ || sinceShown_.elapsed() >= kProgressEveryMs) {
        if (!shown_) button_->setText(LocText(QStringLiteral("Abbrechen")));
        shown_ = true;
        progress_->setText(SearchPosLabel(nr));
        progress_->repaint();
        DoEvents();
        sinceShown_.restart();
    }
    return !stopped_;
}

bool SearchStop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stopped_ = true;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // The window hands a click on to the widget under the mouse, where it is
            // judged.
            if (!watched->isWidgetType()) return false;
            if (event->type() == QEvent::MouseButtonPress && watched == button_) stopped_ = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close: return true;
        default: return false;
    }
}
