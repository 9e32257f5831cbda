#pragma once
// The inputs of the main window's status line and caption, and the request to
// show them again. Whoever changes an input calls UpdateStatusLine, which asks the
// installed shell (core/hooks/Shell.h) to rebuild the line.
#include <QString>

extern QString gCurLangRec;  // the name of the current language folder
extern QString gStatusFile;  // the name of the open vocabulary file
// The chosen chapters and their count (chapText, shownCount) belong to the selection.
extern QString gStatusTrain;  // the name of the running training type
extern bool gStatusTut;       // the running lesson is a Tutorium lesson

// Rebuilds the status line and the caption of the main window; nothing while the
// main window does not exist.
void UpdateStatusLine();
