// Continuing an interrupted lesson offscreen: the list of saved lessons with its
// details, deleting after the question, the folder it keeps to, and a query
// lesson chosen in the list and resumed in the query window where it stopped.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/NumberRules.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "lesson/SavedUnits.h"
#include "lesson/frmContUnit.h"
#include "mainwin/StatusLine.h"
#include "mainwin/mdiFrame.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "training/services/UnitFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kLatin[3][2] = {
    {"amicus\r\n<ent><wrd><lin>amicus</lin></wrd></ent>", "Freund\r\n<ent><wrd><lin>Freund</lin></wrd></ent>"},
    {"domus\r\n<ent><wrd><lin>domus</lin></wrd></ent>", "Haus\r\n<ent><wrd><lin>Haus</lin></wrd></ent>"},
    {"via\r\n<ent><wrd><lin>via</lin></wrd></ent>", "Weg\r\n<ent><wrd><lin>Weg</lin></wrd></ent>"},
};

constexpr int32_t kSaveSec = 17 * 3600 + 4 * 60 + 12;

class ContUnit : public VocFileFixture {
protected:
    TestLesson lesson;
    TestSession session_;
    // The main window's step and the chosen chapters' text, put back after the
    // test; the test's lesson starts without the parts the windows own.
    KeptValue<MainState> main_{CurrentMainState()};
    KeptValue<QString> chapText_{CurrentSelection().chapText};
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false,
                     prg_.file("Data/Def/OptTrain-A.dat"));
        CurrentSession().Opts.SetBool(Opt_ShowChapter, false);
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        session_->User.ShortName = QStringLiteral("anna");
        SetUserFolders(session_->User);
        QDir().mkpath(session_->User.TrainingPath);
        file_.FiPath = session_->User.TrainingPath + QStringLiteral("Cicero.tro");
        MakeOpenFile();
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        for (const auto& e : kLatin) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(QString::fromUtf8(e[0])));
            rs.SetValue(cols[1], DbValue(QString::fromUtf8(e[1])));
            rs.Update();
        }
        rs.Close();
        CountVocs(CurrentVocFile());
        CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
        CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Cicero"));
        today_ = int32_t(TodayDayNumber());
    }
    void TearDown() override {
        if (frmAbfrage::Exists()) {
            frmAbfrage::Default().Ending = true;
            frmAbfrage::Default().hide();
        }
        if (frmContUnit::Exists()) delete &frmContUnit::Default();
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        UnregisterForm("frmContUnit");
        UnregisterForm("frmAbfrage");
        ReleaseLessonClock();
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }

    // A query lesson of the three entries, interrupted daysAgo days back with the
    // progress given: entry 1 in box 2, entry 2 drawn and waiting in the queue.
    QString Save(const QString& name, int16_t type, float progress, int daysAgo) {
        HoldLessonClock(today_ - daysAgo, kSaveSec + 0.5);
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetInt(Opt_UnitMode, 0);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, 3);
        CurrentLesson().Opts().SetLong(Opt_UnitDrawn, 2);
        CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 1);
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 4200);
        CurrentLesson().Opts().SetSng(Opt_UnitRating, progress);
        CurrentLesson().Opts().SetLong(Opt_UnitStartDate, today_ - daysAgo - 1);
        CurrentLesson().Opts().SetLong(Opt_UnitStartTime, 8 * 3600);
        lesson->UnitList.assign(20, gEmptyEntry);
        for (int32_t i = 1; i <= 3; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e.VocNr = i;
            e.SelRow = i;
            e.PartKind = 1;
            e.QuWordMask = "3";
            e.AnWordMask = "3";
        }
        lesson->UnitList[1].Box = 2;
        lesson->UnitList[1].AskCount = 1;
        lesson->UnitList[2].Box = -1;
        lesson->UnitQueue.assign(51, 0);
        lesson->UnitQueue[1] = 2;
        SysRec s;
        s.Name = "Fünf Kästen";
        s.BoxCount = 5;
        for (int i = 1; i <= 5; ++i) {
            s.RightTarget[size_t(i)] = int16_t(i + 1);
            s.WrongTarget[size_t(i)] = 1;
            s.RightDelay[size_t(i)] = 3;
            s.WrongDelay[size_t(i)] = 1;
        }
        lesson->UnitSys[0] = s;
        for (auto& row : lesson->BoxCount) row.fill(0);
        lesson->BoxCount[0][0] = 1;
        lesson->BoxCount[0][2] = 1;
        QString path = session_->User.TrainingPath + name;
        EXPECT_TRUE(SaveUnit(*lesson, path, {*session_, CurrentSelection(), CurrentVocFile()}));
        ReleaseLessonClock();
        return path;
    }
    // Shows the dialog as the main window offers it: the lessons of the file
    // "Cicero" in the folder (the learner's Training folder by default).
    frmContUnit& Show(const QString& folder = QString()) {
        frmContUnit& w = frmContUnit::Default();
        w.Folder = folder.isEmpty() ? session_->User.TrainingPath : folder;
        w.Chosen = QStringLiteral("Cicero*.tru");
        ShowFormTracked(&w, 0);
        return w;
    }
    static QStringList Items(const frmContUnit& w) {
        QStringList items;
        for (int i = 0; i < w.lstCont->count(); ++i) items << w.lstCont->item(i)->text();
        return items;
    }
    QString Training(const char* name) const { return session_->User.TrainingPath + QLatin1String(name); }
    // A saved lesson whose file is cut in half: its head reads, its body does not.
    void SaveDamaged(const char* name) {
        Save(QLatin1String(name), 3, 33, 1);
        QFile cut(Training(name));
        cut.open(QIODevice::ReadWrite);
        cut.resize(cut.size() / 2);
        cut.close();
    }
    int32_t today_ = 0;
};

