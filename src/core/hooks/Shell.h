#pragma once
// The main window as the layers below it reach it, in one interface: its window
// and client area, the showing of child windows, the command bar, the step and
// the menu commands, the status line and recent-files list, the question at the
// start and the panel of training types. The main window's module implements it
// and installs it once at the program's start; tests install a stand-in of their
// own. The free functions of the other headers in this folder (MainWindow(),
// UpdateStatusLine(), MainSetMenuStep(), ...) call the installed shell and do
// nothing while none is installed, so that the code below runs headless.
#include <QString>
#include <cstdint>

class QAction;
class QMainWindow;
class QMdiArea;
class QWidget;
struct OptTable;
struct UserRec;

class Shell {
public:
    virtual ~Shell() = default;

    // The window and its client area (core/hooks/MainWindow.h).
    virtual QMainWindow* ExistingWindow() = 0;  // the main window when made, else nullptr
    virtual QMainWindow* MadeWindow() = 0;      // the main window, made and loaded on first use
    virtual QMdiArea* ClientArea() = 0;         // the client area of the made window
    virtual void ShowSidePanels() = 0;          // side panels as the full-screen switch says

    // The child windows (core/hooks/ChildWindows.h).
    virtual void ShowWithCmdGen(QWidget* form, const QString& name) = 0;
    virtual void HideTracked(QWidget* form) = 0;
    virtual void ShowMenu(int16_t minStep, int16_t maxStep) = 0;

    // The command bar (core/hooks/CommandBar.h).
    virtual void ShowCmdGen(const QString& genVis) = 0;
    virtual void GenKey(int& key, bool onlyEsc) = 0;
    virtual void ShowBookmark(int32_t vocNr) = 0;
    virtual void ShowCorrectButton(int32_t vocNr) = 0;

    // The step and the menu commands (core/hooks/MainGlobals.h, MainCommands.h).
    virtual void SetMenuStep(bool doEventsFirst, int step) = 0;
    virtual void RunCommand(const QString& name, int arg) = 0;
    virtual QAction* MenuItem(const QString& name) = 0;

    // The status line, the recent-files list and the question at the start
    // (core/hooks/StatusLine.h, RecentMenu.h, StartQuestion.h).
    virtual void RefreshStatusLine() = 0;
    virtual void RefreshLoadLastMenu() = 0;
    // True when the question was shown; userOpts are the signed-in user's settings.
    virtual bool AskConvertAtStart(const UserRec& user, const OptTable& userOpts) = 0;

    // The panel of training types (core/hooks/TrainPanel.h).
    virtual QString TrainName(int type) = 0;
    virtual void SetShpTrain(int type) = 0;
    virtual void SetTrainTag(int type, const QString& tag) = 0;
    virtual void TrainMove(bool onTrainMain, int type) = 0;
};

// The installed shell; nullptr while none is.
Shell* InstalledShell();
// Installs shell (nullptr for none) and returns the one installed before, which
// a stand-in puts back when it goes.
Shell* InstallShell(Shell* shell);
