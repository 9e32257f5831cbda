#pragma once
// The file menu's list of recently used vocabulary files. The entries come from
// the ten recent-files slots of the current user (the signed-in user's RecentFiles, most recent
// first), each "1" (private vocabulary folder) or "0" (public), "$", the language
// folder, "$" and the file name with ".vt2".
// ShowLoadLastMenu, which fills the entries from the slots, is shared with the
// layers below.
#include "core/hooks/RecentMenu.h"

#include <QString>
#include <cstdint>

class mdiFrame;
struct UserRec;

// Put in front of the names of files of the user's private vocabulary folder in
// lists and menus: "*" and a no-break space.
extern const QString gPrivateMark;

// Takes the user's recent-files slot n (1..10) apart. The results are False, ""
// and "" when n is out of range or the slot does not have the form
// flag$language$name.
void GetLoadLastItem(const UserRec& user, int16_t n, bool& isPrivate, QString& language, QString& fileName);

// The caption of menu entry n for a slot, or "" when the entry is to be hidden:
// the access key (1..9, 0 for the tenth), the language, ": " and the file name
// without ".vt2", a private file's name marked.
QString LoadLastCaption(const UserRec& user, int16_t n);

// Fills the recent-files entries from the signed-in user's slots (what the layers' ShowLoadLastMenu
// asks of the main window's shell); nothing without the window.
void RefreshLoadLastMenu();

// Makes the file menu's recent-files entries and their separator, all hidden, at
// the end of the file menu (made first when missing); called once while the main
// window is built.
void CreateLoadLastMenu(mdiFrame& frame);