TEST_F(ContUnit, ListShowsTheReadableLessonsWithTheirDetails) {
    Save("Cicero_001.tru", 3, 34.5f, 0);
    Save("Cicero_002.tru", 3, 10, 0);
    QFile cut(Training("Cicero_002.tru"));
    cut.open(QIODevice::ReadWrite);
    cut.resize(30);  // cut short inside the head
    cut.close();
    Save("Cicero_003.tru", 5, 34.4f, 2);
    frmContUnit& w = Show();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(Items(w), QStringList({"1. Trainieren (35% bearbeitet) von heute, 17:04:12 Uhr",
                                     "2. Diktat (34% bearbeitet) von vorgestern, 17:04:12 Uhr"}));
    EXPECT_TRUE(w.lblInfo->text().startsWith("Wenn Sie eine der abgebrochenen Lektionen"))
        << w.lblInfo->text().toStdString();
    // The first lesson is chosen and shown.
    EXPECT_EQ(w.lstCont->currentRow(), 0);
    EXPECT_EQ(w.lblTrainType->text(), " Trainieren");
    EXPECT_EQ(w.lblnAbfStart->text(), "3");
    EXPECT_EQ(w.lblBegin->text(), " Gestern, 08:00:00 Uhr");
    EXPECT_EQ(w.lblCancel->text(), " Heute, 17:04:12 Uhr");
    EXPECT_EQ(w.lblTimeSumCapt->text(), "Lernzeit bisher:");
    EXPECT_EQ(w.lblTimeSum->text(), " 00:00:42");
    EXPECT_EQ(w.lblProgress->text(), "34,5%");
    EXPECT_FALSE(w.cmdDelete->isHidden());
    w.lstCont->setCurrentRow(1);
    EXPECT_EQ(w.lblTrainType->text(), " Diktat");
    EXPECT_EQ(w.lblCancel->text(), " Vorgestern, 17:04:12 Uhr");
    EXPECT_EQ(w.lblProgress->text(), "34,4%");
    EXPECT_EQ(w.lstCont->toolTip(), Items(w)[1]);
    w.cmdOK->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Chosen, "Cicero_003.tru");
}

