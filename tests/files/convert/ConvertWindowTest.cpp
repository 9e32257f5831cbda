// The version-1 import window and the start question driven by real mouse events,
// offscreen: the old installation's folders decide the tabs, the listed files are
// converted with the window's options, the data tab takes over the user's data,
// and closing keeps the folder for the next time.
#include "../FileInfoFixture.h"
#include "V1Fixtures.h"

#include "core/settings/OptKeys.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "files/convert/ConvertVoc.h"
#include "files/convert/V1UserData.h"
#include "files/convert/frmAskConvert.h"
#include "files/convert/frmConvert.h"
#include "platform/FolderList.h"
#include "platform/PictureBox.h"
#include "support/TestSession.h"
#include "training/services/Lesson.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class ConvertWindow : public FileInfoFixture {
protected:
    TestSession session_;
    void SetUp() override {
        FileInfoFixture::SetUp();
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        QDir().mkpath(session_.User().DefPath);
        QDir().mkpath(session_.User().DataPath);
        session_->V1UserTakenOver = false;
        old_ = prg_.file("Alt1/");
        QDir().mkpath(old_ + "Data");
        QDir().mkpath(old_ + "Vokabeln");
        ASSERT_TRUE(SaveBytes(old_ + "Data/Strings.dat", "\"x\"\r\n"));
        V1FixtureVoc latin;
        latin.Entries = {{QStringLiteral("rosa, rosae"), QStringLiteral("Rose"), 0, true}};
        ASSERT_TRUE(latin.Save(old_ + "Vokabeln/rosa.voc"));
        V1FixtureVoc greek;
        greek.Lang1 = QStringLiteral("Griechisch");
        greek.Special1 = QStringLiteral("a") + Chr(1) + Chr(161);
        greek.Entries = {{QString::fromLatin1("\xeb\xfc\xe3\xef\xf2"), QStringLiteral("Wort")}};
        ASSERT_TRUE(greek.Save(old_ + "Vokabeln/logos.voc"));
        V1FixtureUser anna;
        anna.Short = QStringLiteral("ANNA");
        anna.S = {4, 1, 1, 1, 1, 1};
        ASSERT_TRUE(SaveBytes(old_ + "Data/Users.dat", V1UsersBytes(30, {anna})));
        CurrentSession().Opts.SetBool(81012, true);  // the user's data ticked
        CurrentSession().Opts.SetBool(81006, true);  // learning results along
        for (int32_t k : {81008, 81009, 81010, 81011}) CurrentSession().Opts.SetBool(k, true);
        CurrentSession().Opts.SetInt(82005, 2);  // learning aids by the line break after the mark
    }
    void TearDown() override {
        if (frmConvert::Exists()) delete &frmConvert::Default();
        if (frmAskConvert::Exists()) delete &frmAskConvert::Default();
        FileInfoFixture::TearDown();
    }
    frmConvert& Show() {
        frmConvert& f = frmConvert::Default();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    QString old_;
};

TEST_F(ConvertWindow, AnOldInstallationShowsBothTabsAndConvertsTheListedFiles) {
    CurrentSession().Opts.SetStr(85001, QDir::cleanPath(old_));
    frmConvert& f = Show();
    ASSERT_TRUE(f.tabConvert->isVisible());
    EXPECT_TRUE(f.tabConvert->isTabVisible(1));
    ASSERT_EQ(f.lstVoc->count(), 2);
    EXPECT_EQ(f.lstVoc->selectedItems().size(), 2);
    EXPECT_TRUE(f.SourceFolder().endsWith("Vokabeln/")) << f.SourceFolder().toStdString();
    EXPECT_EQ(f.cboLearnHelp->currentIndex(), 2);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    Click(f.cmdConvertVoc);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("2 Vokabeldateien wurden erfolgreich")) << shown[0].toStdString();
    EXPECT_EQ(VocFiles(Program().Paths.Voc + "Latein/"), QStringList{"rosa.vt2"});
    EXPECT_EQ(VocFiles(Program().Paths.Voc + "Griechisch/"), QStringList{"logos.vt2"});
    EXPECT_TRUE(session_.User().V1Imported);

    // The data tab: the user's data are taken over, and the box is off afterwards.
    f.tabConvert->setCurrentIndex(1);
    ASSERT_TRUE(f.chkUser->isChecked());
    EXPECT_TRUE(f.chkUser->text().contains("anna"));
    const int32_t sessions = session_.User().Sessions;
    Click(f.cmdConvertData);
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(session_.User().Sessions, sessions + 4);
    EXPECT_FALSE(f.chkUser->isChecked());
    EXPECT_EQ(f.lblStatusData->text(), QStringLiteral("Übertragung der Daten beendet."));

    // Closing acts as OK: the folder is kept for the next time.
    CurrentSession().Opts.SetStr(85001, QString());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(CurrentSession().Opts.Str(85001), QDir::cleanPath(old_));
}

