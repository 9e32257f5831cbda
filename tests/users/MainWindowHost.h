#pragma once
// The main window around the sign-in and the new-user window, as in the program:
// created and shown, its steps recorded, the end of the program only recorded.
// The short information that the main window offers when a window shows is a
// modal window of its own (no message box, so the dialog seam does not answer
// it): it is closed as soon as it shows, or a test would wait for ever.
// Made after the temporary program folder and the option store; its end deletes
// the main window with its child windows and leaves no window on the trail.
#include "core/hooks/MainGlobals.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedNotFound.h"
#include "users/frmAskUser.h"
#include "users/frmNewUser.h"
#include "training/services/Lesson.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

class MainWindowHost {
public:
    MainWindowHost() {
        CurrentMainState().MenuStep = 0;
        CurrentMainState().NavRequest.clear();
        endProgram_ = gEndProgram;
        gMainSpy = [this](const QString& step) { spy << step; };
        gEndProgram = [this] { ended = true; };
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        // A timer of its own: a timer does not fire again while its own handler
        // runs, and a test's steps may run inside another timer's handler.
        QObject::connect(&hintCloser_, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser_.start(5);
        mdiFrame::Default().show();
    }
    ~MainWindowHost() {
        hintCloser_.stop();
        gMainSpy = nullptr;
        gEndProgram = endProgram_;
        if (mdiFrame::Exists()) delete &mdiFrame::Default();  // with its child windows
        for (const char* name : {"frmTitle", "frmAskUser", "frmNewUser", "frmMedShow", "frmMedNotFound"})
            UnregisterForm(name);
        if (frmAskUser::Exists()) delete &frmAskUser::Default();
        if (frmNewUser::Exists()) delete &frmNewUser::Default();
        if (frmTitle::Exists()) delete &frmTitle::Default();
        if (frmMedNotFound::Exists()) delete &frmMedNotFound::Default();
        gOpenForms.clear();
        CurrentMainState().NavRequest.clear();
        CurrentMainState().Closing = false;  // a program end begun in the test is over with it
        CurrentMainState().MenuStep = 0;
    }
    MainWindowHost(const MainWindowHost&) = delete;
    MainWindowHost& operator=(const MainWindowHost&) = delete;

    QStringList spy;  // the main window's steps
    bool ended = false;

private:
    QTimer hintCloser_;
    std::function<void()> endProgram_;
};
