// The lesson settings window, shown at step 4 through the main window's step
// machine, driven by clicks and keys offscreen.
#include "LessonFixture.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "lesson/UnitSettings.h"
#include "lesson/frmUnit.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "support/KeptValue.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

class UnitWindow : public LessonFixture {
protected:
    // The main window's step and state, put back after the test.
    KeptValue<MainState> main_{CurrentMainState()};
    void SetUp() override {
        LessonFixture::SetUp();
        CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information
        CurrentVocFile().Opts().SetStr(Opt_TrainTypes, "111111111");
        CurrentVocFile().Opts().SetStr(Opt_TrainCont, "33333333");
        main_->MenuStep = 3;
        file_.File.LangFolder = "Latein";
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        UnregisterForm("frmAskUser");
        // The query window stands in as a plain child window.
        query_ = new QWidget;
        query_->setObjectName("frmAbfrage");
        RegisterForm("frmAbfrage", [this] { return query_.data(); });
        nr_ = AddSelected(Words("<lin>amo</lin><lin.f>amas</lin.f>", "<lin>Te amo.</lin>"),
                          Words("<lin>lieben</lin>", "<lin>Ich liebe dich.</lin>"), 3);
        CurrentVocFile().Opts().SetLong(Opt_SelCount, 3);
    }
    void TearDown() override {
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        delete query_.data();
        UnregisterForm("frmUnit");
        LessonFixture::TearDown();
    }
    // Step 4 as the selection window's OK reaches it.
    frmUnit& Show() {
        mdiFrame& frame = mdiFrame::Default();
        frame.show();
        frame.SetMenuStep(false, 4);
        return frmUnit::Default();
    }
    static void Leave(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        frmUnit::Default().ValidateField(box);
    }
    QPointer<QWidget> query_;
    int32_t nr_ = 0;
};

}  // namespace

TEST_F(UnitWindow, StepFourShowsTheSettingsOfTheStoredType) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 0);
    CurrentVocFile().Opts().SetInt(Opt_FileTrainType, 5);
    frmUnit& w = Show();
    EXPECT_EQ(main_->MenuStep, 4);
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowTitle(), "Einstellungen für eine einzelne Lektion. Auswahl: 3 Vokabeln");
    EXPECT_EQ(w.F.TrainType, 5);
    EXPECT_EQ(mdiFrame::Default().Panel().Selected(), 5);
    // Learning systems with their separator rows.
    ASSERT_EQ(w.cboLearnSys->count(), 13);
    EXPECT_EQ(w.cboLearnSys->itemText(3), QString(80, '-'));
    EXPECT_EQ(w.cboLearnSys->itemText(4), "System 4");
    // Dictation: "Haupttext", half captions on the direction buttons.
    EXPECT_EQ(w.optCont[0]->text(), "Haupttext");

    w.CloseForm();
    CurrentVocFile().Opts().SetLong(Opt_SelCount, 1);
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Einstellungen für eine einzelne Lektion. Auswahl: 1 Vokabel");
}

TEST_F(UnitWindow, PagesByUserLevel) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    CurrentSession().Opts.SetInt(Opt_UserLevel, 1);
    frmUnit& w = Show();
    EXPECT_TRUE(w.tabUnit->isTabVisible(0));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w.tabUnit->isTabVisible(k)) << k;
    EXPECT_TRUE(w.f3dCont->isHidden());
    CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
    w.ShowElements();
    EXPECT_TRUE(w.tabUnit->isTabVisible(2));
    EXPECT_TRUE(w.tabUnit->isTabVisible(3));
    EXPECT_FALSE(w.f3dCont->isHidden());
}

TEST_F(UnitWindow, NumericFieldsKeepTheirBounds) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 4);
    frmUnit& w = Show();
    Leave(w.txtConWrongL, "3");
    Leave(w.txtConPairs, "25");
    EXPECT_EQ(w.txtConPairs->text(), "20");
    EXPECT_EQ(w.txtConWrongL->text(), "0");
    EXPECT_EQ(w.txtConWrongR->text(), "0");
    EXPECT_TRUE(w.f3dMConnect->isHidden());
    Leave(w.txtConPairs, "15");
    Leave(w.txtConWrongL, "10");
    EXPECT_EQ(w.txtConWrongL->text(), "5");
    EXPECT_FALSE(w.f3dMConnect->isHidden());
    StrToGroup(CurrentLesson().Opts(), kOptGroupSetup, w.F.SetupTexts[0]);
    EXPECT_EQ(CurrentLesson().Opts().Int(52036), 5);

    w.SetTrain(2);
    Leave(w.txtSuperTime[3], "abc");
    EXPECT_EQ(w.txtSuperTime[3]->text(), "0");
    Leave(w.txtSuperTime[0], "0.1");
    EXPECT_EQ(w.txtSuperTime[0]->text(), "0.2");

    w.SetTrain(3);
    w.tabUnit->setCurrentIndex(3);
    QLineEdit* all = w.txtTimeAll[0];
    all->setFocus();
    w.chkTimeUse[0]->setChecked(false);
    QTest::keyClick(all, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(all->text(), "9999");
    EXPECT_TRUE(w.chkTimeUse[0]->isChecked());
    EXPECT_TRUE(w.optTimeAllUse[0]->isChecked());
}

