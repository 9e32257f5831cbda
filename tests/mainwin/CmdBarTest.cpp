// The command bar: the layout for a code, the window table of ShowWithCmdGen and
// what showing a window does to the step, the panels and the bar; the full-screen
// switch and the program level.
#include "MainWindowFixture.h"

#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "mainwin/CmdBarLayout.h"
#include "mainwin/WindowTable.h"
#include "mainwin/MainPlaceWindow.h"
#include "platform/ImageControl.h"
#include "training/services/Lesson.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace {

class CmdBarTest : public MainWindowTest {};

CmdBarInput Bar(const QString& code) {
    CmdBarInput in;
    in.code = code;
    in.w = 480;  // 32 pixels
    in.gap = 30;
    in.infoWidth = in.dictWidth = in.fullScreenWidth = in.bookWidth = 480;
    in.innerWidth = 12000;
    in.rightPanelVisible = true;
    in.rightPanelRest = 180;
    in.levelWidth = {0, 360, 360, 360};
    return in;
}

QList<int> Visible(const CmdBarLayout& out) {
    QList<int> v;
    for (int k = 1; k <= 10; ++k)
        if (out.genVisible[k]) v << k;
    return v;
}

}  // namespace

TEST(CmdBarLayoutTest, CodesShowTheirImagesCentredNextRightmost) {
    struct Case {
        QString code;
        QList<int> images;
        bool fullScreen, levels;
    };
    const Case cases[] = {
        {"BZS MX", {3, 9, 10}, true, false},
        {"NB3", {1, 10}, false, true},
        {"", {}, false, false},
        {"bzs mx", {3, 9, 10}, false, false},  // small letters show images, a small m no switch
        {"O X", {2}, false, false},
        {"BZSIWT MX", {3, 4, 5, 8, 9, 10}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const CmdBarInput in = Bar(c.code);
        const CmdBarLayout out = ComputeCmdBar(in);
        EXPECT_EQ(Visible(out), c.images);
        EXPECT_EQ(out.fullScreenVisible, c.fullScreen);
        EXPECT_EQ(out.levelVisible, c.levels);
        // Images run right to left in the table's order, one image and a gap apart.
        for (int i = 1; i < c.images.size(); ++i)
            EXPECT_EQ(out.genLeft[c.images[i - 1]] - out.genLeft[c.images[i]], in.w + in.gap);
        if (!c.images.isEmpty() && !c.code.contains('X') && !c.code.contains('x')) {
            // Centred: the outer edges lie as far from the middle on both sides.
            const int32_t left = out.genLeft[c.images.last()];
            const int32_t right = out.genLeft[c.images.first()] + in.w;
            EXPECT_NEAR((left + right) / 2.0, in.innerWidth / 2.0, 1.0);
        }
    }
    // The level images end where the browser's coloured area ends.
    const CmdBarLayout out = ComputeCmdBar(Bar("NB3"));
    EXPECT_EQ(out.levelLeft[3], 12000 - 180 - 360 - 30);
    EXPECT_EQ(out.levelLeft[1], 12000 - 180 - 3 * (360 + 30));
    // A placeholder X takes its place in the centring but shows nothing.
    EXPECT_EQ(CmdBarSpan("O X", 480, 30), 2 * 510 - 30);
}

TEST(WindowTableTest, EveryRowGivesStepPanelsAndCode) {
    struct Case {
        QString name;
        WindowTableContext ctx;
        bool dialog;
        int step, left, right;
        QString code;
    };
    WindowTableContext base;
    WindowTableContext type3 = base;
    type3.trainingType = kTrainingQuery;
    WindowTableContext type3in = type3;
    type3in.inputOn = true;
    WindowTableContext type5 = base;
    type5.trainingType = kTrainingDictation;
    WindowTableContext hidden = base;
    hidden.panelsSwitchShown = false;
    WindowTableContext coPlayer = base;
    coPlayer.coPlayerMode = true;
    WindowTableContext resumed = hidden;
    resumed.unitLoaded = true;
    WindowTableContext byEditor = base;
    byEditor.filterCaller = "DBEdit";
    WindowTableContext byEditorChange = byEditor;
    byEditorChange.filterFromChange = true;
    WindowTableContext named = base;
    named.autoUserNamed = true;
    WindowTableContext step2 = base;
    step2.menuStep = 2;
    const int K = kPanelKeep, H = kPanelHide, S = kPanelShow;
    const Case cases[] = {
        {"frmAbfrage", type3, false, 5, S, S, "BZSI MX"},
        {"frmAbfrage", type3in, false, 5, S, S, "BZSIWT MX"},
        {"frmAbfrage", type5, false, 5, S, S, "BZSWT MX"},
        {"frmAbfrage", hidden, false, 5, H, H, "BZS MX"},
        {"frmAccount", base, true, -1, K, K, kNoChange},
        {"frmAskUser", base, true, -1, K, K, ""},
        {"frmAskUser", coPlayer, true, -1, K, K, kNoChange},
        {"frmAskConvert", base, false, -1, H, H, ""},
        {"frmBreak", base, false, -1, K, K, "B"},
        {"frmCalendar", base, false, -1, K, K, "NB"},
        {"frmConnect", base, false, 5, S, S, "BZS MX"},
        {"frmContUnit", base, true, -1, K, K, kNoChange},
        {"frmConvert", base, false, -1, H, H, "O"},
        {"frmCrossword", hidden, false, 5, S, S, "NB"},
        {"frmCrossword", resumed, false, 5, H, H, "NB"},
        {"frmDBEdit", base, false, -1, H, H, "O X"},
        {"frmDict", base, true, -1, K, K, kNoChange},
        {"frmEvaluate", base, false, -1, H, H, "O"},
        {"frmExportDB", base, false, -1, K, K, "O"},
        {"frmFileInfo", base, false, -1, H, S, "OB"},
        {"frmFilter", base, false, 3, H, S, "NB3"},
        {"frmFilter", byEditor, false, 3, H, H, "OB"},
        {"frmFilter", byEditorChange, false, 3, H, H, "O"},
        {"frmHallOfFame", base, false, -1, H, H, "O"},
        {"frmHint", base, true, -1, K, K, kNoChange},
        {"frmImportWeb", base, false, -1, H, H, "O"},
        {"frmInfoUser", base, false, -1, H, H, "O"},
        {"frmMedShow", base, false, -1, K, K, kNoChange},
        {"frmMemory", base, false, 5, S, S, "BZ T MX"},
        {"frmNewUser", base, false, -1, H, S, "N"},
        {"frmNewUser", named, false, -1, H, S, "NB"},
        {"frmOptions", base, true, -1, K, K, kNoChange},
        {"frmPrgInfo", base, false, -1, H, H, "NB"},
        {"frmPrintCard", base, false, 4, S, S, "PB"},
        {"frmPrintList", base, false, 4, S, S, "PB"},
        {"frmSaveAs", base, true, -1, K, K, kNoChange},
        {"frmStyle", base, false, -1, H, S, "OB"},
        {"frmTextSave", base, false, -1, H, S, "NB"},
        {"frmThanks", base, false, -1, K, K, "O"},
        {"frmTitle", base, false, -1, K, K, ""},
        {"frmTitle", step2, false, -1, K, K, "B"},
        {"frmTutEnd", base, false, -1, K, K, "O"},
        {"frmTutStart", base, false, 3, H, S, "NB3"},
        {"frmTutUnit", base, false, 3, H, S, "NB"},
        {"frmUnit", base, false, 4, S, S, "NB3"},
        {"frmSomethingElse", base, false, -1, K, K, kNoChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const WindowTableRow row = WindowTableRowFor(c.name, c.ctx);
        EXPECT_EQ(row.dialog, c.dialog);
        EXPECT_EQ(row.step, c.step);
        EXPECT_EQ(row.leftMode, c.left);
        EXPECT_EQ(row.rightMode, c.right);
        EXPECT_EQ(row.code, c.code);
    }
    EXPECT_EQ(WindowTableRowFor("frmPrintCard", base).trainMark, 10);
    EXPECT_EQ(WindowTableRowFor("frmPrintList", base).trainMark, 11);
}

TEST_F(CmdBarTest, ShowingAStepWindowSetsStepPanelsAndBar) {
    mdiFrame& f = Frame();
    CurrentSession().Opts.SetBool(Opt_MainPanelsShown, false);
    f.OptionsSet();
    RecordingForm* query = Register("frmAbfrage");
    f.ShowMenu(1, 1);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    f.ShowWithCmdGen(query, "");
    EXPECT_EQ(CurrentMainState().MenuStep, 5);
    EXPECT_TRUE(f.picLeft->isHidden());
    EXPECT_TRUE(f.picRight->isHidden());
    EXPECT_EQ(f.LastGenVis, "BZSI MX");
    for (int k : {3, 8, 9, 10}) EXPECT_FALSE(f.imgGen[k]->isHidden()) << k;
    for (int k : {1, 2, 4, 5, 6, 7}) EXPECT_TRUE(f.imgGen[k]->isHidden()) << k;
    EXPECT_FALSE(f.imgFullScreen->isHidden());
    EXPECT_EQ(f.ActiveForm(), query);
    // A window outside the standard step windows closes the menus and the title.
    EXPECT_FALSE(f.mnuFile->menuAction()->isEnabled());
    EXPECT_FALSE(frmTitle::Default().isVisible());
    // Stat is the rightmost of the three, Back the leftmost.
    EXPECT_GT(f.imgGen[3]->x(), f.imgGen[9]->x());
    EXPECT_GT(f.imgGen[9]->x(), f.imgGen[10]->x());

    // The full-screen switch clicked twice returns to its first state.
    f.imgFullScreen_Click();
    EXPECT_EQ(f.imgFullScreen->Tag, "1");
    EXPECT_FALSE(f.picLeft->isHidden());
    f.OptionsGet();
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_MainPanelsShown));
    f.imgFullScreen_Click();
    EXPECT_EQ(f.imgFullScreen->Tag, "0");
    EXPECT_TRUE(f.picRight->isHidden());
    f.OptionsGet();
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_MainPanelsShown));
}

