// The end of the program and the change of user: closing the main window routed to
// the active training window's cancel, the exit command and its sequence, the
// change of user back to the sign-in.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UserRec.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/mdiFrame.h"
#include "training/services/Lesson.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/VocDb.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace {
// The current time as a day number (day 0 is 30 December 1899, local time).
double NowDays() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return base.daysTo(now) + now.time().msecsSinceStartOfDay() / 86400000.0;
}
}  // namespace

std::function<void()> gEndProgram = [] {
    std::fflush(nullptr);
    std::exit(0);
};

void mdiFrame::MDIForm_QueryUnload() {
    state_.main.Closing = true;
    QString active = GetActiveFormName();
    MainSpy("QueryUnload " + active);
    if (active == "frmBreak") {
        // The relaxation break closes as the lesson's training window would.
        switch (state_.lesson.Opts().Int(Opt_TrainingType)) {
            case kTrainingView:
            case kTrainingMatch:
            case kTrainingChoice: active = "frmConnect"; break;
            case kTrainingMemo: active = "frmMemory"; break;
            case kTrainingWordSearch:
            case kTrainingCrossword: active = "frmCrossword"; break;
            case kTrainingSuper:
            case kTrainingQuery:
            case kTrainingDictation: active = "frmAbfrage"; break;
            default: active.clear(); break;
        }
        QWidget* training = LoadedForm(active);
        if (active == "frmCrossword" && training && IsControlVisible(training, "f3dCreate")) training = nullptr;
        if (training && CallFormMember(training, "mnuCancel_Click")) return;
        mnuExit_Click();
        return;
    }
    QWidget* form = ActiveForm();
    // An evaluation on show is booked before the program ends, as its OK would.
    if (active == "frmEvaluate") CallFormMember(form, "cmdOK_Click");
    if (active == "frmAbfrage" || active == "frmConnect" || active == "frmMemory" ||
        (active == "frmCrossword" && !IsControlVisible(form, "f3dCreate"))) {
        if (CallFormMember(form, "mnuCancel_Click")) return;
    }
    mnuExit_Click();
}

void mdiFrame::mnuExit_Click() {
    // The editor is left as its OK leaves it, so that the box being typed is stored;
    // an entry the file refused keeps the program open with the text shown.
    if (GetActiveFormName() == "frmDBEdit") {
        QWidget* editor = ActiveForm();
        MainSpy("DBEdit OK");
        CallFormMember(editor, "cmdOK_Click");
        if (editor && editor->isVisible()) {
            state_.main.Closing = false;
            return;
        }
    }
    try {
        if (state_.file.Mode == 2) {
            MainSpy("SavePropCount");
            CountVocs(state_.file);
            SavePropCount(state_.file);
        }
        MainSpy("CloseVocFile");
        CloseVocFile(state_.file, state_.selection);
        if (!state_.session.User.ShortName.isEmpty()) {
            MainSpy("SaveUser");
            state_.session.User.LastUseAt = NowDays();
            SaveUserHook(state_.session);
        }
        MainSpy("PlayMusic -3");
        PlayMusicHook(-3);
        MainSpy("CloseMediaDevices");
        CloseMediaDevicesHook();
        MainSpy("DeleteTempFiles");
        DeleteTempFilesHook(state_.session.User);
    } catch (...) {
        // A failure skips the rest; the program ends all the same.
    }
    MainSpy("End");
    gEndProgram();
}

void mdiFrame::mnuChangeUser_Click() {
    MainSpy("mnuChangeUser_Click");
    mnuClose_Click();
    MainSpy("SaveUser");
    state_.session.User.LastUseAt = NowDays();
    SaveUserHook(state_.session);
    MainSpy("DeleteTempFiles");
    DeleteTempFilesHook(state_.session.User);
    MainSpy("PlayMusic -3");
    PlayMusicHook(-3);
    state_.session.User.ShortName.clear();
    ClearSignInNameHook();
    ResetSignInModes(state_.session);
    SetMenuStep(true, 0);
}

void mdiFrame::CountHelpCall() { state_.session.User.HelpCalls = CapCount(state_.session.User.HelpCalls + 1); }
