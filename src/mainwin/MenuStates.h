#pragma once
// Which menu entries and tool images of the main window are visible and enabled,
// from the step of the step machine, the active child window and the open file;
// and UpdateMdiMenus, which writes that state into the main window. The state is
// computed afresh on every call; nothing is kept.
#include <QHash>
#include <QString>

class QAction;
struct OpenVocFile;

// What the menu state depends on.
struct MenuStateInput {
    int step = 0;             // the main window's MenuStep, 0 to 5
    QString active;           // name of the active child window, "" for none
    bool fileOpen = false;    // the open-file record names a file
    bool tutRunning = false;  // a Tutorium runs for the open file
    bool unitSaved = false;   // the user's Training folder holds a saved lesson of the file
    bool dictAvailable = false;
};

// The state of one entry: -1 keeps what it has, 0 off, 1 on.
struct EntryState {
    int visible = -1;
    int enabled = -1;
    bool operator==(const EntryState&) const = default;
};

// The state of every entry the menu update touches, by the entry's name (menus,
// entries and the tool images imgInfo, imgDict, imgEdit). Entries not in the
// result keep their state.
QHash<QString, EntryState> MenuStates(const MenuStateInput& in);

// True when the active child window leaves the menus usable.
bool IsMenuWindow(const QString& active);

// Captions of the entries that name the open file ("" name: none open).
QString FontPrefCaption(const QString& fileName);
QString FileInfoCaption(const QString& fileName);
QString TutUnitCaption(const QString& fileName, bool tutRunning);

// True when the user's Training folder holds a saved lesson of the file of that
// identity (named as lesson/SavedUnits.h says).
bool UnitSavedFor(const QString& trainingPath, const QString& fileId);

// Writes the state and the captions into the main window (entries found by their
// object names) and returns the states written; nothing while the main window
// does not exist.
QHash<QString, EntryState> UpdateMdiMenus();
// The information entries of a window's menu for the open file: captions with the
// file's name, the abbreviations entry enabled when the file has a list, the
// separator shown with them or with the music entry.
void SetInfoMenus(const OpenVocFile& file, QAction* separator, QAction* infoItem, QAction* abbrevItem,
                  QAction* musicItem);
