#pragma once
// The main window's state that the windows of the other subsystems share, one
// object for the whole run as the session is: the step machine's step and
// requests, the close flag and the inputs of the status line and caption. The
// main window and the windows below read and write it through
// CurrentMainState(); whoever changes a status line input calls UpdateStatusLine
// (core/hooks/StatusLine.h).
#include <QString>
#include <cstdint>

struct MainState {
    // The step of the main window: 0 sign-in, 1 language folders, 2 files, 3 selection,
    // 4 lesson settings, 5 training.
    int16_t MenuStep = 0;
    // The pending navigation request: "" none, "1", "3 n", "3-n", "4 t", "CorrectEntry".
    QString NavRequest;
    // The lesson file saved by a training window that ended for a correction, and its
    // Tutorium flag.
    QString CorrectUnitPath;
    bool CorrectUnitIsTut = false;
    // True while a close of the main window waits for a training window to end.
    bool Closing = false;
    // The inputs of the status line and caption.
    QString CurLangRec;      // the name of the current language folder
    QString StatusFile;      // the name of the open vocabulary file
    QString StatusTrain;     // the name of the running training type
    bool StatusTut = false;  // the running lesson is a Tutorium lesson
    // The chosen chapters and their count (chapText, shownCount) belong to the selection.
};

// The main window's state of this run.
MainState& CurrentMainState();
