// The whole road of a learner, offscreen, in the real windows: the first start
// on a fresh program folder, the new user's sign-in, the Latin sample file
// opened through the browser, one chapter marked in the selection window, the
// lesson settings of type 3, a few typed answers in the query window, the
// cancel command, the evaluation window and its OK, and what that booked.
#include "MainWindowFixture.h"

#include "core/NumberRules.h"
#include "core/OptKeys.h"
#include "core/ShortInfo.h"
#include "core/SysFiles.h"
#include "lesson/SysEdit.h"
#include "lesson/SysRec.h"
#include "lesson/frmUnit.h"
#include "mainwin/StartPaths.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/SelectionGlobals.h"
#include "selection/frmFilter.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/query/frmAbfrage.h"
#include "training/services/LessonClock.h"
#include "training/services/LessonRecords.h"
#include "training/services/UnitKeys.h"
#include "users/UserFile.h"
#include "users/frmHint.h"
#include "users/frmNewUser.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class RoadTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        // The shipped Latin sample file, as the setup puts it into the program folder.
        QDir().mkpath(gVocPath + "Latein");
        ASSERT_TRUE(QFile::copy(ShippedDataDir() + "Vokabeln/Latein/Grundwortschatz.vt2",
                                gVocPath + "Latein/Grundwortschatz.vt2"));
        QFile(gVocPath + "Latein/Grundwortschatz.vt2").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // A short information that shows anyway is closed as the user would.
        QObject::connect(&hintCloser_, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser_.start(0);
        sysCount_ = gSysCount[0];
    }
    void TearDown() override {
        hintCloser_.stop();
        if (frmAbfrage::Exists()) {
            frmAbfrage::Default().Ending = true;
            frmAbfrage::Default().hide();
        }
        if (frmEvaluate::Exists()) frmEvaluate::Default().hide();
        if (frmFilter::Exists()) frmFilter::Default().hide();
        CloseVocDB(true);
        DialogSeam::Clear();
        ReleaseLessonClock();
        gSysCount[0] = sysCount_;
        gSysListDirty = true;
        MainWindowTest::TearDown();
    }
    // The German answer of an entry: the first line of its second-language field.
    static QString AnswerOf(int32_t vocNr) {
        DbRecordset rs = gVocDb.OpenRecordset(QStringLiteral("SELECT Deutsch FROM Voc WHERE Nr = %1").arg(vocNr));
        return rs.Eof() ? QString() : rs.Value(QStringLiteral("Deutsch")).asText().section(QStringLiteral("\r\n"), 0, 0);
    }
    // Types an answer, Enter grades it, Enter books it.
    // Characters beyond ASCII (the umlauts of many meanings) come as key events
    // with their text, as a German keyboard sends them.
    static void Answer(frmAbfrage& w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(w.rtfInput, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, w.rtfInput, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(w.rtfInput, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(w.picText[0]), Qt::Key_Return);
    }
    static QLabel* Row(const std::vector<QLabel*>& rows, const QString& text) {
        for (QLabel* l : rows)
            if (l && l->isVisible() && l->text().endsWith(text)) return l;
        return nullptr;
    }
    QTimer hintCloser_;
    int32_t sysCount_ = 0;
};

}  // namespace

