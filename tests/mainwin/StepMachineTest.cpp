// The step machine: what each step shows and empties, the pending navigation
// requests, ShowMenu's clamping and the gate for navigation from the panels.
#include "MainWindowFixture.h"

#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "mainwin/StatusLine.h"
#include "platform/Dialogs.h"
#include "training/services/Lesson.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>

#include <QFrame>
#include <QLabel>

namespace {
class StepMachineTest : public MainWindowTest {
protected:
    // The program's selection, whose counts the step machine shows and clears.
    Selection& selection_ = CurrentSelection();
};
}  // namespace

TEST_F(StepMachineTest, EachStepShowsItsPanelsAndEmptiesTheStatusOfHigherSteps) {
    struct Case {
        int step;
        bool folders, files, trainPanel, title;
        bool lang, file, sel, train;  // status items that survive
    };
    const Case cases[] = {
        {0, false, false, false, true, false, false, false, false},
        {1, true, false, false, true, false, false, false, false},
        {2, false, true, false, true, true, false, false, false},
        {3, false, true, false, false, true, true, false, false},
        {4, false, true, true, false, true, true, true, false},
        {5, false, true, true, false, true, true, true, true},
    };
    mdiFrame& f = Frame();
    CurrentSession().Opts.SetBool(Opt_MainPanelsShown, true);
    f.OptionsSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        mainState_.CurLangRec = "Latein";
        mainState_.StatusFile = "Cicero";
        selection_.chapText = "Kapitel 1";
        selection_.shownCount = 7;
        mainState_.StatusTrain = "Trainieren";
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        if (c.step == 3) {
            // Step 3 shows the title window no more, but keeps one that step 2 showed.
            f.SetMenuStep(false, 2);
            mainState_.CurLangRec = "Latein";
            mainState_.StatusFile = "Cicero";
            selection_.chapText = "Kapitel 1";
            selection_.shownCount = 7;
            mainState_.StatusTrain = "Trainieren";
            CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        }
        f.SetMenuStep(false, c.step);
        EXPECT_EQ(mainState_.MenuStep, c.step);
        EXPECT_EQ(!f.f3dVPath->isHidden(), c.folders);
        EXPECT_EQ(!f.f3dVFile->isHidden(), c.files);
        EXPECT_EQ(!f.picLeft->isHidden(), c.trainPanel);
        EXPECT_FALSE(f.picRight->isHidden());
        EXPECT_TRUE(f.f3dTopic->isHidden());
        if (c.step != 3) {
            EXPECT_EQ(frmTitle::Exists() && frmTitle::Default().isVisible(), c.title);
        }
        EXPECT_EQ(!mainState_.CurLangRec.isEmpty(), c.lang);
        EXPECT_EQ(!mainState_.StatusFile.isEmpty(), c.file);
        EXPECT_EQ(!selection_.chapText.isEmpty(), c.sel);
        EXPECT_EQ(selection_.shownCount != 0, c.sel);
        EXPECT_EQ(!mainState_.StatusTrain.isEmpty(), c.train);
        EXPECT_EQ(CurrentLesson().Opts().Int(Opt_TrainingType), c.train ? 3 : -1);
    }
}

TEST_F(StepMachineTest, TitleIsShownWithItsTextBelowStepThree) {
    mdiFrame& f = Frame();
    f.SetMenuStep(false, 1);
    ASSERT_TRUE(frmTitle::Exists());
    frmTitle& t = frmTitle::Default();
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(t.lblTitle->isHidden());
    EXPECT_EQ(t.lblTitle->text(), "Glossamarunder");
    // The title keeps 40 pixels from the left edge even in a narrow window.
    t.resize(120, t.height());
    t.Form_Resize();
    EXPECT_GE(t.lblTitle->x(), 40);
    EXPECT_EQ(t.lblLinLogo->x(), 120 - 36);
}

TEST_F(StepMachineTest, RequestsAreCarriedOutAtStepThreeAndTrainTypesAtFour) {
    struct Case {
        QString request;
        int step;
        QString expectSpy;  // a step the machine must take
        int finalStep;
        bool requestLeft;
    };
    const Case cases[] = {
        {" 1", 3, "", 3, true},  // no request form: nothing happens, it stays pending
        {"1", 3, "", 1, false},  // back to the folder list
        {"1", 2, "", 2, false},  // discarded at any other step
        {"3 5", 3, "OpenFileAt 5", 3, false},
        {"3-2", 3, "mnuLoadLast_Click 2", 3, false},
        {"3 5", 4, "", 4, false},
        {"4 3", 3, "SetTrain 3", 4, false},
        {"4 10", 3, "mnuPrintCards_Click", 4, false},
        {"4 11", 3, "mnuPrintList_Click", 4, false},
        // A puzzle left from its creation panel returns to the lesson settings at once.
        {"4 3", 4, "SetTrain 3", 4, false},
        {"4 10", 4, "mnuPrintCards_Click", 4, false},
        {"4 3", 2, "", 2, false},
        {"CorrectEntry", 1, "ResumeUnit /L/Lektion.tru", 1, false},
    };
    mdiFrame& f = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.request + " at step " + QString::number(c.step)).toStdString());
        file_.File = OpenFileRec{"Cicero", "/L/", "Latein", false};
        mainState_.CorrectUnitPath = "/L/Lektion.tru";
        mainState_.NavRequest = c.request;
        spy.clear();
        // The file has no entries: resuming and printing stop after one message.
        if (c.request == "CorrectEntry" || c.request == "4 10" || c.request == "4 11") DialogSeam::QueueButton(vbOK);
        // As ShowMenu does: the step passed is the global, so a request's step decides the branch.
        mainState_.MenuStep = int16_t(c.step);
        f.SetMenuStep(false, mainState_.MenuStep);
        if (!c.expectSpy.isEmpty()) {
            EXPECT_TRUE(spy.contains(c.expectSpy)) << spy.join(", ").toStdString();
        }
        if (c.request == "1" && c.step == 3) {
            EXPECT_TRUE(file_.File.Name.isEmpty());
        }
        if (c.request != "CorrectEntry") {
            EXPECT_EQ(mainState_.MenuStep, c.finalStep);
        }
        EXPECT_EQ(!mainState_.NavRequest.isEmpty(), c.requestLeft);
    }
}

