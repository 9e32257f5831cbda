// The end of the program and the change of user run their steps in order; closing
// the main window during a training goes to the training window's cancel.
#include "MainWindowFixture.h"
#include "core/settings/Session.h"
#include "support/TestSession.h"
#include "training/services/Lesson.h"

namespace {
class ExitTest : public MainWindowTest {
protected:
    TestSession session_;
    // The steps of the sequences, without the other observations.
    QStringList Sequence() const {
        static const QStringList steps = {"SavePropCount", "CloseVocFile",      "SaveUser",
                                          "PlayMusic -3",  "CloseMediaDevices", "DeleteTempFiles",
                                          "End",           "mnuClose_Click",    "SetMenuStep 0"};
        QStringList out;
        for (const QString& s : spy)
            if (steps.contains(s)) out << s;
        return out;
    }
    // What a close by the user runs (a close from the window system).
    void UserClosesTheWindow() { Frame().MDIForm_QueryUnload(); }
};
}  // namespace

TEST_F(ExitTest, ExitSavesASignedInUserAndEnds) {
    mdiFrame& f = Frame();
    f.mnuExit_Click();
    EXPECT_EQ(Sequence(), (QStringList{"CloseVocFile", "PlayMusic -3", "CloseMediaDevices", "DeleteTempFiles", "End"}));
    EXPECT_TRUE(ended);

    spy.clear();
    ended = false;
    session_.User().ShortName = "anna";
    f.mnuExit_Click();
    EXPECT_EQ(Sequence(),
              (QStringList{"CloseVocFile", "SaveUser", "PlayMusic -3", "CloseMediaDevices", "DeleteTempFiles", "End"}));
    EXPECT_GT(CurrentSession().User.LastUseAt, 40000.0);
    EXPECT_TRUE(ended);
}

TEST_F(ExitTest, ChangeOfUserSavesAndReturnsToTheSignIn) {
    mdiFrame& f = Frame();
    session_.User().ShortName = "anna";
    mainState_.MenuStep = 2;
    f.mnuChangeUser_Click();
    EXPECT_EQ(Sequence(),
              (QStringList{"mnuClose_Click", "SaveUser", "DeleteTempFiles", "PlayMusic -3", "SetMenuStep 0"}));
    EXPECT_TRUE(CurrentSession().User.ShortName.isEmpty());
    EXPECT_EQ(CurrentMainState().MenuStep, 0);
    EXPECT_FALSE(ended);
}

TEST_F(ExitTest, ClosingTheWindowRoutesToTheTrainingWindowsCancel) {
    struct Case {
        QString window;
        int trainingType;
        QStringList controls;
        QString cancelled;                   // "" : the program ends
        QString member = "mnuCancel_Click";  // what the close calls in that window
    };
    const Case cases[] = {
        {"frmAbfrage", 3, {}, "frmAbfrage"},
        {"frmConnect", 1, {}, "frmConnect"},
        {"frmMemory", 7, {}, "frmMemory"},
        {"frmCrossword", 9, {}, "frmCrossword"},
        {"frmCrossword", 9, {"f3dCreate"}, ""},
        {"frmBreak", 7, {}, "frmMemory"},
        {"frmBreak", 5, {}, "frmAbfrage"},
        {"frmBreak", 0, {}, ""},
        // The editor is left as its OK leaves it; an editor still shown afterwards
        // (its entry could not be written) keeps the program open with the typed text.
        {"frmDBEdit", 0, {}, "frmDBEdit", "cmdOK_Click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.window + " " + QString::number(c.trainingType)).toStdString());
        CurrentLesson().Opts().SetInt(Opt_TrainingType, int16_t(c.trainingType));
        // The training window of the lesson exists behind a break.
        RecordingForm* training = nullptr;
        if (c.window == "frmBreak" && !c.cancelled.isEmpty()) {
            training = Register(c.cancelled);
            Activate(training);
        }
        RecordingForm* form = Register(c.window);
        for (const QString& control : c.controls) form->AddControl(control, true);
        Activate(form);
        calls.clear();
        ended = false;
        mainState_.Closing = false;
        UserClosesTheWindow();
        EXPECT_EQ(CurrentMainState().Closing, c.window != "frmDBEdit");
        EXPECT_TRUE(mdiFrame::Exists());
        if (c.cancelled.isEmpty()) {
            EXPECT_TRUE(ended);
            EXPECT_TRUE(calls.isEmpty());
        } else {
            EXPECT_FALSE(ended);
            EXPECT_EQ(calls, QStringList{c.cancelled + "." + c.member});
        }
        Frame().HideTracked(form);
        if (training) Frame().HideTracked(training);
    }
}

TEST_F(ExitTest, AClosingAskedForByTheProgramEnds) {
    RecordingForm* query = Register("frmAbfrage");
    Activate(query);
    Frame().close();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(calls.isEmpty());
}
