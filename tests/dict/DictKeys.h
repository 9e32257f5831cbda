#pragma once
// Keys and clicks as a user's arrive in the dictionary window's tests: a click
// gives a field the focus, and every key goes to the widget that has the focus
// (for the plain search field that is the combo box, its line edit's focus proxy).
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Clicks into the widget (its centre, or at) so that it takes the focus.
inline void ClickInto(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    QApplication::processEvents();
}

// Types text, one key per character, into the focused widget.
inline void TypeKeys(const QString& text) {
    for (const QChar c : text) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr) << "no widget has the focus";
        const char16_t u = c.toUpper().unicode();
        const Qt::Key key = u >= u'A' && u <= u'Z' ? Qt::Key(Qt::Key_A + (u - u'A')) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, to, key, QString(c), Qt::NoModifier);
    }
}

// Presses one key (with modifiers) in the focused widget.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no widget has the focus";
    QTest::keyClick(to, key, mods);
}
