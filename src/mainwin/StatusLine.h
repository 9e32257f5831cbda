#pragma once
// The main window's status line: the signed-in user, the current language folder,
// the open file with its counts of entries, the running training type and the
// chosen chapters; and the window caption with the language and the file. It keeps
// no state: every call builds the texts afresh from the inputs below, the entry
// count of the open file and the count in use (the selection's shownCount).
#include "core/hooks/StatusLine.h"

#include <QString>
#include <cstdint>

class mdiFrame;
struct MainState;
struct OpenVocFile;
struct Selection;
struct UserRec;

// The inputs (the main window's MainState: CurLangRec, StatusFile, StatusTrain, StatusTut) and
// the request UpdateStatusLine are shared with the layers below.
// The counts shown behind the file name: total entries and entries in use;
// "" when the file has no entries.
QString StatusCountText(int32_t total, int32_t inUse);
// The whole status text for the signed-in user, the main window's state, the
// open file and the selection; the language is left out when the browser lists a
// single language folder (oneLangFolder), as it is not worth naming then.
QString StatusLineText(const UserRec& user, const MainState& state, const OpenVocFile& file, const Selection& selection,
                       bool oneLangFolder = false);
// The main window's caption: the program title, the language and the file.
QString MainCaptionText(const MainState& state);
// Shows the status line and the caption afresh (what every layer's
// UpdateStatusLine asks of the main window's shell); nothing without the window.
void RefreshStatusLine();

// Puts the status line label lblStatus into the main window's bottom panel
// (called once while the main window is built).
void CreateStatusLine(mdiFrame& frame);