TEST_F(RoadTest, FromTheFirstSignInToTheBookedLesson) {
    // First start: no user yet, so the new-user window opens.
    Main(prg->path());
    ASSERT_TRUE(spy.contains("FirstWindow NewUser"));
    SetOptBool(kOptHintOff, true);
    frmNewUser& create = frmNewUser::Default();
    ASSERT_TRUE(create.isVisible());
    QTest::keyClicks(create.txtName, "Lena Weber");
    QTest::keyClicks(create.txtShortcut, "lena");
    QTest::keyClick(create.txtShortcut, Qt::Key_Return);
    ASSERT_EQ(gUser.ShortName, "lena");
    const int32_t sessions = gUser.Sessions;
    SetOptBool(kOptHintOff, true);
    SetOptInt(Opt_UserLevel, 3);
    mdiFrame& f = mdiFrame::Default();
    ASSERT_EQ(gMenuStep, 1);
    // The user's own learning system: one query box whose right answer leads to
    // the learned box, saved into the user's folder and read back from there.
    const int32_t sysNo = gSysCount[0] + 1;
    GrowSysTable(sysNo);
    SysRec one = gSysTable[0][1];
    one.Name = QStringLiteral("Ein Fach");
    one.BoxCount = 1;
    one.RightTarget[1] = 2;
    one.RightDelay[1] = 3;
    one.WrongTarget[1] = 1;
    one.WrongDelay[1] = 3;
    gSysTable[0][size_t(sysNo)] = one;
    gSysCount[0] = sysNo;
    SaveSys(true, 0);
    gSysCount[0] = 0;
    LoadSys(true, 0);
    ASSERT_EQ(gSysCount[0], sysNo);
    gSysListDirty = true;

    // The browser: the language folder, then the file.
    QLabel* lang = nullptr;
    for (QLabel* l : f.lblVPath)
        if (l->isVisible() && l->text() == "Latein") lang = l;
    ASSERT_NE(lang, nullptr);
    QTest::mouseClick(lang, Qt::LeftButton);
    ASSERT_EQ(gMenuStep, 2);
    QLabel* file = nullptr;
    for (QLabel* l : f.lblVFile)
        if (l->isVisible() && l->text() == "Grundwortschatz") file = l;
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(file, Qt::LeftButton);
    ASSERT_EQ(gMenuStep, 3);
    ASSERT_EQ(gOpenFile.Name, "Grundwortschatz");

    // The selection window: the first chapter marked, OK leads to step 4.
    frmFilter& sel = frmFilter::Default();
    ASSERT_TRUE(sel.isVisible());
    QApplication::processEvents();
    int32_t chapRow = 0;
    for (const ChapDirHit& hit : ChapDirHits)
        if (gChapDir[size_t(hit.Row)].Text == "Verben") chapRow = hit.Row;
    ASSERT_GT(chapRow, 0);
    const ChapDirRow& row = gChapDir[size_t(chapRow)];
    QTest::mouseClick(sel.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(row.DrawX + 20, row.DrawY + 4));
    EXPECT_EQ(sel.lblSel->text(), "37");
    sel.cmdOK_Click();
    ASSERT_EQ(gMenuStep, 4);
    EXPECT_FALSE(sel.isVisible());

    // The lesson clock stands still from here on, so every answer takes the same time.
    const int32_t today = int32_t(TodayDayNumber());
    HoldLessonClock(today, 36000);

    // The lesson settings: type 3, Next starts the lesson.
    frmUnit& unit = frmUnit::Default();
    ASSERT_TRUE(unit.isVisible());
    unit.SetTrain(3);
    unit.cboLearnSys->setCurrentIndex(SysNoToList(0, int16_t(sysNo)));
    ASSERT_EQ(unit.cboLearnSys->currentText(), "Ein Fach");
    emit unit.cboLearnSys->activated(unit.cboLearnSys->currentIndex());
    unit.cmdStart_Click();
    ASSERT_EQ(gMenuStep, 5);
    frmAbfrage& q = frmAbfrage::Default();
    ASSERT_TRUE(q.isVisible());
    ASSERT_TRUE(q.EntryShown);

    // Three answers: right, wrong, right.
    std::vector<int32_t> asked;
    for (int i = 0; i < 3; ++i) {
        const int32_t nr = gCurEntry.VocNr;
        asked.push_back(nr);
        Answer(q, i == 1 ? QStringLiteral("xxxx") : AnswerOf(nr));
    }

    // The two right answers reached the learned box, the wrong one did not.
    EXPECT_EQ(gBoxCount[0][2], 2);

    // The cancel command; the lesson is not kept, so the evaluation shows.
    DialogSeam::QueueButton(vbNo);
    q.mnuCancel_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Möchten Sie diese Lektion speichern und später an dieser Stelle fortsetzen?");
    EXPECT_FALSE(q.isVisible());
    frmEvaluate& ev = frmEvaluate::Default();
    ASSERT_TRUE(ev.isVisible());
    EXPECT_EQ(ev.lblTitle->text(), "Auswertung des Vokabel-Trainings");

    // Two entries passed into the learned box: the window shows them.
    EXPECT_EQ(ev.lblLearned->text().trimmed(), "2");
    const int32_t learnedBefore = gUser.LearnedCount;

    // OK books the lesson.
    ev.cmdOK_Click();
    EXPECT_FALSE(ev.isVisible());
    EXPECT_EQ(gMenuStep, 3);
    EXPECT_TRUE(sel.isVisible());
    // Equal times and no errors: the lesson value 95 (time share 10), the
    // first rating of each entry.
    for (int32_t nr : {asked[0], asked[2]}) {
        EXPECT_EQ(GetVocValue(nr), 95) << nr;
        EXPECT_EQ(GetVocLastLearn(nr) / 8640, today) << nr;
        EXPECT_EQ(GetVocRateCount(nr), 1) << nr;
    }
    // The wrongly answered entry never reached the learned box: nothing booked.
    EXPECT_EQ(GetVocValue(asked[1]), 0);
    EXPECT_EQ(GetVocLastLearn(asked[1]), 0);
    EXPECT_EQ(GetVocRateCount(asked[1]), 0);
    // The user's statistics: one lesson of two entries in the overall and the
    // type's category, the learned count and one session for this sign-in.
    EXPECT_EQ(gUser.LearnedCount, learnedBefore + 2);
    for (int cat : {0, 7}) {
        EXPECT_EQ(gUser.StatLessons[size_t(cat)], 1) << cat;
        EXPECT_EQ(gUser.StatEntries[size_t(cat)], 2) << cat;
        EXPECT_EQ(gUser.StatRating[size_t(cat)], 190) << cat;
    }
    EXPECT_EQ(gUser.Sessions, sessions + 1);
    // Both are saved: the personal list and the user file read back the same.
    EXPECT_TRUE(QFile::exists(gFiPath));
    const UserLoad stored = ReadUserRec("lena");
    EXPECT_EQ(stored.rec.StatLessons[0], 1);
    EXPECT_EQ(stored.rec.StatEntries[0], 2);
    EXPECT_EQ(stored.rec.LearnedCount, gUser.LearnedCount);
    EXPECT_EQ(stored.rec.Sessions, sessions + 1);
}
