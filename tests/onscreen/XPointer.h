#pragma once
// The learner's own pointer and keyboard on the test display: xdotool moves the X
// pointer, clicks and types, so that the events come from the X server as a real
// mouse's and keyboard's do (activation and focus included).
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

// Runs xdotool on the test display; true when it ran.
inline bool XDo(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

// Moves the pointer to a point of the screen and clicks the left button there.
inline bool XClickAt(QPoint at) {
    return XDo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("click"), QStringLiteral("1")});
}

// Clicks a widget at a point of its own (its centre when none is given).
inline bool XClick(const QWidget* w, QPoint at = {}) {
    return XClickAt(w->mapToGlobal(at.isNull() ? w->rect().center() : at));
}

// Presses a key combination such as "alt+1" on the X keyboard.
inline bool XKey(const QString& keys) { return XDo({QStringLiteral("key"), keys}); }
