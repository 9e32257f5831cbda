#pragma once
// Of two quick clicks on the same spot the second reaches a widget only as a
// double click, without a press of its own. Where every click counts (the game
// boards, the clue panels, the character bars, the evaluation table), the second
// of two quick clicks is a press like the first.
#include <QEvent>

inline bool IsClickPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}
