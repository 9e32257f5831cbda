#pragma once
// Helpers through which the windows set and test their standard controls without
// repeating range checks and failure traps, the mouse pointer and the choice of a
// value by the user level.
#include <QString>
#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTextEdit;
class QWidget;
class DriveList;
struct OptTable;
class FolderList;

// Check box: ticked for true; a greyed (partly ticked) box counts as ticked.
void SetCheckBox(QCheckBox* box, bool flag);
bool IsChecked(const QCheckBox* box);
// Option button: set or cleared (also in a group that allows only one).
void SetOptionButton(QRadioButton* button, bool flag);
bool IsOptionOn(const QRadioButton* button);

// Selects the index limited to -1 .. item count - 1 (-1 selects nothing).
void SetComboIndex(QComboBox* box, int32_t index);
void SetListIndex(QListWidget* list, int32_t index);
// Sets the value limited to the bar's minimum and maximum.
void SetScrollValue(QScrollBar* bar, int16_t value);
// Selects the tab when 0 <= number < number of tabs; else nothing.
void SetTabIfValid(QTabWidget* tab, int16_t number);
// Selects the whole text of a text box.
void SelectAllText(QLineEdit* box);
void SelectAllText(QPlainTextEdit* box);
void SelectAllText(QTextEdit* box);
// True when the button is both visible (as set on it) and enabled.
bool IsButtonActive(const QAbstractButton* button);
// Gives the control the focus when it is visible and enabled; failures are ignored.
void SetFocusSafe(QWidget* control);
// Closes the window (a child window with its sub-window); failures are ignored.
void UnloadFormSafe(QWidget* form);
// Selects the volume of the path unless the path begins with "0" (a path on the
// installation medium); failures are ignored.
void SetDriveOfPath(DriveList* drives, const QString& path);
// Shows that folder; failures are ignored.
void SetDirPath(FolderList* folders, const QString& path);

// Fills the combo box from a "#"-separated list (empty items skipped); the list is
// used up. An index of -1 or more is then selected.
void FillComboList(QComboBox* box, QString& list, int32_t index);
// True when both the names (exactly) and the indexes are equal.
bool IsSameCtl(const QString& name1, const QString& name2, int16_t index1, int16_t index2);
// The name of the main window's active child window; "" when none or on failure.
QString GetActiveFormName();

// Move the current item of the list one place up or down (its text and selection
// state; other data of the item stays behind). Without a current item a message
// asks the user to mark one; at the end of the list the error signal sounds.
void ListMoveUp(QListWidget* list);
void ListMoveDown(QListWidget* list);

// The mouse pointer of the whole program: the arrow or the hourglass.
void SetMouseNormal();
void SetMouseBusy();

// Shows the hourglass while it lives and then restores the pointer that was shown
// before (nesting works); does nothing in a program without a screen.
class MouseBusyScope {
public:
    MouseBusyScope();
    ~MouseBusyScope();
    MouseBusyScope(const MouseBusyScope&) = delete;
    MouseBusyScope& operator=(const MouseBusyScope&) = delete;

private:
    bool on_;
};

// The second value for user level 2 (normal), the third for level 3 (expert), the
// first for any other level (beginner).
int16_t IntByUserLevel(const OptTable& userOpts, int16_t beginner, int16_t normal, int16_t expert);
