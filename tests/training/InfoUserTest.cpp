// The user information window and its figures: a fixture user with a known
// record and the personal data of files in two language folders.
#include "support/ProgramOptions.h"
#include "training/userinfo/frmInfoUser.h"
#include "core/settings/Session.h"
#include "users/InfoUserStats.h"

#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/Digest.h"
#include "users/UserFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

int32_t Today() { return int32_t(std::floor(TodayDayNumber())); }

TEST(InfoUserStats, HoursMinutesAndQuotients) {
    EXPECT_EQ(HoursMinutes(359999), "0:59");
    EXPECT_EQ(HoursMinutes(360000), "1:00");
    EXPECT_EQ(HoursMinutes(123 * 360000 + 7 * 6000), "123:07");
    EXPECT_EQ(Quotient(10, 4, 2), "2,50");
    EXPECT_EQ(Quotient(10, 0, 2), "");
}

TEST(InfoUserStats, Milestones) {
    EXPECT_EQ(MilestoneToCongratulate(26, 0), 25);
    EXPECT_EQ(MilestoneToCongratulate(25, 0), 25);
    EXPECT_EQ(MilestoneToCongratulate(160, 24), 150);
    EXPECT_EQ(MilestoneToCongratulate(160, 150), 0);
    EXPECT_TRUE(MilestoneText(25, 26).contains("Sie haben über 25-mal mit dem Glossamarunder trainiert."));
    EXPECT_TRUE(MilestoneText(25, 25).contains("Sie haben jetzt 25-mal"));
}

TEST(InfoUserStats, FailedSignInNotice) {
    const double now = Today() + 0.5;
    EXPECT_EQ(FailedLoginText(now - 3.0 / 1440, now), "");
    EXPECT_EQ(FailedLoginText(0, now), "");
    EXPECT_EQ(FailedLoginText(-(now - 1), now), "");
    EXPECT_TRUE(FailedLoginText(now - 10.0 / 1440, now).startsWith("Hinweis: Heute um 11:50:00 Uhr hat jemand"));
    EXPECT_TRUE(
        FailedLoginText(now - 2, now).startsWith("Hinweis: Am " + DateToText(Today() - 2) + " um 12:00:00 Uhr"));
}

TEST(InfoUserStats, InventedValuesFillTheHistory) {
    UserRec rec = gUserTemplate;
    InventValues(rec, Today());
    EXPECT_EQ(rec.Sessions, 400);
    EXPECT_EQ(rec.DayDate[1], Today());
    EXPECT_EQ(rec.DayPoints[400], 0);
    for (int i = 2; i <= 400; ++i) {
        const int gap = rec.DayDate[size_t(i - 1)] - rec.DayDate[size_t(i)];
        EXPECT_TRUE(gap >= 1 && gap <= 6) << i;
    }
}