TEST_F(ConvertWindow, AFolderOfVocFilesAloneShowsOnlyTheVocabularyTab) {
    CurrentSession().Opts.SetStr(85001, QDir::cleanPath(old_ + "Vokabeln"));
    frmConvert& f = Show();
    ASSERT_TRUE(f.tabConvert->isVisible());
    EXPECT_FALSE(f.tabConvert->isTabVisible(1));
    EXPECT_EQ(f.lstVoc->count(), 2);
    // Nothing selected: the window asks for a choice and converts nothing.
    f.lstVoc->clearSelection();
    DialogSeam::QueueButton(vbOK);
    Click(f.cmdConvertVoc);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Bitte markieren Sie")) << shown[0].toStdString();
    EXPECT_TRUE(VocFiles(Program().Paths.Voc + "Latein/").isEmpty());
    // A folder without either hides the tabs.
    f.dirMain->SetPath(prg_.file("Alt1/Data"));
    EXPECT_FALSE(f.tabConvert->isVisible());
    EXPECT_TRUE(f.OldFolder().isEmpty());
}

TEST_F(ConvertWindow, TheStartQuestionIsDueOnceForAConfiguredOldFolder) {
    EXPECT_FALSE(frmAskConvert::IsDue(session_.User(), session_->Opts));
    CurrentSession().Opts.SetStr(85001, QDir::cleanPath(old_));
    EXPECT_TRUE(frmAskConvert::IsDue(session_.User(), session_->Opts));
    frmAskConvert& q = frmAskConvert::Default();
    q.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
    // The close box only asks whether to end the program; No keeps the question.
    DialogSeam::QueueButton(vbNo);
    q.close();
    EXPECT_TRUE(q.isVisible());
    EXPECT_EQ(TakeShown().size(), 1);
    Click(q.cmdNoOldVersion);
    EXPECT_FALSE(q.isVisible());
    EXPECT_FALSE(frmAskConvert::IsDue(session_.User(), session_->Opts));
}

}  // namespace

// The menu item reaches the window: it stands inside the main window's work area,
// big enough to be used.
TEST_F(ConvertWindow, TheFileMenuShowsTheWindowInsideTheWorkArea) {
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    UnregisterForm("frmAskUser");
    mdiFrame& frame = mdiFrame::Default();
    frame.resize(800, 600);
    frame.show();
    frame.SetMenuStep(false, 2);
    frame.mnuConvert->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(frmConvert::Exists());
    frmConvert& f = frmConvert::Default();
    EXPECT_TRUE(f.isVisible());
    QWidget* sub = f.parentWidget() ? f.parentWidget() : &f;
    EXPECT_TRUE(sub->isVisible());
    EXPECT_GT(f.width(), 300);
    EXPECT_GT(f.height(), 200);
    const QRect inFrame(f.mapTo(&frame, QPoint(0, 0)), f.size());
    EXPECT_TRUE(frame.rect().intersects(inFrame)) << inFrame.x() << "," << inFrame.y();

    // A folder of ".voc" files chosen at 800x600: the tab appears with its buttons,
    // its status row and the notes beside the choices whole inside the page.
    f.dirMain->SetPath(old_ + "Vokabeln");
    QApplication::processEvents();
    ASSERT_TRUE(f.tabConvert->isVisible());
    const std::vector<QWidget*> bottom{f.cmdConvertVoc, f.cmdCancelConvertVoc, f.picStatus, f.lblStatusVoc};
    for (QWidget* w : bottom) {
        // Whole inside each window around it up to the main window: nothing clips it.
        for (QWidget* around = w->parentWidget(); around && around != &frame; around = around->parentWidget()) {
            const QRect r(w->mapTo(around, QPoint(0, 0)), w->size());
            EXPECT_TRUE(around->rect().contains(r))
                << w->objectName().toStdString() << " at " << r.y() << "+" << r.height() << " in "
                << around->metaObject()->className() << " of height " << around->height();
        }
    }
    for (QLabel* l : {f.Label2, f.Label3}) EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
    delete &frame;
}
