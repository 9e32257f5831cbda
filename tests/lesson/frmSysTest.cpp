#include "lesson/frmSys.h"

#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/window/ColorScheme.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "lesson/SysEdit.h"
#include "lesson/SysEditorOpen.h"
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "support/UserInput.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

SysRec Standard(const QString& name, int n, float step) {
    SysRec s;
    s.Name = name;
    s.BoxCount = n;
    for (int i = 1; i <= n; ++i) {
        s.RightDelay[i] = i < n ? step * float(i) : 0;
        s.WrongDelay[i] = step;
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongTarget[i] = int16_t(std::max(i - 1, 1));
    }
    return s;
}

// A signed-in user with the shipped systems and one system of the user's own.
class SysEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
        session_->User.ShortName = "anna";
        SetUserFolders(session_->User);
        for (int kind = 0; kind < 2; ++kind) {
            session_->Systems.Rows[kind].assign(2, SysRec{});
            session_->Systems.Count[kind] = 0;
            LoadSys(session_->Systems, false, kind);
        }
        ASSERT_EQ(session_->Systems.BuiltinCount[0], 10);
        ASSERT_EQ(session_->Systems.Count[0], 10);
        shipped_.assign(session_->Systems.Rows[0].begin() + 1, session_->Systems.Rows[0].begin() + 11);
        GrowSysTable(session_->Systems, 11);
        session_->Systems.Rows[0][11] = Standard("Meins", 4, 10);
        session_->Systems.Count[0] = 11;
    }
    void TearDown() override {
        // A new window for the next test: this one keeps its current box between showings.
        if (frmSys::Exists()) delete &frmSys::Default();
    }

    frmSys& Open(int kind) {
        *skipActivate_ = false;
        frmSys& w = frmSys::Default();
        w.SetKind(kind);
        w.hide();
        w.show();
        return w;
    }

    TempProgramFolder prg;
    // The built-in colour scheme, whatever a test before loaded.
    ProgramDataScope scheme_{[](ProgramData& d) { d.Tables.Colors = DefaultColors(); }};
    TestSession session_;
    // Whether a shown window skips its activation, put back after the test.
    KeptValue<bool> skipActivate_{gSkipActivate};
    std::vector<SysRec> shipped_;
};

TEST_F(SysEditor, DeleteIsEnabledOnlyForTheLearnersOwnSystems) {
    frmSys& w = Open(0);
    ASSERT_EQ(w.lstSys->count(), 14);
    for (int row = 0; row < w.lstSys->count(); ++row) {
        w.lstSys->setCurrentRow(row);
        EXPECT_EQ(w.cmdDelete->isEnabled(), row == 13) << row;
    }
    // A click on separator row 7 selects system 7 (row 8).
    w.lstSys->setCurrentRow(7);
    EXPECT_EQ(w.lstSys->currentRow(), 8);
    EXPECT_EQ(w.EditRow(), 8);
    // Down on system 9 steps over the separator to system 10; Up on system 1 stays.
    w.lstSys->setCurrentRow(10);
    QTest::keyClick(w.lstSys, Qt::Key_Down);
    EXPECT_EQ(w.lstSys->currentRow(), 12);
    w.lstSys->setCurrentRow(0);
    QTest::keyClick(w.lstSys, Qt::Key_Up);
    EXPECT_EQ(w.lstSys->currentRow(), 0);
}

TEST_F(SysEditor, ANewNameIsAskedAboutWithTheNewNameAndSavedOnYes) {
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);
    w.txtName->setFocus();
    w.txtName->setText("Umbenannt");
    DialogSeam::QueueButton(vbYes);
    ClickVisible(w.cmdOK);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("'Umbenannt'"));
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 2);
    session_->Systems.Rows[0].assign(2, SysRec{});
    LoadSys(session_->Systems, true, 0);
    EXPECT_EQ(session_->Systems.Rows[0][11].Name, "Umbenannt");
}

TEST_F(SysEditor, ATypedNameAndDescriptionSurviveTheBoxCountSpinButtons) {
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);
    w.txtName->setFocus();
    QTest::keyClicks(w.txtName, "Eigen");
    w.txtInfo->setPlainText("Meine Beschreibung");
    const QString name = w.txtName->text();
    w.updNBox_UpClick();
    w.updNBox_DownClick();
    EXPECT_EQ(w.txtName->text(), name);
    EXPECT_EQ(w.EditSys.Name, name);
    EXPECT_EQ(w.txtInfo->toPlainText(), "Meine Beschreibung");
}

