#pragma once
// Keys and clicks as a user's arrive in a window's tests: a click gives a field
// the focus, and every key goes to the widget that has the focus (focus proxies
// included: for an editable combo box that is the combo box, its line edit's
// proxy). Nothing is set in code that the user sets in the window.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Where a key goes: the focused widget, or while a menu or list is open (it takes
// the keys then) the popup's own focused widget.
inline QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Makes the window of w the active one, as a click into it does on a desktop (a
// screen drawn off-screen has no window manager that would).
inline void ActivateWindowOf(QWidget* w) {
    if (QApplication::activeWindow() == w->window()) return;
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
}

// Clicks into the widget (its centre, or at) so that it takes the focus.
inline void ClickInto(QWidget* w, QPoint at = {}) {
    ActivateWindowOf(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    QApplication::processEvents();
}

// Clicks a button (or any widget) that the user can see, at its centre.
inline void ClickVisible(QWidget* w) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not in sight";
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is disabled";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// Types text, one key per character, into the focused widget (or the open menu
// or list): a character of the
// ASCII range by its key, any other (a Hebrew or Greek layout's letter) with its
// text and no key code, as such a keyboard sends it.
inline void TypeKeys(const QString& text) {
    for (const QChar c : text) {
        QWidget* to = KeyTarget();
        ASSERT_NE(to, nullptr) << "no widget has the focus";
        if (c.unicode() >= 32 && c.unicode() < 127) QTest::keyClick(to, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Presses Tab in the focused widget until w (or the widget it hands its focus to)
// has the focus, as a user tabs to a control.
inline void TabTo(QWidget* w) {
    QWidget* want = w;
    while (want->focusProxy()) want = want->focusProxy();
    ASSERT_TRUE(want->isVisible()) << w->objectName().toStdString() << " is not in sight";
    for (int i = 0; i < 200 && QApplication::focusWidget() != want; ++i) {
        QWidget* to = KeyTarget();
        ASSERT_NE(to, nullptr) << "no widget has the focus";
        QTest::keyClick(to, Qt::Key_Tab);
        QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), want) << "Tab does not reach " << w->objectName().toStdString();
}

// Presses one key (with modifiers) in the focused widget, or in the open menu or
// list, which takes the keys while it is open.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = KeyTarget();
    ASSERT_NE(to, nullptr) << "no widget has the focus";
    QTest::keyClick(to, key, mods);
    QApplication::processEvents();
}

// Puts what another program offers on the clipboard (which takes it) and pastes it
// into the focused widget with the keys (Ctrl+V, or Shift+Insert).
inline void PasteOffer(QMimeData* offer, Qt::Key key = Qt::Key_V, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QApplication::clipboard()->setMimeData(offer);
    PressKey(key, mods);
}

// Puts text on the clipboard as another program does (plain and HTML) and pastes
// it with Ctrl+V into the focused widget.
inline void PasteKeys(const QString& text) {
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml("<p>" + text + "</p>");
    PasteOffer(mime);
}

// Drags data from another program over the widget (a box's viewport) and drops it
// at `at` (its centre by default), offering a copy or a move as a desktop does.
inline void DropInto(QWidget* w, const QMimeData& data, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    QApplication::processEvents();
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

// Opens the list with a click and clicks its item at row, as a user picks from it.
inline void ClickListItem(QComboBox* list, int row) {
    ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString() << " is not in sight";
    ASSERT_TRUE(row >= 0 && row < list->count()) << row;
    // A list with a text box opens by its arrow; a click on the box only edits.
    QPoint opener = list->rect().center();
    if (list->isEditable()) {
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = true;
        opt.subControls = QStyle::SC_All;
        opener = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, list).center();
    }
    QTest::mouseClick(list, Qt::LeftButton, {}, opener);
    QApplication::processEvents();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << list->objectName().toStdString() << " did not open";
    const QModelIndex at = view->model()->index(row, list->modelColumn(), view->rootIndex());
    view->scrollTo(at);
    const QPoint centre = view->visualRect(at).center();
    // The list takes the item at the release after the pointer moved in it (a
    // release where the opening click was is taken for that click's own): over
    // the list's far corner, then onto the item, which marks it.
    const QRect inside = view->viewport()->rect();
    const QPoint far = (centre - inside.topLeft()).manhattanLength() > (inside.bottomRight() - centre).manhattanLength()
                           ? inside.topLeft() + QPoint(2, 2)
                           : inside.bottomRight() - QPoint(2, 2);
    QTest::mouseMove(view->viewport(), far);
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
    ASSERT_FALSE(view->isVisible()) << list->objectName().toStdString() << " stayed open";
    ASSERT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
}

// Opens the menu by a click on its title in the menu bar and clicks its item with
// the caption (mnemonic included), as a user picks a command.
inline void ClickMenuItem(QMenuBar* bar, QMenu* menu, const QString& caption) {
    ASSERT_TRUE(bar->isVisible()) << "no menu bar in sight";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible()) << menu->title().toStdString() << " did not open";
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == caption) item = a;
    ASSERT_NE(item, nullptr) << caption.toStdString();
    ASSERT_TRUE(item->isEnabled()) << caption.toStdString() << " is disabled";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    ASSERT_FALSE(menu->isVisible()) << menu->title().toStdString() << " stayed open";
}

// Moves the scroll bar to value by clicks on its arrows, one step a click.
inline void ClickScrollBarTo(QScrollBar* bar, int value) {
    ASSERT_TRUE(bar->isVisible()) << bar->objectName().toStdString() << " is not in sight";
    ASSERT_TRUE(value >= bar->minimum() && value <= bar->maximum()) << value;
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    for (int guard = 0; bar->value() != value && guard < 1000; ++guard) {
        const auto arrow = bar->value() < value ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
        const QRect at = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, arrow, bar);
        ASSERT_TRUE(at.isValid()) << "no arrow";
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, at.center());
        QApplication::processEvents();
        ASSERT_NE(bar->value(), before) << "the arrow did not move the bar";
    }
    ASSERT_EQ(bar->value(), value);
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

// Clicks into the box and types text over all it holds.
inline void TypeOver(QWidget* box, const QString& text) {
    ClickInto(box);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(text);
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