TEST_F(StepMachineTest, CorrectEntrySurvivesAnyStepAndResumesOnce) {
    mdiFrame& f = Frame();
    file_.File = OpenFileRec{"Cicero", "/L/", "Latein", false};
    mainState_.CorrectUnitPath = "/u/Training/ab12.tut";
    mainState_.CorrectUnitIsTut = true;
    mainState_.NavRequest = "CorrectEntry";
    DialogSeam::QueueButton(vbOK);
    f.SetMenuStep(false, 0);
    EXPECT_EQ(spy.count("ResumeUnit /u/Training/ab12.tut"), 1);
    EXPECT_TRUE(mainState_.NavRequest.isEmpty());
    spy.clear();
    f.SetMenuStep(false, 1);
    EXPECT_FALSE(spy.join(",").contains("ResumeUnit"));
}

TEST_F(StepMachineTest, ShowMenuClampsByTheOpenFile) {
    mdiFrame& f = Frame();
    struct Case {
        OpenFileRec file;
        int step, lo, hi, expected;
    };
    const Case cases[] = {
        {{"", "", "", false}, 4, 3, 3, 1},           // no language folder
        {{"", "/L/", "Latein", false}, 4, 3, 3, 2},  // no file open
        {{"Cicero", "/L/", "Latein", false}, 5, 3, 3, 3},
        {{"Cicero", "/L/", "Latein", false}, 1, 2, 4, 2},
    };
    for (const Case& c : cases) {
        file_.File = c.file;
        mainState_.MenuStep = int16_t(c.step);
        f.ShowMenu(int16_t(c.lo), int16_t(c.hi));
        EXPECT_EQ(mainState_.MenuStep, c.expected) << c.step << " " << c.lo << "-" << c.hi;
    }
}

TEST_F(StepMachineTest, TheOpenFilesHeadingGoesWithTheFile) {
    // The heading over the panel names the open file once the lesson settings showed
    // it; back at the language or file list, or with another file open, it is gone.
    mdiFrame& f = Frame();
    const OpenFileRec latin{"Grundwortschatz", "", "Latein", false};
    const OpenFileRec greek{"Neues Testament", "", "Griechisch", false};
    struct Case {
        OpenFileRec file;
        int step;
        QString heading;
    };
    const Case cases[] = {
        {latin, 4, "Grundwortschatz"},
        {latin, 3, "Grundwortschatz"},  // back to the selection of the same file
        {latin, 1, ""},                 // the language list
        {latin, 4, "Grundwortschatz"},
        {latin, 2, ""},  // the file list
        {latin, 4, "Grundwortschatz"},
        {greek, 3, ""},  // another file, opened from the menu
    };
    for (const Case& c : cases) {
        file_.File = c.file;
        f.SetMenuStep(false, int16_t(c.step));
        EXPECT_EQ(f.lblVFileLoaded->text().toStdString(), c.heading.toStdString())
            << c.step << " " << c.file.Name.toStdString();
    }
    file_.File = OpenFileRec();
}

TEST_F(StepMachineTest, LeaveActiveWindowCancelsATrainingAndKeepsTheRequest) {
    mdiFrame& f = Frame();
    EXPECT_FALSE(f.LeaveActiveWindow("1"));  // no child window
    EXPECT_TRUE(mainState_.NavRequest.isEmpty());

    RecordingForm* query = Register("frmAbfrage");
    Activate(query);
    EXPECT_TRUE(f.LeaveActiveWindow("1"));
    EXPECT_EQ(mainState_.NavRequest, "1");
    EXPECT_EQ(calls, QStringList{"frmAbfrage.mnuCancel_Click"});

    RecordingForm* editor = Register("frmDBEdit");
    Activate(editor);
    EXPECT_TRUE(f.LeaveActiveWindow("3 2"));
    EXPECT_TRUE(mainState_.NavRequest.isEmpty());

    // Opening a row beyond the list does nothing at all.
    spy.clear();
    f.OpenFileAt(0);
    f.OpenFileAt(99);
    EXPECT_TRUE(mainState_.NavRequest.isEmpty());
}

TEST_F(StepMachineTest, StatusLineHiddenInANarrowWindow) {
    mdiFrame& f = Frame();
    f.mnuStatusShow->setChecked(true);
    f.PlaceStatusLine();
    EXPECT_FALSE(f.lblStatus->isHidden());
    f.picLeft->show();
    f.resize(340, 400);  // both panels take 320 pixels: 4 remain
    QApplication::processEvents();
    f.PlaceStatusLine();
    EXPECT_LE(f.width(), 340);
    EXPECT_TRUE(f.lblStatus->isHidden());
}