TEST_F(SysEditor, CtrlArrowsInADelayFieldMoveTheCurrentBox) {
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);  // four boxes
    w.picBoxSum_MouseDown(w.picBoxSum->width() / 6.0 * 1.4, w.picBoxSum->height() / 2.0 - 5);
    const int32_t start = w.CurBox();
    ASSERT_GE(start, 1);
    QTest::keyClick(w.txtDelay[0], Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w.CurBox(), start + 1);
    QTest::keyClick(w.txtDelay[0], Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(w.txtDelay[0], Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w.CurBox(), std::max(start - 1, 1));
    // The arrow keys step the delay of the current box.
    const float before = w.EditSys.RightDelay[size_t(w.CurBox())];
    QTest::keyClick(w.txtDelay[0], Qt::Key_Up);
    EXPECT_FLOAT_EQ(w.EditSys.RightDelay[size_t(w.CurBox())], before + 1);
}

TEST_F(SysEditor, RaisingTheBoxCountAddsABoxAndTheDiagramShowsIt) {
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);
    w.EditSys.RightDelay = {0, 10, 20, 40, 0};
    w.ShowSys(true, true, false, true);
    w.txtnBox->setText("5");
    EXPECT_EQ(w.EditSys.BoxCount, 5);
    EXPECT_FLOAT_EQ(w.EditSys.RightDelay[4], 80);
    EXPECT_FLOAT_EQ(w.EditSys.WrongDelay[5], 40);
    EXPECT_EQ(w.EditSys.RightTarget[5], 6);
    EXPECT_EQ(w.EditSys.WrongTarget[5], 4);
    EXPECT_TRUE(w.cmdTakeOver->isVisibleTo(&w));
    // Counts outside 1 .. 16 are ignored while typing and limited when left.
    w.txtnBox->setText("40");
    EXPECT_EQ(w.EditSys.BoxCount, 5);
    w.txtnBox_Validate();
    EXPECT_EQ(w.txtnBox->text(), "16");
    EXPECT_EQ(w.EditSys.BoxCount, 16);
    // The diagram drew the boxes: the current box in its colour.
    const QImage& img = w.picBoxSum->Image();
    int current = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            current += PictureBox::FromQColor(QColor(img.pixel(x, y))) == SchemeColors()[clrBoxTop1];
    EXPECT_GT(current, 50);
}

TEST_F(SysEditor, ATutorDelayBelowTheBoundIsNotStoredAndLimitedWhenLeft) {
    frmSys& w = Open(1);
    ASSERT_GE(session_->Systems.Count[1], 1);
    const float before = w.EditSys.WrongDelay[w.CurBox()];
    ASSERT_FALSE(w.txtDelay[1]->isReadOnly());
    w.txtDelay[1]->setText("0.3");
    EXPECT_FLOAT_EQ(w.EditSys.WrongDelay[w.CurBox()], before);
    w.txtDelay_Validate(1);
    EXPECT_EQ(w.txtDelay[1]->text(), "0.5");
    EXPECT_FLOAT_EQ(w.EditSys.WrongDelay[w.CurBox()], 0.5f);
    // Tenths alone are a change: OK asks, and Yes takes them over and saves.
    w.txtDelay[1]->setText("2.1");
    DialogSeam::QueueButton(vbYes);
    ClickVisible(w.cmdOK);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Tutorsystem"));
    session_->Systems.Rows[1].assign(2, SysRec{});
    LoadSys(session_->Systems, true, 1);
    EXPECT_FLOAT_EQ(session_->Systems.Rows[1][1].WrongDelay[1], 2.1f);
}