class InfoUserWindowTest : public testing::Test {
protected:
    TestSession session_;
    TempProgramFolder prg;
    // The open file's entry count and list path and the skipped activation, put
    // back after the test.
    KeptValue<int32_t> maxVocNr_{CurrentVocFile().MaxVocNr};
    KeptValue<QString> vocListPath_{CurrentVocFile().VocListPath};
    KeptValue<bool> skipActivate_{gSkipActivate};
    QTimer hintCloser;
    void SetUp() override {
        ClearProgramOptions();
        session_->TesterLevel = 0;
        MakeUserRec(session_.User(), "tom", "Tom Test", "", &CurrentSession());
        session_.User().Sessions = 12;
        session_.User().LastMilestone = 0;
        session_.User().StatLessons[0] = 4;
        session_.User().StatEntries[0] = 10;
        session_.User().StatTime[0] = 360000 + 5 * 6000;
        session_.User().StatPoints[0] = 1500;
        session_.User().EntryBonus = 20;
        session_.User().StatLessons[3 + 4] = 2;
        session_.User().StatEntries[3 + 4] = 5;
        session_.User().StatTime[3 + 4] = 6000;
        SaveUser(session_.User(), &CurrentSession());
        QObject::connect(&hintCloser, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser.start(0);
    }
    void TearDown() override {
        if (frmInfoUser::Exists()) delete &frmInfoUser::Default();
        CurrentVocFile().List.Clear();
    }
    // The personal data of one trained file: its folder, entry count and entries
    // (value, rating count, days since the last learning).
    void TrainedFile(const QString& id, const QString& folder, int32_t count,
                     const std::vector<std::tuple<int, int, int>>& entries) {
        ClearProgramOptions();
        CurrentVocFile().Opts().SetStr(15001, folder);
        CurrentVocFile().Opts().SetLong(13018, count);
        GroupSave(CurrentVocFile().Opts(), 1, session_.User().TrainingPath + id + ".tro");
        CurrentVocFile().List.Clear();
        *maxVocNr_ = count;
        CurrentVocFile().List.Grow(count);
        int n = 1;
        for (auto [value, rates, age] : entries)
            CurrentVocFile().List.SetItem(n++, 0, value, rates, 0, (Today() - age) * 8640 + 100, 0, 0);
        *vocListPath_ = session_.User().TrainingPath + id + ".trt";
        WriteVocList(CurrentVocFile());
    }
    frmInfoUser& Open() {
        frmInfoUser& w = frmInfoUser::Default();
        *skipActivate_ = false;  // as the tracked show of the main window does
        w.show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(InfoUserWindowTest, TotalsTypeAndFoldersByHand) {
    TrainedFile("f1", "Latein", 10, {{50, 2, 3}, {0, 0, 0}, {100, 4, 1}});
    TrainedFile("f2", "latein", 5, {{30, 1, 10}});
    TrainedFile("f3", "Griechisch", 7, {});
    ClearProgramOptions();
    frmInfoUser& w = Open();
    w.tabStatistic->setCurrentIndex(0);
    EXPECT_EQ(w.lblSit->text(), "12");
    EXPECT_EQ(w.lblUnit->text(), "4");
    EXPECT_EQ(w.lblWordsAvg->text(), "2,50");
    EXPECT_EQ(w.lblTime->text(), "1:05");
    EXPECT_EQ(w.lblPointsSum->text(), "1.520");
    w.cboTrainType->setCurrentIndex(2);  // Trainieren
    EXPECT_EQ(w.lblUnit2->text(), "2");
    EXPECT_EQ(w.lblWordsAvg2->text(), "2,50");
    EXPECT_EQ(w.lblTime2->text(), "0:01");
    ASSERT_EQ(w.cboFolder->count(), 3);
    EXPECT_EQ(w.cboFolder->currentText(), AllLanguagesName());
    EXPECT_EQ(w.lblnVoc->text(), "22");
    EXPECT_EQ(w.lblLearned->text(), "3");
    EXPECT_EQ(w.lblVal->text(), "60");
    EXPECT_EQ(w.lblAge->text(), "5");
    EXPECT_EQ(w.lblUnits->text(), "2,33");
    w.cboFolder->setCurrentIndex(w.cboFolder->findText("Griechisch"));
    EXPECT_EQ(w.lblnVoc->text(), "7");
    EXPECT_EQ(w.lblVal->text(), "--");
    w.cmdOK_Click();
}

// An options file that cannot be read whole counts for nothing: it is named once,
// in plain words, and stays as it is; the other files are counted as before.
TEST_F(InfoUserWindowTest, DamagedOptionsFileIsNamedOnceAndCountsForNothing) {
    TrainedFile("f1", "Latein", 10, {{50, 2, 3}});
    TrainedFile("f2", "Griechisch", 7, {{30, 1, 10}});
    const QString damaged = session_.User().TrainingPath + "f2.tro";
    QFile tro(damaged);
    ASSERT_TRUE(tro.resize(tro.size() / 2));
    ASSERT_TRUE(tro.open(QIODevice::ReadOnly));
    const QByteArray cut = tro.readAll();
    tro.close();
    for (int scan = 1; scan <= 2; ++scan) {
        if (scan == 1) DialogSeam::QueueButton(vbOK);
        const std::vector<FolderStat> rows = FolderStats(session_.User().TrainingPath, Today());
        ASSERT_EQ(rows.size(), 2u) << scan;  // the sums and Latein alone
        EXPECT_EQ(rows[1].folder, "Latein");
        EXPECT_EQ(rows[0].available, 10);
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << scan;
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(damaged) &&
                    DialogSeam::Shown()[0].text.contains("wird nicht überschrieben"))
            << DialogSeam::Shown()[0].text.toStdString();
    }
    ASSERT_TRUE(tro.open(QIODevice::ReadOnly));
    EXPECT_EQ(tro.readAll(), cut);
}

TEST_F(InfoUserWindowTest, MilestoneAndFailedSignInOnActivation) {
    session_.User().Sessions = 26;
    // Ten minutes ago: old enough to be reported at any hour. Whether the notice
    // says "Heute" or names the date depends on the clock and is covered with a
    // fixed time in InfoUserStats.FailedSignInNotice.
    session_.User().FailedLoginAt = NowDayNumber() - 10.0 / 1440;
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    frmInfoUser& w = Open();
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Sie haben über 25-mal"));
    EXPECT_TRUE(DialogSeam::Shown()[1].text.startsWith("Hinweis: "));
    EXPECT_TRUE(DialogSeam::Shown()[1].text.contains(" um "));
    EXPECT_EQ(session_.User().LastMilestone, 25);
    EXPECT_LT(session_.User().FailedLoginAt, 0);
    EXPECT_TRUE(w.cmdCheat->isHidden());
    w.cmdOK_Click();
}

TEST_F(InfoUserWindowTest, NameAndPasswordChangesSurviveARestart) {
    frmInfoUser& w = Open();
    QTest::mouseClick(w.cmdChangeName, Qt::LeftButton);
    EXPECT_TRUE(w.txtOldPassword->isHidden());  // no password yet
    w.txtName->setText("Thomas");
    w.txtPassword->setText("Geheim");
    w.txtPassword2->setText("Geheim");
    DialogSeam::QueueButton(vbYes);  // protect with this password
    QTest::mouseClick(w.cmdChange, Qt::LeftButton);
    UserRec saved = ReadUserRec("tom").rec;
    EXPECT_EQ(saved.FullName, "Thomas");
    EXPECT_TRUE(PasswordMatches(saved.PasswordDigest, "geheim"));
    EXPECT_FALSE(saved.PasswordDigest.contains("eheim"));
    // Now a password is stored: changing it asks for the current one.
    QTest::mouseClick(w.cmdChangeName, Qt::LeftButton);
    EXPECT_FALSE(w.txtOldPassword->isHidden());
    w.txtPassword->setText("neu");
    w.txtPassword2->setText("neu");
    w.txtOldPassword->setText("falsch");
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(w.cmdChange, Qt::LeftButton);
    EXPECT_EQ(DialogSeam::Shown().last().text, "Das bisherige Passwort ist nicht richtig.");
    w.txtOldPassword->setText("GEHEIM");
    DialogSeam::QueueButton(vbYes);
    QTest::mouseClick(w.cmdChange, Qt::LeftButton);
    saved = ReadUserRec("tom").rec;
    EXPECT_TRUE(PasswordMatches(saved.PasswordDigest, "neu"));
    EXPECT_EQ(saved.FullName, "Thomas");
    w.cmdOK_Click();
}

TEST_F(InfoUserWindowTest, InventedValuesOnlyForTesters) {
    session_->TesterLevel = 80;
    frmInfoUser& w = Open();
    EXPECT_FALSE(w.cmdCheat->isHidden());
    DialogSeam::QueueButton(vbNo);
    QTest::mouseClick(w.cmdCheat, Qt::LeftButton);
    EXPECT_EQ(session_.User().Sessions, 12);
    DialogSeam::QueueButton(vbYes);
    QTest::mouseClick(w.cmdCheat, Qt::LeftButton);
    EXPECT_EQ(session_.User().Sessions, 400);
    w.cmdOK_Click();
}

}  // namespace
