#pragma once
// The main window's state that the windows of the other subsystems share, one
// object for the whole run as the session is: for now the inputs of the status
// line and caption. The main window and the windows below read and write it
// through CurrentMainState(); whoever changes an input calls UpdateStatusLine
// (core/hooks/StatusLine.h).
#include <QString>

struct MainState {
    QString CurLangRec;      // the name of the current language folder
    QString StatusFile;      // the name of the open vocabulary file
    QString StatusTrain;     // the name of the running training type
    bool StatusTut = false;  // the running lesson is a Tutorium lesson
    // The chosen chapters and their count (chapText, shownCount) belong to the selection.
};

// The main window's state of this run.
MainState& CurrentMainState();