TEST_F(SysEditor, DroppingArrowsChangesTargetsOnlyWhereAllowed) {
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);  // four boxes
    const int h = w.picBoxSum->height();
    // Box 3 is chosen; the right arrow above it is picked up.
    auto boxX = [&](int k) {
        const double mx = std::nearbyint(w.picBoxSum->width() / 100.0);
        const double bw = std::nearbyint((w.picBoxSum->width() - 2 * mx) / (5.0 / 3 + 6));
        return k * (bw + std::nearbyint(bw / 3)) + mx + bw / 2;
    };
    w.picBoxSum_MouseDown(boxX(3), 2);
    EXPECT_EQ(w.CurBox(), 3);
    w.picBoxSum_MouseMove(true, boxX(2), 5);
    w.picBoxSum_MouseUp();
    EXPECT_EQ(w.EditSys.RightTarget[3], 4);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    // The wrong arrow below box 3 dropped on the learned box.
    w.picBoxSum_MouseDown(boxX(3), h - 3);
    w.picBoxSum_MouseMove(true, boxX(5), h - 5);
    w.picBoxSum_MouseUp();
    EXPECT_EQ(w.EditSys.WrongTarget[3], 5);
    EXPECT_EQ(w.txtDelay[1]->text(), "---");
    EXPECT_TRUE(w.txtDelay[1]->isReadOnly());
    // The stock box cannot be chosen.
    w.picBoxSum_MouseDown(boxX(0), h / 2);
    EXPECT_EQ(SoundSeam::Played().size(), 2);
    EXPECT_EQ(w.CurBox(), 3);
}

TEST_F(SysEditor, ResetRestoresTheBuiltInSystemsAndKeepsTheOwn) {
    session_->Systems.Rows[0][1].Name = "Verändert";
    session_->Systems.Rows[0][2].BoxCount = 1;
    frmSys& w = Open(0);
    DialogSeam::QueueButton(vbYes);
    ClickVisible(w.cmdPrefs);
    EXPECT_EQ(session_->Systems.Count[0], 11);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(session_->Systems.Rows[0][i], shipped_[size_t(i - 1)]) << i;
    EXPECT_EQ(session_->Systems.Rows[0][11].Name, "Meins");
    EXPECT_EQ(w.lstSys->count(), 14);
}

TEST_F(SysEditor, DeletingRenumbersOnOkAndCancelRestoresTheFile) {
    GrowSysTable(session_->Systems, 12);
    session_->Systems.Rows[0][12] = Standard("Zweites", 3, 5);
    session_->Systems.Count[0] = 12;
    session_->Systems.Rows[1][1].LessonSys[1] = 12;
    session_->Systems.Rows[1][1].LessonSys[2] = 11;
    CurrentLesson().Opts().SetInt(Opt_UnitLearnSys, 12);
    frmSys& w = Open(0);
    w.lstSys->setCurrentRow(13);
    DialogSeam::QueueButton(vbYes);
    ClickVisible(w.cmdDelete);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("'Meins'"));
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 3);
    EXPECT_EQ(session_->Systems.Count[0], 11);
    EXPECT_EQ(session_->Systems.Rows[0][11].Name, "Zweites");
    EXPECT_EQ(w.lstSys->currentRow(), 13);
    ClickVisible(w.cmdOK);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFileInfo::exists(session_->User.DefPath + "LearnSys.dat"));
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 11);
    session_->Systems.Rows[1].assign(2, SysRec{});
    LoadSys(session_->Systems, true, 1);
    EXPECT_EQ(session_->Systems.Rows[1][1].LessonSys[1], 11);
    EXPECT_EQ(session_->Systems.Rows[1][1].LessonSys[2], 1);
    // The saved systems load again equal.
    const std::vector<SysRec> saved(session_->Systems.Rows[0].begin() + 1, session_->Systems.Rows[0].begin() + 12);
    session_->Systems.Rows[0].assign(2, SysRec{});
    LoadSys(session_->Systems, true, 0);
    ASSERT_EQ(session_->Systems.Count[0], 11);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(session_->Systems.Rows[0][i], saved[size_t(i - 1)]) << i;

    // Add, then Cancel: the file's state comes back.
    frmSys& again = Open(0);
    ClickVisible(again.cmdAdd);
    EXPECT_EQ(session_->Systems.Count[0], 12);
    ClickVisible(again.cmdCancel);
    EXPECT_EQ(session_->Systems.Count[0], 11);
}

TEST_F(SysEditor, TheOpenerShowsTheEditorModallyAndOkEndsIt) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        frmSys& w = frmSys::Default();
        seen = w.isVisible() && w.windowTitle() == "Tutorsysteme bearbeiten";
        w.cmdOK->click();
    });
    *skipActivate_ = false;
    ShowSysEditor(1);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(frmSys::Default().isVisible());
    EXPECT_TRUE(QFileInfo::exists(session_->User.DefPath + "TutSys.dat"));
}

}  // namespace