TEST_F(CmdBarTest, ADialogKeepsStepPanelsAndBarAndReturnsWhenClosed) {
    mdiFrame& f = Frame();
    f.ShowMenu(1, 1);
    f.ShowCmdGen("NB3");
    const bool leftShown = !f.picLeft->isHidden();
    auto* dialog = new QDialog(&f);
    dialog->setObjectName("frmOptions");
    RegisterForm("frmOptions", [dialog] { return dialog; });
    registered << "frmOptions";
    bool sawModal = false;
    QTimer::singleShot(0, dialog, [&] {
        sawModal = dialog->isVisible() && dialog->isModal();
        dialog->hide();
    });
    EXPECT_TRUE(f.ShowFormByName("frmOptions"));
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(CurrentMainState().MenuStep, 1);
    EXPECT_EQ(!f.picLeft->isHidden(), leftShown);
    EXPECT_EQ(f.LastGenVis, "NB3");
}

TEST_F(CmdBarTest, LevelImagesShowTheLevelAndAWindowOfTheBuildThatIsMissingIsNotShown) {
    mdiFrame& f = Frame();
    f.ShowCmdGen("NB3");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f.imgUserLevel[i]->isHidden());
    f.imgUserLevel_Click(7);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_UserLevel), 3);
    f.imgUserLevel_Click(0);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_UserLevel), 1);
    f.ShowCmdGen("");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(f.imgUserLevel[i]->isHidden());
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(f.imgGen[k]->isHidden());

    // A window missing from the build (the web import taken out of the list): its
    // command is disabled, even in a step whose menu states enable it, and asking
    // for the window shows nothing.
    UnregisterForm("frmImportWeb");
    ASSERT_FALSE(FormAvailable("frmImportWeb"));
    mainState_.MenuStep = 3;
    f.DisableMissingCommands();
    EXPECT_FALSE(f.mnuImportWeb->isEnabled());
    EXPECT_FALSE(f.ShowFormByName("frmImportWeb"));
    EXPECT_TRUE(f.mnuExit->isEnabled());
    EXPECT_TRUE(f.mnuClose->isEnabled());
    // With the window listed again its command is there.
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    f.DisableMissingCommands();
    EXPECT_TRUE(f.mnuImportWeb->isEnabled());
}

