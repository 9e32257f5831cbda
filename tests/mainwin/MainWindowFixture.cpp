#include "MainWindowFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "dict/frmDict.h"
#include "media/frmMedShow.h"
#include "support/ProgramOptions.h"
#include "vocdb/VocCount.h"
#include "training/services/Lesson.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

void RecordingForm::CloseForm() {
    Note("CloseForm");
    mdiFrame::Default().HideTracked(this);
}

void MainWindowTest::SetUp() {
    prg = std::make_unique<TempProgramFolder>();
    prg->LinkRecordings();  // the road runs lessons on the sample files
    // Two language folders, so that step 1 shows the folder list instead of passing
    // over to step 2.
    QDir().mkpath(Program().Paths.Voc + "Latein");
    QDir().mkpath(Program().Paths.Voc + "Griechisch");
    ClearProgramOptions();
    CurrentSession().Opts.SetInt(Opt_UserLevel, 2);
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    CurrentSession().User = gUserTemplate;
    CurrentMainState().MenuStep = 0;
    CurrentMainState().NavRequest.clear();
    CurrentMainState().Closing = false;
    CurrentVocFile().File = OpenFileRec{};
    gMainSpy = [this](const QString& step) { spy << step; };
    gEndProgram = [this] { ended = true; };
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    // The sign-in is modal; tests that need it show it themselves.
    UnregisterForm("frmAskUser");
    hadHolder_ = frmTest::Exists();
    hadMedShow_ = frmMedShow::Exists();
    hadDict_ = frmDict::Exists();
    blankNew_ = CurrentVocFile().BlankNew;
    openForms_ = gOpenForms;
}

void MainWindowTest::TearDown() {
    gMainSpy = nullptr;
    for (const QString& name : registered) UnregisterForm(name);
    UnregisterForm("frmAskUser");
    if (mdiFrame::Exists()) delete &mdiFrame::Default();
    if (frmTitle::Exists()) delete &frmTitle::Default();
    // The media window and the dictionary stand beside the main window, not
    // inside it, and the hidden holder window is made on first use: each goes with
    // the test that made it, so that the next test starts as the program does.
    if (!hadMedShow_ && frmMedShow::Exists()) delete &frmMedShow::Default();
    if (!hadDict_ && frmDict::Exists()) delete &frmDict::Default();
    if (!hadHolder_ && frmTest::Exists()) delete &frmTest::Default();
    // An editor left with its blank new entry would keep it out of later counts.
    CurrentVocFile().BlankNew = blankNew_;
    // The windows went with the main window, not hidden by the program: their names
    // would stay on the trail of open windows, and the next test's main window
    // would close a new window of the same name as one still open.
    gOpenForms = openForms_;
    CurrentMainState().NavRequest.clear();
    CurrentMainState().MenuStep = 0;
    CurrentVocFile().File = OpenFileRec{};
    prg.reset();
}

RecordingForm* MainWindowTest::Register(const QString& name) {
    auto* form = new RecordingForm(name, &calls);
    RegisterForm(name, [form] { return form; });
    registered << name;
    FormByName(name);  // created, as the program creates a window on first use
    return form;
}

void MainWindowTest::Activate(QWidget* form) {
    mdiFrame& f = Frame();
    QMdiSubWindow* sub = f.ChildOf(form);
    form->show();
    sub->show();
    f.mdiClient()->setActiveSubWindow(sub);
}

mdiFrame& MainWindowTest::Frame() {
    mdiFrame& f = mdiFrame::Default();
    if (!f.isVisible()) f.show();
    return f;
}
