#include "core/window/ControlHelpers.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/FsPath.h"
#include "platform/SignalSound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

namespace {

constexpr int32_t kOptUserLevel = 82001;  // 1 beginner, 2 normal, 3 expert

// The value raised to the minimum first, then lowered to the maximum.
int32_t ClampIndex(int32_t value, int32_t minimum, int32_t maximum) {
    return std::min(std::max(value, minimum), maximum);
}

// Moves the text and selection state of one list item to another place; that place
// becomes the current item.
void MoveListItem(QListWidget* list, int from, int to) {
    QListWidgetItem* item = list->item(from);
    const QString text = item->text();
    const bool selected = item->isSelected();
    delete list->takeItem(from);
    list->insertItem(to, text);
    list->setCurrentRow(to);
    list->item(to)->setSelected(selected);
}

bool ShownAndEnabled(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

}  // namespace

void SetCheckBox(QCheckBox* box, bool flag) { box->setCheckState(flag ? Qt::Checked : Qt::Unchecked); }

bool IsChecked(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }

void SetOptionButton(QRadioButton* button, bool flag) {
    if (flag || !button->isChecked()) {
        button->setChecked(flag);
        return;
    }
    // Qt keeps the checked button of an exclusive group checked; lift that for the change.
    if (QButtonGroup* group = button->group(); group && group->exclusive()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
    } else if (button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    } else {
        button->setChecked(false);
    }
}

bool IsOptionOn(const QRadioButton* button) { return button->isChecked(); }

void SetComboIndex(QComboBox* box, int32_t index) { box->setCurrentIndex(ClampIndex(index, -1, box->count() - 1)); }

void SetListIndex(QListWidget* list, int32_t index) {
    const int row = ClampIndex(index, -1, list->count() - 1);
    list->setCurrentRow(row);
    if (row < 0 && list->selectionMode() == QAbstractItemView::SingleSelection) list->clearSelection();
}

void SetScrollValue(QScrollBar* bar, int16_t value) {
    bar->setValue(std::min(std::max(int(value), bar->minimum()), bar->maximum()));
}

void SetTabIfValid(QTabWidget* tab, int16_t number) {
    if (number >= 0 && number < tab->count()) tab->setCurrentIndex(number);
}

void SelectAllText(QLineEdit* box) { box->selectAll(); }
void SelectAllText(QPlainTextEdit* box) { box->selectAll(); }
void SelectAllText(QTextEdit* box) { box->selectAll(); }

bool IsButtonActive(const QAbstractButton* button) { return ShownAndEnabled(button); }

void SetFocusSafe(QWidget* control) {
    try {
        if (control && ShownAndEnabled(control)) control->setFocus();
    } catch (...) {
        // A control that cannot take the focus leaves it where it is.
    }
}

void UnloadFormSafe(QWidget* form) {
    try {
        if (!form) return;
        auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        if (sub && sub->widget() == form) sub->close();
        else form->close();
    } catch (...) {
        // A window that cannot be closed stays open with what it holds.
    }
}

void SetDriveOfPath(DriveList* drives, const QString& path) {
    if (path.startsWith('0')) return;
    try {
        drives->SetDrive(ToFsPath(path));
    } catch (...) {
        // A drive that cannot be shown leaves the list on its former drive.
    }
}

void SetDirPath(FolderList* folders, const QString& path) {
    try {
        // A stored folder keeps its "\" and its author's case; the list shows the
        // folder the file system has.
        folders->SetPath(ToFsPath(path));
    } catch (...) {
        // A folder that cannot be shown leaves the list on its former folder.
    }
}

void FillComboList(QComboBox* box, QString& list, int32_t index) {
    if (!list.endsWith('#')) list += '#';
    {
        // Filling selects nothing and tells nobody, as a list box fills.
        const QSignalBlocker block(box);
        box->clear();
        while (!list.isEmpty()) {
            const QString item = PopItem(list, QStringLiteral("#"));
            if (!item.isEmpty()) box->addItem(item);
        }
        box->setCurrentIndex(-1);
    }
    if (index >= -1) SetComboIndex(box, index);
}

bool IsSameCtl(const QString& name1, const QString& name2, int16_t index1, int16_t index2) {
    return name1 == name2 && index1 == index2;
}

QString GetActiveFormName() {
    if (!MainWindow()) return QString();
    const QMdiArea* client = MainClientArea();
    const QMdiSubWindow* sub = client ? client->activeSubWindow() : nullptr;
    if (!sub || !sub->widget() || sub->isHidden()) return QString();
    return sub->widget()->objectName();
}

void ListMoveUp(QListWidget* list) {
    const int row = list->currentRow();
    if (row < 0) {
        MsgBox(LocText(QStringLiteral("Bitte markieren Sie zuerst einen Eintrag in der Liste!§xm1432§")), vbOKOnly);
        return;
    }
    if (row == 0) {
        Sound(1);
        return;
    }
    MoveListItem(list, row, row - 1);
}

void ListMoveDown(QListWidget* list) {
    const int row = list->currentRow();
    if (row < 0) {
        MsgBox(LocText(QStringLiteral("Bitte markieren Sie zuerst einen Eintrag in der Liste!§xm1433§")), vbOKOnly);
        return;
    }
    if (row >= list->count() - 1) {
        Sound(1);
        return;
    }
    MoveListItem(list, row, row + 1);
}

void SetMouseNormal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void SetMouseBusy() {
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(Qt::WaitCursor);
    else QApplication::setOverrideCursor(Qt::WaitCursor);
}

MouseBusyScope::MouseBusyScope() : on_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (on_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

MouseBusyScope::~MouseBusyScope() {
    if (on_) QGuiApplication::restoreOverrideCursor();
}

int16_t IntByUserLevel(const OptTable& userOpts, int16_t beginner, int16_t normal, int16_t expert) {
    switch (userOpts.Int(kOptUserLevel)) {
        case 2: return normal;
        case 3: return expert;
        default: return beginner;
    }
}