TEST_F(ContUnit, DeleteAsksAndRemovesOnlyTheChosenFile) {
    for (const char* name : {"Cicero_001.tru", "Cicero_002.tru", "Cicero_003.tru"}) Save(name, 3, 50, 1);
    QFile(Training("Cicero2_001.tru")).open(QIODevice::WriteOnly);
    frmContUnit& w = Show();
    w.lstCont->setCurrentRow(2);
    // No keeps the file.
    DialogSeam::QueueButton(vbNo);
    w.cmdDelete->click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(
        DialogSeam::Shown()[0].text.contains("Möchten Sie die Lektion 'Trainieren (50% bearbeitet) von gestern"))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(Training("Cicero_003.tru")));
    EXPECT_EQ(w.lstCont->count(), 3);
    // Yes deletes it; the new last lesson is chosen.
    DialogSeam::QueueButton(vbYes);
    w.cmdDelete->click();
    EXPECT_FALSE(QFile::exists(Training("Cicero_003.tru")));
    EXPECT_EQ(w.lstCont->count(), 2);
    EXPECT_EQ(w.lstCont->currentRow(), 1);
    EXPECT_EQ(w.Records()[size_t(w.SelectedRec())].FileName, "Cicero_002.tru");
    w.lstCont->setCurrentRow(0);
    DialogSeam::QueueButton(vbYes);
    w.cmdDelete->click();
    EXPECT_FALSE(QFile::exists(Training("Cicero_001.tru")));
    EXPECT_EQ(Items(w), QStringList({"1. Trainieren (50% bearbeitet) von gestern, 17:04:12 Uhr"}));
    EXPECT_TRUE(w.lblInfo->text().startsWith("Wenn Sie die zuletzt abgebrochene Lektionen"));
    // Deleting the only lesson closes the dialog with nothing chosen.
    DialogSeam::QueueButton(vbYes);
    w.cmdDelete->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Chosen, "");
    EXPECT_TRUE(QFile::exists(Training("Cicero2_001.tru")));
    EXPECT_FALSE(QFile::exists(Training("Cicero_002.tru")));
}

TEST_F(ContUnit, OnlyTheLearnersTrainingFolderIsListed) {
    // Lesson files in another folder are neither listed nor deleted from it.
    const QString other = prg_.file("Elsewhere/");
    QDir().mkpath(other);
    Save("Cicero_001.tru", 3, 50, 1);
    QFile::copy(Training("Cicero_001.tru"), other + "Cicero_001.tru");
    frmContUnit& w = Show(other);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Chosen, "");
    EXPECT_EQ(w.lstCont->count(), 0);
    // Continue without a chosen lesson gives no lesson.
    Show();
    ASSERT_EQ(w.lstCont->count(), 1);
    w.lstCont->clearSelection();
    EXPECT_TRUE(w.cmdDelete->isHidden());
    w.cmdOK->click();
    EXPECT_EQ(w.Chosen, "");
}

TEST_F(ContUnit, ChosenQueryLessonResumesInTheQueryWindow) {
    *chapText_ = QStringLiteral("Verben");
    const QString path = Save("Cicero_001.tru", 3, 33, 1);
    *chapText_ = QStringLiteral("Nomen");
    Save("Cicero_002.tru", 5, 10, 0);
    chapText_->clear();
    // The running state is gone before the lesson is continued.
    GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
    lesson->UnitList.assign(20, gEmptyEntry);
    lesson->UnitSys[0] = SysRec{};
    RegisterForm("frmContUnit", [] { return static_cast<QWidget*>(&frmContUnit::Default()); });
    RegisterForm("frmAbfrage", [] { return static_cast<QWidget*>(&frmAbfrage::Default()); });
    mdiFrame& main = mdiFrame::Default();
    main.resize(1280, 900);
    main.show();
    main_->MenuStep = 3;
    bool offered = false;
    QTimer::singleShot(0, &main, [&offered] {
        frmContUnit& w = frmContUnit::Default();
        offered = w.isVisible() && w.lstCont->count() == 2;
        w.lstCont->setCurrentRow(0);
        w.cmdOK->click();
    });
    main.OfferUnitContinue();
    QApplication::processEvents();
    EXPECT_TRUE(offered);
    frmAbfrage& q = frmAbfrage::Default();
    EXPECT_TRUE(q.isVisible());
    EXPECT_EQ(main_->MenuStep, 5);
    EXPECT_EQ(lesson->UnitFile, path);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_TrainingType), 3);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), 3);
    EXPECT_EQ(lesson->UnitSys[0].BoxCount, 5);
    EXPECT_EQ(lesson->UnitList[1].VocNr, 1);
    EXPECT_EQ(lesson->UnitList[1].Box, 2);
    EXPECT_EQ(lesson->UnitList[1].AskCount, 1);
    EXPECT_EQ(lesson->UnitList[3].VocNr, 3);
    // It goes on from the saved position: two entries had been drawn, a new lesson starts at none.
    EXPECT_GE(CurrentLesson().Opts().Long(Opt_UnitDrawn), 2);
    // The autosave stamp lies two days back, so the first entry shown saves the lesson at once.
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitSaved), 1);
    EXPECT_TRUE(q.EntryShown);
    EXPECT_EQ(CurrentSelection().shownCount, 3);
    EXPECT_EQ(main_->StatusTrain, "Trainieren");
    // The status line names the lesson's chapters as before the interruption.
    EXPECT_TRUE(StatusLineText(CurrentSession().User, *main_, CurrentVocFile(), CurrentSelection())
                    .endsWith(QStringLiteral(" / Trainieren / Verben")))
        << StatusLineText(CurrentSession().User, *main_, CurrentVocFile(), CurrentSelection()).toStdString();
    // The main window is active again after the dialog, with the focus in the
    // lesson: the next key reaches it without a click.
    EXPECT_EQ(QApplication::activeWindow(), &main);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(q.isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTut));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    // The other lesson stays for later.
    EXPECT_TRUE(QFile::exists(Training("Cicero_002.tru")));
}

