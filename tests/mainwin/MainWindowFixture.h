#pragma once
// Shared by the main-window tests: a stand-in child window whose public members
// record their calls (registered under the name of a window of a later subsystem),
// and a fixture with a temporary program folder, the option store, the main
// window's step observer and an end of the program that only records itself.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/window/FormRegistry.h"
#include "mainwin/StartMain.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"
#include "platform/RunTimeError.h"
#include "support/TempProgramFolder.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include <memory>

// Every member the main window calls by name records "window.member".
class RecordingForm : public QWidget {
    Q_OBJECT
public:
    explicit RecordingForm(const QString& name, QStringList* calls) : calls_(calls) { setObjectName(name); }
    // A control of the window whose visibility the dispatch tests.
    QWidget* AddControl(const QString& name, bool visible) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        w->setVisible(visible);
        return w;
    }
    Q_INVOKABLE void mnuCancel_Click() { Note("mnuCancel_Click"); }
    Q_INVOKABLE void SwitchInputOn() { Note("SwitchInputOn"); }
    Q_INVOKABLE void Pause() { Note("Pause"); }
    Q_INVOKABLE void SwitchBoxStat() { Note("SwitchBoxStat"); }
    Q_INVOKABLE void SolveChar(bool whole) { Note(whole ? "SolveChar(True)" : "SolveChar(False)"); }
    Q_INVOKABLE void cmdOK_Click() { Note("cmdOK_Click"); }
    Q_INVOKABLE void cmdCancel_Click() { Note("cmdCancel_Click"); }
    Q_INVOKABLE void cmdBack_Click() { Note("cmdBack_Click"); }
    Q_INVOKABLE void cmdStart_Click() { Note("cmdStart_Click"); }
    Q_INVOKABLE void cmdCalcIt_Click() { Note("cmdCalcIt_Click"); }
    Q_INVOKABLE void cmdSolveChar_Click() { Note("cmdSolveChar_Click"); }
    Q_INVOKABLE void cmdSolveWord_Click() { Note("cmdSolveWord_Click"); }
    Q_INVOKABLE void cmdAutoFind_Click() { Note("cmdAutoFind_Click"); }
    Q_INVOKABLE void cmdSolveAll_Click() { Note("cmdSolveAll_Click"); }
    Q_INVOKABLE void cmdPrint_Click() { Note("cmdPrint_Click"); }
    Q_INVOKABLE void cmdPrint2_Click() { Note("cmdPrint2_Click"); }
    Q_INVOKABLE void cmdWmfOK_Click() { Note("cmdWmfOK_Click"); }
    Q_INVOKABLE void cmdWmfCancel_Click() { Note("cmdWmfCancel_Click"); }
    Q_INVOKABLE void cmdCheat_Click() { Note("cmdCheat_Click"); }
    Q_INVOKABLE void cmdThanks_Click() { Note("cmdThanks_Click"); }
    Q_INVOKABLE void cmdCalendar_Click() { Note("cmdCalendar_Click"); }
    Q_INVOKABLE void SetTrain(int t) { Note(QStringLiteral("SetTrain(%1)").arg(t)); }
    // The selection window's call as the main window hands it.
    Q_INVOKABLE void SetCaller(const QString& caller) { Note("SetCaller(" + caller + ")"); }
    Q_INVOKABLE void CallForLesson() { Note("CallForLesson"); }
    Q_INVOKABLE void CloseForm();

private:
    void Note(const QString& member) {
        calls_->append(objectName() + "." + member);
        if (failWith) RaiseError(failWith, member);
    }
    QStringList* calls_;

public:
    // A run-time error number every member raises after recording its call (0: none).
    int32_t failWith = 0;
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers a recording window under the name and returns it.
    RecordingForm* Register(const QString& name);
    // Shows a registered window as the active child window (without the table).
    void Activate(QWidget* form);
    mdiFrame& Frame();

    std::unique_ptr<TempProgramFolder> prg;
    QStringList spy;    // the main window's steps
    QStringList calls;  // members called on recording windows
    bool ended = false;
    QStringList registered;
    // The program's open file and main window state, which SetUp and TearDown set
    // to a closed file and step 0; tests write them through these.
    OpenVocFile& file_ = CurrentVocFile();
    MainState& mainState_ = CurrentMainState();

private:
    bool hadHolder_ = false;   // the hidden holder window stood before the test
    bool hadMedShow_ = false;  // the media window stood before the test
    bool hadDict_ = false;     // the dictionary window stood before the test
    int32_t blankNew_ = 0;     // the blank new entry before the test
    QString openForms_;        // the trail of open windows before the test
};
