#pragma once
// The main window's status line: the signed-in user, the current language folder,
// the open file with its counts of entries, the running training type and the
// chosen chapters; and the window caption with the language and the file. It keeps
// no state: every call builds the texts afresh from the inputs below, the entry
// count gVocCount and the count in use gSelShownCount.
#include <QString>
#include <cstdint>

class mdiFrame;

// Inputs of the status line; whoever changes one calls UpdateStatusLine.
extern QString gCurLangRec;   // the name of the current language folder
extern QString gStatusFile;   // the name of the open vocabulary file
// The chosen chapters (gSelChapText) and their count (gSelShownCount) belong to the selection.
extern QString gStatusTrain;  // the name of the running training type
extern bool gStatusTut;       // the running lesson is a Tutorium lesson

// The counts shown behind the file name: total entries and entries in use;
// "" when the file has no entries.
QString StatusCountText(int32_t total, int32_t inUse);
// The whole status text.
QString StatusLineText();
// The main window's caption: the program title, the language and the file.
QString MainCaptionText();

// Rebuilds the status line and the caption of the main window; nothing while the
// main window does not exist.
void UpdateStatusLine();

// Puts the status line label lblStatus into the main window's bottom panel
// (called once while the main window is built).
void CreateStatusLine(mdiFrame& frame);
