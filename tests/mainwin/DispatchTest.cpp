// The command dispatch: a click on a command image calls the member of the active
// window that the table names (with the conditions on visible frames); Enter and
// Escape become clicks on the visible command images.
#include "MainWindowFixture.h"

#include "core/text/ErrorTexts.h"
#include "mainwin/DispatchTable.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"

namespace {
class DispatchTest : public MainWindowTest {};
}  // namespace

TEST_F(DispatchTest, ClicksCallTheActiveWindowsMembers) {
    struct Case {
        QString window;
        int image;
        QStringList visibleControls;
        QStringList expected;
    };
    const Case cases[] = {
        {"frmAbfrage", 10, {}, {"frmAbfrage.mnuCancel_Click"}},
        {"frmAbfrage", 4, {}, {"frmAbfrage.SolveChar(False)"}},
        {"frmAbfrage", 5, {}, {"frmAbfrage.SolveChar(True)"}},
        {"frmAbfrage", 8, {}, {"frmAbfrage.SwitchInputOn"}},
        {"frmFilter", 10, {}, {"frmFilter.cmdCancel_Click"}},
        {"frmFilter", 9, {}, {}},  // Pause has no row for the selection window
        {"frmCrossword", 1, {"f3dCreate"}, {"frmCrossword.cmdCalcIt_Click"}},
        {"frmCrossword", 1, {"f3dCreate", "f3dCalculating"}, {"frmCrossword.cmdStart_Click"}},
        {"frmCrossword", 1, {"f3dCrossword"}, {}},
        {"frmCrossword", 6, {"f3dCrossword"}, {"frmCrossword.cmdPrint2_Click"}},
        {"frmCrossword", 6, {"f3dSearchPuzzle"}, {"frmCrossword.cmdPrint_Click"}},
        {"frmCrossword", 5, {"f3dSearchPuzzle", "cmdAutoFind"}, {"frmCrossword.cmdAutoFind_Click"}},
        {"frmCrossword", 4, {}, {}},
        {"frmMemory", 2, {}, {}},
        {"frmMemory", 2, {"f3dChooseWmfs"}, {"frmMemory.cmdWmfOK_Click"}},
        {"frmMemory", 10, {"f3dChooseWmfs"}, {"frmMemory.cmdWmfCancel_Click"}},
        {"frmMemory", 10, {}, {"frmMemory.mnuCancel_Click"}},
        {"frmUnit", 1, {}, {"frmUnit.cmdStart_Click"}},
        {"frmPrgInfo", 1, {}, {"frmPrgInfo.cmdThanks_Click"}},
        {"frmNewUser", 10, {}, {"frmNewUser.cmdBack_Click"}},
    };
    mdiFrame& f = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.window + " " + QString::number(c.image)).toStdString());
        RecordingForm* form = Register(c.window);
        for (const QString& control :
             {QStringLiteral("f3dCreate"), QStringLiteral("f3dCalculating"), QStringLiteral("f3dCrossword"),
              QStringLiteral("f3dSearchPuzzle"), QStringLiteral("cmdAutoFind"), QStringLiteral("f3dChooseWmfs")})
            form->AddControl(control, c.visibleControls.contains(control));
        Activate(form);
        calls.clear();
        f.imgGen_Click(c.image);
        EXPECT_EQ(calls, c.expected);
        f.HideTracked(form);
    }
}

// A command that fails is reported with its error and where it happened; the
// click ends there and the next command runs as before.
TEST_F(DispatchTest, AFailedCommandIsReportedAndTheNextOneRuns) {
    mdiFrame& f = Frame();
    RecordingForm* form = Register("frmAbfrage");
    Activate(form);
    form->failWith = errSubscriptOutOfRange;
    DialogSeam::QueueButton(vbOK);
    f.imgGen_Click(10);
    EXPECT_EQ(calls, QStringList{"frmAbfrage.mnuCancel_Click"});
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("mdiFrame.imgGen_Click")))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(ErrorDescription(errSubscriptOutOfRange)));
    form->failWith = 0;
    calls.clear();
    f.imgGen_Click(4);
    EXPECT_EQ(calls, QStringList{"frmAbfrage.SolveChar(False)"});
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
}

TEST_F(DispatchTest, WordSearchTippsWithoutAChosenWordAsksForOne) {
    mdiFrame& f = Frame();
    RecordingForm* form = Register("frmCrossword");
    form->AddControl("f3dSearchPuzzle", true);
    form->AddControl("cmdAutoFind", false);
    Activate(form);
    DialogSeam::QueueButton(vbOK);
    f.imgGen_Click(5);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QString::fromUtf8("Bitte klicken Sie zuerst einen Eintrag in der Liste der gesuchten Wörter an!"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DispatchTest, BackOnTheTitleGoesFromStepTwoToOneOnly) {
    mdiFrame& f = Frame();
    file_.File.LangFolder = "Latein";
    f.SetMenuStep(false, 2);
    EXPECT_EQ(f.LastGenVis, "B");
    f.imgGen_Click(10);
    EXPECT_EQ(CurrentMainState().MenuStep, 1);
    f.imgGen_Click(10);
    EXPECT_EQ(CurrentMainState().MenuStep, 1);
    EXPECT_TRUE(FindDispatchRow(" Back"));
    EXPECT_FALSE(FindDispatchRow("Filter Pause"));
    EXPECT_EQ(DispatchKey("frmAbfrage", 9), "Abfrage Pause");
    EXPECT_EQ(DispatchKey("", 10), " Back");
}

TEST_F(DispatchTest, EnterAndEscapeFollowTheVisibleImages) {
    struct Case {
        QString code;
        int key;
        bool onlyEsc;
        QString expectedCall;  // "" : nothing called
        int keyAfter;
    };
    const Case cases[] = {
        {"NB3", 13, false, "frmUnit.cmdStart_Click", 0},
        {"PB", 13, false, "frmUnit.cmdPrint_Click", 0},
        {"NB3", 13, true, "", 13},
        {"NB3", 27, false, "frmUnit.cmdBack_Click", 0},
        {"N", 27, false, "", 27},
        {"Z", 13, false, "", 13},
        {"NB3", 65, false, "", 65},
    };
    mdiFrame& f = Frame();
    RecordingForm* unit = Register("frmUnit");
    Activate(unit);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.code + " " + QString::number(c.key)).toStdString());
        f.ShowCmdGen(c.code);
        calls.clear();
        int key = c.key;
        f.GenKey(key, c.onlyEsc);
        // "Unit Print" has no row: the click on Print is made but calls nothing.
        const QStringList expected = c.expectedCall.isEmpty() || c.expectedCall.endsWith("cmdPrint_Click")
                                         ? QStringList{}
                                         : QStringList{c.expectedCall};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(key, c.keyAfter);
    }
}
