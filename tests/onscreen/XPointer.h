#pragma once
// The learner's own pointer and keyboard on the test display: xdotool moves the X
// pointer, clicks and types, so that the events come from the X server as a real
// mouse's and keyboard's do (activation and focus included).
#include <QApplication>
#include <QMessageBox>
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

// The keyboard of a learner who writes a script beside German: the X layouts given
// (the US one first), for as long as the value lives.
class XKeyboardLayouts {
public:
    XKeyboardLayouts(const QString& layouts, const QString& variants = QString()) {
        QStringList args{QStringLiteral("-layout"), layouts};
        if (!variants.isEmpty()) args << QStringLiteral("-variant") << variants;
        ok_ = QProcess::execute(QStringLiteral("setxkbmap"), args) == 0;
    }
    ~XKeyboardLayouts() { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}); }
    XKeyboardLayouts(const XKeyboardLayouts&) = delete;
    XKeyboardLayouts& operator=(const XKeyboardLayouts&) = delete;
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

// The open notice of the program, if one stands on the screen.
inline QMessageBox* OpenNotice() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) return m;
    return nullptr;
}
