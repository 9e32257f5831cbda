#pragma once
// Keys and clicks as a user's arrive in the dictionary window's tests: a click
// gives a field the focus, and every key goes to the widget that has the focus
// (for the plain search field that is the combo box, its line edit's focus proxy).
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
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

// Clicks the tab of the page, as a user turns to it.
inline void ClickTab(QTabWidget* tabs, int page) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
    ASSERT_EQ(tabs->currentIndex(), page);
}

// Clicks the box (its square at the left) when it does not show the state wanted.
inline void ClickCheck(QCheckBox* box, bool on) {
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString() << " is not in sight";
    if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_EQ(box->isChecked(), on) << box->objectName().toStdString();
}

// Makes the rows for which want says true the selection of a list that toggles a
// row per click.
template <class Want>
void ClickSelection(QListWidget* list, Want want) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->isSelected() == bool(want(item))) continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        ASSERT_EQ(item->isSelected(), bool(want(item))) << item->text().toStdString();
    }
}

// Replaces what the focused field holds by text and selects length characters from
// start with Shift+Right, as a user does.
inline void TypeAndSelect(const QString& text, int start, int length) {
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(text);
    PressKey(Qt::Key_Home);
    for (int i = 0; i < start; ++i) PressKey(Qt::Key_Right);
    for (int i = 0; i < length; ++i) PressKey(Qt::Key_Right, Qt::ShiftModifier);
}