TEST_F(ContUnit, ALessonThatCannotBeLoadedIsReportedAndNothingOpens) {
    // The one saved lesson is resumed at once from the menu; its file is damaged.
    SaveDamaged("Cicero_001.tru");
    RegisterForm("frmAbfrage", [] { return static_cast<QWidget*>(&frmAbfrage::Default()); });
    mdiFrame& main = mdiFrame::Default();
    main.show();
    main_->MenuStep = 3;
    DialogSeam::QueueButton(vbOK);  // the report of the damaged file
    DialogSeam::QueueButton(vbOK);  // the lesson could not be loaded
    main.mnuUnitContinue_Click();
    QStringList texts;
    for (const ShownDialog& d : DialogSeam::Shown()) texts << d.text;
    EXPECT_TRUE(texts.join("|").contains("Die unterbrochene Lektion konnte nicht geladen werden!"))
        << texts.join("|").toStdString();
    EXPECT_FALSE(frmAbfrage::Exists() && frmAbfrage::Default().isVisible());
    EXPECT_EQ(main_->MenuStep, 3);
    EXPECT_TRUE(QFile::exists(Training("Cicero_001.tru")));
}

// The one saved lesson cannot be loaded: after the message it is offered in the
// list, where it can be deleted, instead of failing the same way at every try.
TEST_F(ContUnit, TheOneLessonThatCannotBeLoadedIsOfferedForDeletion) {
    SaveDamaged("Cicero_001.tru");
    RegisterForm("frmContUnit", [] { return static_cast<QWidget*>(&frmContUnit::Default()); });
    RegisterForm("frmAbfrage", [] { return static_cast<QWidget*>(&frmAbfrage::Default()); });
    mdiFrame& main = mdiFrame::Default();
    main.show();
    main_->MenuStep = 3;
    DialogSeam::QueueButton(vbOK);  // the report of the damaged file
    DialogSeam::QueueButton(vbOK);  // the lesson could not be loaded
    bool offered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!frmContUnit::Exists() || !frmContUnit::Default().isVisible()) return;
        poll.stop();
        frmContUnit& w = frmContUnit::Default();
        offered = w.lstCont->count() == 1 && w.cmdDelete->isVisible();
        DialogSeam::QueueButton(vbYes);  // delete it
        w.cmdDelete->click();
    });
    poll.start(10);
    main.mnuUnitContinue_Click();
    poll.stop();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(QFile::exists(Training("Cicero_001.tru")));
    EXPECT_FALSE(frmAbfrage::Exists() && frmAbfrage::Default().isVisible());
    EXPECT_EQ(main_->MenuStep, 3);
}

}  // namespace

namespace {

TEST_F(ContUnit, OfferWithOnlyUnreadableLessonsEndsAtOnceWithoutAQuestion) {
    // Two lesson files, both damaged: the dialog finds nothing to list and closes by itself.
    prg_.write("Anwender/anna/Training/Cicero_001.tru", "");
    prg_.write("Anwender/anna/Training/Cicero_002.tru", "20000,20033\r\n1,2\r\n");
    ASSERT_TRUE(QFile::exists(Training("Cicero_001.tru")));
    RegisterForm("frmContUnit", [] { return static_cast<QWidget*>(&frmContUnit::Default()); });
    mdiFrame& main = mdiFrame::Default();
    main.show();
    main_->MenuStep = 3;
    main.OfferUnitContinue();
    EXPECT_FALSE(frmContUnit::Default().isVisible());
    EXPECT_EQ(frmContUnit::Default().Chosen, "");
    EXPECT_EQ(main_->MenuStep, 3);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(QFile::exists(Training("Cicero_002.tru")));
}

}  // namespace