// Under a platform that reports a frame, on a screen too narrow for the window
// with its frame, the bar at the bottom stands whole in the work area with Next,
// Back and the level images: when the window is maximised, and where nothing
// maximises it (no window manager: the window keeps the place it asked for).
TEST_F(CmdBarTest, TheBarStandsWholeInTheWorkAreaWhetherOrNotTheWindowIsMaximised) {
    mdiFrame& f = Frame();
    f.ShowMenu(1, 1);
    f.ShowCmdGen("NB3");
    f.show();
    QApplication::processEvents();
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.width(), 800) << "the test platform's screen";
    ASSERT_GT(f.frameGeometry().height(), f.height()) << "the platform reports a frame";
    // Placed again now that the frame is known, as at a start where the frame is.
    PlaceInWorkArea(f, CurrentSession().Opts);
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "left where it was placed");
        if (!maximised) f.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(f.isMaximized(), maximised);
        EXPECT_TRUE(area.contains(f.frameGeometry()));
        const QRect bar(f.picBottom->mapToGlobal(QPoint(0, 0)), f.picBottom->size());
        EXPECT_TRUE(area.contains(bar));
        EXPECT_TRUE(f.rect().contains(QRect(f.picBottom->mapTo(&f, QPoint(0, 0)), f.picBottom->size())));
        // Every picture and button the bar shows stands whole in it.
        int shown = 0;
        for (QWidget* item : f.picBottom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!item->isVisible()) continue;
            ++shown;
            EXPECT_TRUE(bar.contains(QRect(item->mapToGlobal(QPoint(0, 0)), item->size())))
                << item->objectName().toStdString();
        }
        EXPECT_GE(shown, 3);
    }
}