TEST_F(UnitWindow, SpinButtonOfPairs) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 4);
    frmUnit& w = Show();
    w.txtConPairs->setText("20");
    w.Spin(w.txtConPairs, 1);
    EXPECT_EQ(w.txtConPairs->text(), "20");
    w.Spin(w.txtConPairs, -1);
    EXPECT_EQ(w.txtConPairs->text(), "19");
}

TEST_F(UnitWindow, LearningSystemListSkipsSeparators) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    frmUnit& w = Show();
    w.tabUnit->setCurrentIndex(2);
    w.cboLearnSys->setCurrentIndex(3);
    w.cboLearnSys_Click();
    EXPECT_EQ(w.cboLearnSys->currentIndex(), 4);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 4);
    EXPECT_EQ(w.picBox->toolTip(),
              "Diese Grafik zeigt eine typische Situation im Verlauf einer Trainingslektion mit "
              "dem eingestellten Lernsystem (Simulation bei 25% falschen Antworten).");
    w.cboLearnSys->setCurrentIndex(2);
    w.cboLearnSys->setFocus();
    QTest::keyClick(w.cboLearnSys, Qt::Key_Down);
    EXPECT_EQ(w.cboLearnSys->currentIndex(), 4);
    QTest::keyClick(w.cboLearnSys, Qt::Key_Up);
    EXPECT_EQ(w.cboLearnSys->currentIndex(), 2);
}

TEST_F(UnitWindow, GapShareLabels) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    frmUnit& w = Show();
    for (int k = 0; k < 3; ++k) w.hsbGapPerc[size_t(k)]->setValue(0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.lblGapPerc[size_t(k)]->text(), "33%");
    w.hsbGapPerc[0]->setValue(2);
    w.hsbGapPerc[1]->setValue(1);
    w.hsbGapPerc[2]->setValue(1);
    EXPECT_EQ(w.lblGapPerc[0]->text(), "50%");
    EXPECT_EQ(w.lblGapPerc[1]->text(), "25%");
    EXPECT_EQ(w.lblGapPerc[2]->text(), "25%");
}

TEST_F(UnitWindow, ContentClickShowsTheOtherContentsSettings) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    frmUnit& w = Show();
    QTest::mouseClick(w.optCont[1], Qt::LeftButton);
    EXPECT_EQ(w.F.UnitContent, 1);
    EXPECT_EQ(w.lblModus[0]->text(), "Formen");
    QTest::mouseClick(w.optCont[0], Qt::LeftButton);
    EXPECT_EQ(w.lblModus[0]->text(), "Vokabeln");
}

TEST_F(UnitWindow, NextOpensTheQueryWindowAndBackReturnsToStepThree) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    frmUnit& w = Show();
    w.chkModusUse[0]->setChecked(true);
    w.ShowElements();
    // Enter presses Next on the command bar.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(main_->MenuStep, 5);
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(query_->isHidden());
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_TrainingType), 3);
    EXPECT_GE(CurrentLesson().Opts().Long(Opt_UnitCount), 3);
    EXPECT_TRUE(lesson->VocRs.IsOpen());

    query_->hide();
    Show();
    QTest::keyClick(&frmUnit::Default(), Qt::Key_Escape);
    EXPECT_EQ(main_->MenuStep, 3);
    EXPECT_TRUE(frmUnit::Default().isHidden());
}

TEST_F(UnitWindow, TypesWithoutWindowsAreRefusedByThePanel) {
    UnregisterForm("frmConnect");
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    Show();
    TrainPanel& panel = mdiFrame::Default().Panel();
    EXPECT_EQ(panel.Tag(3), "1");
    EXPECT_EQ(panel.Tag(4), "0");
    DialogSeam::QueueButton(vbOK);
    panel.lblTrainSub_MouseDown(4);
    ASSERT_EQ(TakeShown().size(), 1);
    EXPECT_EQ(frmUnit::Default().F.TrainType, 3);
}

TEST_F(UnitWindow, WindowFitsTheClientAreaAndTheChartIsDrawnInIt) {
    CurrentVocFile().Opts().SetInt(Opt_LastTrainType, 3);
    frmUnit& w = Show();
    QTest::qWait(50);
    const QWidget* client = mdiFrame::Default().mdiClient();
    EXPECT_LE(w.height(), client->height());
    EXPECT_LE(w.width(), client->width());
    // The reset button below the pages stays inside the client area.
    const QPoint prefs = w.cmdPrefs->mapTo(client, QPoint(0, w.cmdPrefs->height()));
    EXPECT_LE(prefs.y(), client->height());

    // The learning-system page draws its chart over the box's whole height: the
    // boxes stand on the bottom line, inside the visible box.
    w.tabUnit->setCurrentIndex(2);
    QTest::qWait(50);
    const QImage& image = w.picBox->Image();
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(w.picBox->mapTo(client, QPoint(0, w.picBox->height())).y(), client->height());
    int drawnRows = 0;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                ++drawnRows;
                break;
            }
    EXPECT_GT(drawnRows, 10);
}
