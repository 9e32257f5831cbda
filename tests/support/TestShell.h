#pragma once
// A stand-in for the main window's shell (core/hooks/Shell.h) for one test: made,
// it is installed in place of the shell found; gone, it puts that one back. It
// notes every call, one line each ("RefreshStatusLine", "SetMenuStep 1", ...),
// stands for the main window with `window` (nullptr: none has been made) and
// otherwise does nothing; a test derives from it to answer a call its own way.
#include "core/hooks/Shell.h"
#include "core/hooks/TrainPanel.h"

#include <QStringList>

class TestShell : public Shell {
public:
    TestShell() : before_(InstallShell(this)) {}
    ~TestShell() override { InstallShell(before_); }
    TestShell(const TestShell&) = delete;
    TestShell& operator=(const TestShell&) = delete;

    QMainWindow* window = nullptr;
    QStringList calls;

    QMainWindow* ExistingWindow() override { return window; }
    QMainWindow* MadeWindow() override { return window; }
    QMdiArea* ClientArea() override { return nullptr; }
    void ShowSidePanels() override { Note("ShowSidePanels"); }

    void ShowWithCmdGen(QWidget*, const QString& name) override { Note("ShowWithCmdGen " + name); }
    void HideTracked(QWidget*) override { Note("HideTracked"); }
    void ShowMenu(int16_t minStep, int16_t maxStep) override { Note("ShowMenu", minStep, maxStep); }

    void ShowCmdGen(const QString& genVis) override { Note("ShowCmdGen " + genVis); }
    void GenKey(int& key, bool onlyEsc) override { Note("GenKey", key, onlyEsc); }
    void ShowBookmark(int32_t vocNr) override { Note("ShowBookmark", vocNr); }
    void ShowCorrectButton(int32_t vocNr) override { Note("ShowCorrectButton", vocNr); }

    void SetMenuStep(bool doEventsFirst, int step) override { Note("SetMenuStep", step, doEventsFirst); }
    void RunCommand(const QString& name, int arg) override { Note("RunCommand " + name, arg); }
    QAction* MenuItem(const QString&) override { return nullptr; }

    void RefreshStatusLine() override { Note("RefreshStatusLine"); }
    void RefreshLoadLastMenu() override { Note("RefreshLoadLastMenu"); }
    bool AskConvertAtStart(const UserRec&, const OptTable&) override {
        Note("AskConvertAtStart");
        return false;
    }

    QString TrainName(int type) override { return BuiltInTrainName(type); }
    void SetShpTrain(int type) override { Note("SetShpTrain", type); }
    void SetTrainTag(int type, const QString& tag) override { Note(QStringLiteral("SetTrainTag %1 ").arg(type) + tag); }
    void TrainMove(bool onTrainMain, int type) override { Note("TrainMove", type, onTrainMain); }

private:
    // The call's name and its numbers, blank-separated.
    template <typename... Numbers>
    void Note(const QString& name, Numbers... numbers) {
        QString line = name;
        ((line += QLatin1Char(' ') + QString::number(int(numbers))), ...);
        calls << line;
    }

    Shell* const before_;
};
