#pragma once
// The main window's shell: how the layers below reach the main window
// (core/hooks/Shell.h). Each call goes to the window when it has been made and
// does nothing before, as the lower windows did with it themselves; MadeWindow
// makes it on first use, the training-type panel is the window's (without the
// window a name is the built-in one), and the question at the start shows
// through the window's child windows.
// InstallMainWindowHooks (mainwin/MainWindowHooks.h) installs it at the start.
#include "core/hooks/Shell.h"

class MainShell final : public Shell {
public:
    QMainWindow* ExistingWindow() override;
    QMainWindow* MadeWindow() override;
    QMdiArea* ClientArea() override;
    void ShowSidePanels() override;

    void ShowWithCmdGen(QWidget* form, const QString& name) override;
    void HideTracked(QWidget* form) override;
    void ShowMenu(int16_t minStep, int16_t maxStep) override;

    void ShowCmdGen(const QString& genVis) override;
    void GenKey(int& key, bool onlyEsc) override;
    void ShowBookmark(int32_t vocNr) override;
    void ShowCorrectButton(int32_t vocNr) override;

    void SetMenuStep(bool doEventsFirst, int step) override;
    void RunCommand(const QString& name, int arg) override;
    QAction* MenuItem(const QString& name) override;

    void RefreshStatusLine() override;
    void RefreshLoadLastMenu() override;
    bool AskConvertAtStart(const UserRec& user, const OptTable& userOpts) override;

    QString TrainName(int type) override;
    void SetShpTrain(int type) override;
    void SetTrainTag(int type, const QString& tag) override;
    void TrainMove(bool onTrainMain, int type) override;
};
