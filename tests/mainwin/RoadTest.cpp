// The whole road of a learner, offscreen, in the real windows: the first start
// on a fresh program folder, the new user's sign-in, the Latin sample file
// opened through the browser, one chapter marked in the selection window, the
// lesson settings of type 3, a few typed answers in the query window, the
// cancel command, the evaluation window and its OK, and what that booked.
// The second road learns a whole file of ten entries, built by the test, until
// the lesson ends by itself, and looks at the booked values in the selection
// window's chapter row and in the best list.
#include "selection/ChapterDirectory.h"
#include "MainWindowFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/NumberRules.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "dict/DictCatalogue.h"
#include "editor/model/EditOptKeys.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/frmDict.h"
#include "editor/frmDBEdit.h"
#include "platform/db/DbEngine.h"
#include "lesson/SysEdit.h"
#include "lesson/frmUnit.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/frmFilter.h"
#include "lesson/TrainAvail.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/frmCrossword.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/frmHallOfFame.h"
#include "tutorium/TutCompose.h"
#include "tutorium/TutRecord.h"
#include "tutorium/frmCalendar.h"
#include "tutorium/frmTutStart.h"
#include "tutorium/frmTutUnit.h"
#include "users/UserFile.h"
#include "users/frmNewUser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"
#include "BuildPaths.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace {

class RoadTest : public MainWindowTest {
protected:
    TestLesson lesson;
    TestSession session_;  // the user signed in and the systems made, put back after the test
    // The system editor's state: a test that changes the systems marks its list stale.
    SysEditState& sysEdit_ = CurrentSysEdit();
    void SetUp() override {
        MainWindowTest::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        // The shipped Latin sample file, as the setup puts it into the program folder.
        QDir().mkpath(Program().Paths.Voc + "Latein");
        ASSERT_TRUE(QFile::copy(ShippedDataDir() + "Vokabeln/Latein/Grundwortschatz.vt2",
                                Program().Paths.Voc + "Latein/Grundwortschatz.vt2"));
        QFile(Program().Paths.Voc + "Latein/Grundwortschatz.vt2").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // A short information that shows anyway is closed as the user would.
        QObject::connect(&hintCloser_, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser_.start(0);
        sysCount_ = session_->Systems.Count[0];
    }
    void TearDown() override {
        hintCloser_.stop();
        if (frmAbfrage::Exists()) {
            frmAbfrage::Default().Ending = true;
            frmAbfrage::Default().hide();
        }
        if (frmEvaluate::Exists()) frmEvaluate::Default().hide();
        if (frmCrossword::Exists()) frmCrossword::Default().hide();
        if (frmFilter::Exists()) frmFilter::Default().hide();
        CloseVocDB(true, CurrentVocFile());
        DialogSeam::Clear();
        ReleaseLessonClock();
        session_->Systems.Count[0] = sysCount_;
        sysEdit_.ListDirty = true;
        MainWindowTest::TearDown();
    }
    // The German answer of an entry: the first line of its second-language field.
    QString AnswerOf(int32_t vocNr) {
        DbRecordset rs = file_.Db.OpenRecordset(QStringLiteral("SELECT Deutsch FROM Voc WHERE Nr = %1").arg(vocNr));
        return rs.Eof() ? QString()
                        : rs.Value(QStringLiteral("Deutsch")).asText().section(QStringLiteral("\r\n"), 0, 0);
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
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(w.picText[0]),
                        Qt::Key_Return);
    }
    static QLabel* Row(const std::vector<QLabel*>& rows, const QString& text) {
        for (QLabel* l : rows)
            if (l && l->isVisible() && l->text().endsWith(text)) return l;
        return nullptr;
    }
    // The first start: the new-user window signs in "Lena Weber" (lena) at user
    // level 3; returns the session count before the lesson.
    int32_t SignIn() {
        Main(prg->path());
        EXPECT_TRUE(spy.contains("FirstWindow NewUser"));
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        frmNewUser& create = frmNewUser::Default();
        EXPECT_TRUE(create.isVisible());
        QTest::keyClicks(create.txtName, "Lena Weber");
        QTest::keyClicks(create.txtShortcut, "lena");
        QTest::keyClick(create.txtShortcut, Qt::Key_Return);
        EXPECT_EQ(session_.User().ShortName, "lena");
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
        EXPECT_EQ(CurrentMainState().MenuStep, 1);
        return session_.User().Sessions;
    }
    // The user's own learning system: one query box whose right answer leads to
    // the learned box, saved into the user's folder and read back from there.
    // Returns its number.
    int32_t MakeOneBoxSystem() {
        const int32_t sysNo = session_->Systems.Count[0] + 1;
        GrowSysTable(session_->Systems, sysNo);
        SysRec one = session_->Systems.Rows[0][1];
        one.Name = QStringLiteral("Ein Fach");
        one.BoxCount = 1;
        one.RightTarget[1] = 2;
        one.RightDelay[1] = 3;
        one.WrongTarget[1] = 1;
        one.WrongDelay[1] = 3;
        session_->Systems.Rows[0][size_t(sysNo)] = one;
        session_->Systems.Count[0] = sysNo;
        SaveSys(session_->Systems, true, 0);
        session_->Systems.Count[0] = 0;
        LoadSys(session_->Systems, true, 0);
        EXPECT_EQ(session_->Systems.Count[0], sysNo);
        sysEdit_.ListDirty = true;
        return sysNo;
    }
    // The shipped Latin lexicon (made by the build) beside the learner's files, writable
    // as a copy a learner made would be; it serves as dictionary.
    static void InstallLatinLexicon() {
        const QString target = Program().Paths.Voc + "Latein/Lexikon Latein-Deutsch.vt2";
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(GLOSSA_MRG_PACKS_DIR) + "/../../Vokabeln/Latein/Lexikon Latein-Deutsch.vt2", target));
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The browser: the language folder "Latein", then the file; step 3 follows.
    void OpenInBrowser(const QString& name) {
        mdiFrame& f = mdiFrame::Default();
        QLabel* lang = nullptr;
        for (QLabel* l : f.lblVPath)
            if (l->isVisible() && l->text() == "Latein") lang = l;
        ASSERT_NE(lang, nullptr);
        QTest::mouseClick(lang, Qt::LeftButton);
        ASSERT_EQ(CurrentMainState().MenuStep, 2);
        QLabel* file = nullptr;
        for (QLabel* l : f.lblVFile)
            if (l->isVisible() && l->text() == name) file = l;
        ASSERT_NE(file, nullptr);
        QTest::mouseClick(file, Qt::LeftButton);
        ASSERT_EQ(CurrentMainState().MenuStep, 3);
        ASSERT_EQ(file_.File.Name, name);
    }
    // The drawn row of the selection window's chapter directory with that text, 0 when none.
    static int32_t DrawnChapter(const QString& text) {
        for (const ChapDirHit& hit : CurrentChapters().Hits)
            if (CurrentChapters().Rows[size_t(hit.Row)].Text == text) return hit.Row;
        return 0;
    }
    // The lesson settings: type 3 with the one-box system; Next (or Enter) starts the lesson.
    static void StartLesson(int32_t sysNo, bool byEnter = false) {
        frmUnit& unit = frmUnit::Default();
        ASSERT_TRUE(unit.isVisible());
        unit.SetTrain(3);
        unit.cboLearnSys->setCurrentIndex(SysNoToList(0, int16_t(sysNo)));
        ASSERT_EQ(unit.cboLearnSys->currentText(), "Ein Fach");
        emit unit.cboLearnSys->activated(unit.cboLearnSys->currentIndex());
        if (byEnter) {
            unit.activateWindow();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&unit),
                            Qt::Key_Return);
        } else {
            unit.cmdStart_Click();
        }
        ASSERT_EQ(CurrentMainState().MenuStep, 5);
        ASSERT_TRUE(frmAbfrage::Default().isVisible());
        ASSERT_TRUE(frmAbfrage::Default().EntryShown);
    }
    // A Latin file in the program's format, built by the program's own writer: one
    // chapter "Erste Wörter" (category "Kapitel") holding one entry per word pair,
    // each half a single word line.
    void BuildLatinFile(const QString& name, const std::vector<std::pair<QString, QString>>& words) {
        LoadStylesDat(false, ProgramStyles());
        const QString folder = Program().Paths.Voc + "Latein/";
        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, name + ".vt2",
                    QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
        ASSERT_EQ(OpenVocDB(file_, folder + name + ".vt2", true, CurrentSelection()), kOpenOk);
        file_.File.Folder = folder;
        file_.File.Name = name;
        NewTable(file_, QStringLiteral("Kapitel"), kKindLink, 2, 2, false);
        DbRecordset list = file_.Db.OpenTable(QStringLiteral("Kapitel"));
        list.AddNew();
        list.SetValue(QStringLiteral("Kapitel"), DbValue(QStringLiteral("Erste Wörter")));
        list.Update();
        list.Close();
        auto half = [](const QString& w) { return w + "\r\n<ent><wrd><lin>" + w + "</lin></wrd></ent>"; };
        const QStringList cols = file_.Db.FieldNames(kVocTable);
        file_.Db.BeginTrans();
        DbRecordset rs = file_.Db.OpenTable(kVocTable);
        int sort = 0;
        for (const auto& [latin, german] : words) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(half(latin)));
            rs.SetValue(cols[1], DbValue(half(german)));
            rs.SetValue(QStringLiteral("Sort"), DbValue(++sort));
            rs.SetValue(QStringLiteral("Edited"), DbValue(NowDayNumber()));
            rs.SetValue(QStringLiteral("Kapitel_Nr"), DbValue(1));
            rs.Update();
        }
        rs.Close();
        file_.Db.CommitTrans();
        SavePropCount(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        file_.File = OpenFileRec{};
        QFile(folder + name + ".vt2").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The enabled menu items of the main window, in enabled menus, that no handler
    // receives: neither the item's own triggered signal nor its menu's is connected.
    // A menu connects to each of its items itself; those connections are not handlers.
    static QStringList UnconnectedItems() {
        QMenu bare;
        const int byMenu = ReceiversOf(bare.addAction(QStringLiteral("x")), SIGNAL(triggered(bool)));
        QStringList out;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            const bool menuHandles = ReceiversOf(menu, SIGNAL(triggered(QAction*))) > 0;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
                const int own = ReceiversOf(a, SIGNAL(triggered(bool))) - byMenu * int(a->associatedObjects().size());
                if (a->menu()) walk(a->menu());
                else if (!menuHandles && own <= 0) out << a->objectName();
            }
        };
        for (QAction* top : mdiFrame::Default().menuBar()->actions())
            if (top->menu() && top->isVisible() && top->isEnabled()) walk(top->menu());
        return out;
    }
    // How many connections a signal of the object has; QObject keeps this count protected.
    struct Receivers : QObject {
        static int Of(const QObject* o, const char* signal) { return (o->*(&Receivers::receivers))(signal); }
    };
    static int ReceiversOf(const QObject* o, const char* signal) { return Receivers::Of(o, signal); }

    QTimer hintCloser_;
    int32_t sysCount_ = 0;
};

}  // namespace

// Every menu item that a step of the road enables reaches its handler, and
// "Einzelne Lektion" leads on as the command bar's Next does: at step 3 it is the
// selection window's OK; from the lesson settings it starts the lesson.
TEST_F(RoadTest, EveryEnabledMenuItemOfTheRoadHasItsHandler) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    const int32_t sysNo = MakeOneBoxSystem();
    ASSERT_EQ(CurrentMainState().MenuStep, 1);
    EXPECT_EQ(UnconnectedItems().join(", ").toStdString(), "") << "step 1";
    mdiFrame& f = mdiFrame::Default();
    for (QLabel* l : f.lblVPath)
        if (l->isVisible() && l->text() == "Latein") QTest::mouseClick(l, Qt::LeftButton);
    ASSERT_EQ(CurrentMainState().MenuStep, 2);
    EXPECT_EQ(UnconnectedItems().join(", ").toStdString(), "") << "step 2";
    for (QLabel* l : f.lblVFile)
        if (l->isVisible() && l->text() == "Grundwortschatz") QTest::mouseClick(l, Qt::LeftButton);
    ASSERT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_EQ(UnconnectedItems().join(", ").toStdString(), "") << "step 3";

    frmFilter& sel = frmFilter::Default();
    QApplication::processEvents();
    const int32_t chapRow = DrawnChapter("Verben");
    ASSERT_GT(chapRow, 0);
    const ChapDirRow& row = CurrentChapters().Rows[size_t(chapRow)];
    QTest::mouseClick(sel.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(row.DrawX + 20, row.DrawY + 4));
    ASSERT_TRUE(f.mnuLektion->isEnabled());
    f.mnuLektion->trigger();
    ASSERT_EQ(CurrentMainState().MenuStep, 4);
    EXPECT_FALSE(sel.isVisible());
    EXPECT_EQ(CurrentSelection().shownCount, 37);
    EXPECT_EQ(UnconnectedItems().join(", ").toStdString(), "") << "step 4";

    frmUnit& unit = frmUnit::Default();
    ASSERT_TRUE(unit.isVisible());
    unit.SetTrain(3);
    unit.cboLearnSys->setCurrentIndex(SysNoToList(0, int16_t(sysNo)));
    emit unit.cboLearnSys->activated(unit.cboLearnSys->currentIndex());
    // The item is enabled at step 3 only; its handler, reached while the lesson
    // settings are the active window, starts the lesson as Next does.
    EXPECT_FALSE(f.mnuLektion->isEnabled());
    f.mnuLektion_Click();
    ASSERT_EQ(CurrentMainState().MenuStep, 5);
    EXPECT_TRUE(frmAbfrage::Default().isVisible());
    EXPECT_EQ(UnconnectedItems().join(", ").toStdString(), "") << "step 5";
}

TEST_F(RoadTest, FromTheFirstSignInToTheBookedLesson) {
    // First start: no user yet, so the new-user window opens.
    const int32_t sessions = SignIn();
    ASSERT_FALSE(HasFailure());
    const int32_t sysNo = MakeOneBoxSystem();
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Grundwortschatz"));

    // The selection window: the first chapter marked, OK leads to step 4.
    frmFilter& sel = frmFilter::Default();
    ASSERT_TRUE(sel.isVisible());
    QApplication::processEvents();
    const int32_t chapRow = DrawnChapter("Verben");
    ASSERT_GT(chapRow, 0);
    const ChapDirRow& row = CurrentChapters().Rows[size_t(chapRow)];
    QTest::mouseClick(sel.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(row.DrawX + 20, row.DrawY + 4));
    EXPECT_EQ(sel.lblSel->text(), "37");
    sel.cmdOK_Click();
    ASSERT_EQ(CurrentMainState().MenuStep, 4);
    EXPECT_FALSE(sel.isVisible());

    // The lesson clock stands still from here on, so every answer takes the same time.
    const int32_t today = int32_t(TodayDayNumber());
    HoldLessonClock(today, 36000);

    // The lesson settings: type 3, Next starts the lesson.
    ASSERT_NO_FATAL_FAILURE(StartLesson(sysNo));
    frmAbfrage& q = frmAbfrage::Default();

    // Three answers: right, wrong, right.
    std::vector<int32_t> asked;
    for (int i = 0; i < 3; ++i) {
        const int32_t nr = lesson->CurEntry.VocNr;
        asked.push_back(nr);
        Answer(q, i == 1 ? QStringLiteral("xxxx") : AnswerOf(nr));
    }

    // The two right answers reached the learned box, the wrong one did not.
    EXPECT_EQ(lesson->BoxCount[0][2], 2);

    // The cancel command; the lesson is not kept, so the evaluation shows.
    DialogSeam::QueueButton(vbNo);
    ClickMenuItem(mdiFrame::Default().menuBar(), q.mnuUnit, q.mnuCancel->text());
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Möchten Sie diese Lektion speichern und später an dieser Stelle fortsetzen?");
    EXPECT_FALSE(q.isVisible());
    frmEvaluate& ev = frmEvaluate::Default();
    ASSERT_TRUE(ev.isVisible());
    EXPECT_EQ(ev.lblTitle->text(), "Auswertung des Vokabel-Trainings");

    // Two entries passed into the learned box: the window shows them.
    EXPECT_EQ(ev.lblLearned->text().trimmed(), "2");
    const int32_t learnedBefore = session_.User().LearnedCount;

    // OK books the lesson.
    ev.cmdOK_Click();
    EXPECT_FALSE(ev.isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_TRUE(sel.isVisible());
    // Equal times and no errors: the lesson value 95 (time share 10), the
    // first rating of each entry.
    for (int32_t nr : {asked[0], asked[2]}) {
        EXPECT_EQ(file_.List.Value(nr), 95) << nr;
        EXPECT_EQ(file_.List.LastLearn(nr) / 8640, today) << nr;
        EXPECT_EQ(file_.List.RateCount(nr), 1) << nr;
    }
    // The wrongly answered entry never reached the learned box: nothing booked.
    EXPECT_EQ(file_.List.Value(asked[1]), 0);
    EXPECT_EQ(file_.List.LastLearn(asked[1]), 0);
    EXPECT_EQ(file_.List.RateCount(asked[1]), 0);
    // The user's statistics: one lesson of two entries in the overall and the
    // type's category, the learned count and one session for this sign-in.
    EXPECT_EQ(session_.User().LearnedCount, learnedBefore + 2);
    for (int cat : {0, 7}) {
        EXPECT_EQ(session_.User().StatLessons[size_t(cat)], 1) << cat;
        EXPECT_EQ(session_.User().StatEntries[size_t(cat)], 2) << cat;
        EXPECT_EQ(session_.User().StatRating[size_t(cat)], 190) << cat;
    }
    EXPECT_EQ(session_.User().Sessions, sessions + 1);
    // Both are saved: the personal list and the user file read back the same.
    EXPECT_TRUE(QFile::exists(file_.FiPath));
    const UserLoad stored = ReadUserRec("lena");
    EXPECT_EQ(stored.rec.StatLessons[0], 1);
    EXPECT_EQ(stored.rec.StatEntries[0], 2);
    EXPECT_EQ(stored.rec.LearnedCount, session_.User().LearnedCount);
    EXPECT_EQ(stored.rec.Sessions, sessions + 1);
}

TEST_F(RoadTest, AWholeChapterLearnedUntilTheLessonEnds) {
    const std::vector<std::pair<QString, QString>> words = {
        {"amicus", "Freund"},  {"aqua", "Wasser"}, {"terra", "Erde"},   {"via", "Weg"},    {"rex", "König"},
        {"puella", "Mädchen"}, {"liber", "Buch"},  {"bellum", "Krieg"}, {"urbs", "Stadt"}, {"mare", "Meer"}};
    ASSERT_NO_FATAL_FAILURE(BuildLatinFile("Erste Wörter", words));
    const int32_t sessions = SignIn();
    ASSERT_FALSE(HasFailure());
    const int32_t sysNo = MakeOneBoxSystem();
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Erste Wörter"));

    // Step 3: the one chapter marked, Enter hands over.
    frmFilter& sel = frmFilter::Default();
    ASSERT_TRUE(sel.isVisible());
    QApplication::processEvents();
    int32_t chapRow = DrawnChapter("Erste Wörter");
    ASSERT_GT(chapRow, 0);
    {
        const ChapDirRow& row = CurrentChapters().Rows[size_t(chapRow)];
        EXPECT_EQ(row.EntryCount, 10);
        EXPECT_EQ(row.LearnedCount, 0);
        QTest::mouseClick(sel.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(row.DrawX + 20, row.DrawY + 4));
    }
    EXPECT_EQ(sel.lblSel->text(), "10");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&sel),
                    Qt::Key_Return);
    ASSERT_EQ(CurrentMainState().MenuStep, 4);

    const int32_t today = int32_t(TodayDayNumber());
    HoldLessonClock(today, 36000);
    ASSERT_NO_FATAL_FAILURE(StartLesson(sysNo, true));
    frmAbfrage& q = frmAbfrage::Default();

    // Every entry answered right until the queue is empty and the lesson ends by itself.
    std::vector<int32_t> asked;
    while (q.isVisible() && asked.size() < 20) {
        const int32_t nr = lesson->CurEntry.VocNr;
        asked.push_back(nr);
        Answer(q, AnswerOf(nr));
    }
    ASSERT_EQ(asked.size(), 10u);
    std::vector<int32_t> sorted = asked;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(lesson->BoxCount[0][2], 10);
    EXPECT_TRUE(DialogSeam::Shown().empty());

    frmEvaluate& ev = frmEvaluate::Default();
    ASSERT_TRUE(ev.isVisible());
    EXPECT_EQ(ev.lblTitle->text(), "Auswertung des Vokabel-Trainings");
    EXPECT_EQ(ev.lblLearned->text().trimmed(), "10");
    EXPECT_EQ(ev.lblMisAvg->text().trimmed(), "0");
    // The points the query lesson booked, shown as they stand: each right answer
    // into the learned box earns 10 + bonus + 3 for the last query box.
    const int32_t points = CurrentLesson().Opts().Long(Opt_UnitPoints);
    EXPECT_GE(points, 10 * 13);
    EXPECT_EQ(ev.lblPoints->text().trimmed(), QString::number(points));
    const int32_t learnedBefore = session_.User().LearnedCount;

    // Enter is the window's OK: it books.
    ev.activateWindow();
    QTest::keyClick(&ev, Qt::Key_Return);
    EXPECT_FALSE(ev.isVisible());
    ASSERT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_TRUE(sel.isVisible());
    for (int32_t nr : asked) {
        EXPECT_EQ(file_.List.Value(nr), 95) << nr;
        EXPECT_EQ(file_.List.LastLearn(nr), today * 8640) << nr;
        EXPECT_EQ(file_.List.Rating(nr), 200) << nr;
        EXPECT_EQ(file_.List.RateCount(nr), 1) << nr;
    }
    EXPECT_EQ(session_.User().LearnedCount, learnedBefore + 10);
    for (int cat : {0, 7}) {
        EXPECT_EQ(session_.User().StatLessons[size_t(cat)], 1) << cat;
        EXPECT_EQ(session_.User().StatEntries[size_t(cat)], 10) << cat;
        EXPECT_EQ(session_.User().StatRating[size_t(cat)], 950) << cat;
        EXPECT_EQ(session_.User().StatPoints[size_t(cat)], points) << cat;
    }
    EXPECT_EQ(session_.User().Sessions, sessions + 1);
    EXPECT_TRUE(QFile::exists(file_.FiPath));
    const UserLoad stored = ReadUserRec("lena");
    EXPECT_EQ(stored.rec.StatEntries[0], 10);
    EXPECT_EQ(stored.rec.LearnedCount, session_.User().LearnedCount);

    // Back at step 3 the rebuilt chapter row carries the booked statistics, in
    // every column the window's options show (the cells as the directory draws them).
    QApplication::processEvents();
    chapRow = DrawnChapter("Erste Wörter");
    ASSERT_GT(chapRow, 0);
    const ChapDirRow& row = CurrentChapters().Rows[size_t(chapRow)];
    EXPECT_EQ(row.EntryCount, 10);
    EXPECT_EQ(row.LearnedCount, 10);
    EXPECT_EQ(row.ValueSum, 950);
    const bool valFromLearned = sel.chkValFromLearned->isChecked();
    const std::array<QString, 5> cells = {"10", "10", "100%", "95%", "0"};
    int shown = 0;
    for (int t = 0; t < 5; ++t) {
        if (sel.cboStats[size_t(t)]->currentIndex() < 1) continue;
        ++shown;
        EXPECT_EQ(CalcChapStatCell(CurrentChapters(), row, t, valFromLearned).Text, cells[size_t(t)]) << t;
        EXPECT_TRUE(sel.lblColumn[size_t(t)]->isVisible()) << t;
    }
    EXPECT_GE(shown, 1);

    // The best list from the menu: the only user is first in every category.
    mdiFrame::Default().mnuHallOfFame->trigger();
    ASSERT_TRUE(frmHallOfFame::Exists());
    frmHallOfFame& fame = frmHallOfFame::Default();
    ASSERT_TRUE(fame.isVisible());
    for (int c = 0; c < kFameCategories; ++c) {
        fame.cboHallOfFame->setCurrentIndex(c);
        ASSERT_FALSE(fame.lblName.empty());
        EXPECT_EQ(fame.lblNum[0]->text(), "1.") << c;
        EXPECT_EQ(fame.lblName[0]->text(), "Lena Weber") << c;
    }
    // The lesson's points, ten entries trained and learned; the rating points count hundreds of the
    // value sum 950, rounded to the even neighbour.
    EXPECT_EQ(fame.Table().score[0][0].trimmed(), QString::number(points));
    EXPECT_EQ(fame.Table().score[2][0].trimmed(), "10");
    EXPECT_EQ(fame.Table().score[3][0].trimmed(), "10");
    EXPECT_EQ(fame.Table().score[4][0].trimmed(), "10");
    fame.cmdOK_Click();
}

// The crossword from the lesson settings: type 9 leads to the creation panel, Next
// generates and plays, every word is typed, Back books them and shows the evaluation.
TEST_F(RoadTest, ACrosswordFromTheLessonSettingsToTheEvaluation) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Grundwortschatz"));
    frmFilter& sel = frmFilter::Default();
    ASSERT_TRUE(sel.isVisible());
    QApplication::processEvents();
    const int32_t chapRow = DrawnChapter("Verben");
    ASSERT_GT(chapRow, 0);
    const ChapDirRow& row = CurrentChapters().Rows[size_t(chapRow)];
    QTest::mouseClick(sel.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(row.DrawX + 20, row.DrawY + 4));
    sel.cmdOK_Click();
    ASSERT_EQ(CurrentMainState().MenuStep, 4);

    frmUnit& unit = frmUnit::Default();
    ASSERT_TRUE(TrainTypeAvailable(kTrainingCrossword));
    unit.SetTrain(9);
    unit.cmdStart_Click();
    ASSERT_EQ(CurrentMainState().MenuStep, 5);
    frmCrossword& w = frmCrossword::Default();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(w.f3dCreate->isVisible());
    frmCrossword::SearchMillis = 100;
    mdiFrame::Default().imgGen_Click(1);
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    const int32_t n = CurrentLesson().Opts().Long(Opt_UnitCount);
    ASSERT_GE(n, 37);
    for (int32_t i = w.S().Unplaced + 1; i <= n; ++i) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        w.S().CursorX = word.StartX;
        w.S().CursorY = word.StartY;
        QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + word.Direction));
        for (const QChar c : word.Letters) {
            if (c.unicode() < 128) QTest::keyClick(w.picCrossword, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, w.picCrossword, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        EXPECT_TRUE(WordIsCorrect(w.S(), i, 9)) << word.Letters.toStdString();
    }
    mdiFrame::Default().imgGen_Click(10);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), n - w.S().Unplaced);
    EXPECT_TRUE(frmEvaluate::Exists() && frmEvaluate::Default().isVisible());
}

// A damaged file clicked in the list while another file is open: the message names
// the damage (no matter of access rights), and the main window shows the file list
// over its background again instead of the empty area of the closed file.
TEST_F(RoadTest, ADamagedFileIsNamedAndTheFileListComesBackOverTheBackground) {
    ASSERT_NO_FATAL_FAILURE(BuildLatinFile("Erste Wörter", {{"amicus", "Freund"}, {"aqua", "Wasser"}}));
    const QString folder = Program().Paths.Voc + "Latein/";
    {
        QFile good(folder + "Erste Wörter.vt2");
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        QFile cut(folder + "Kaputt.vt2");
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(good.readAll().left(int(good.size() / 3) + 1));
    }
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Erste Wörter"));
    mdiFrame& f = mdiFrame::Default();
    QLabel* file = Row(f.lblVFile, "Kaputt");
    ASSERT_NE(file, nullptr);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(file, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const QString text = DialogSeam::Shown()[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Vokabeldatei beschädigt!"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Kaputt.vt2")) << text.toStdString();
    EXPECT_FALSE(text.contains("verweigert")) << text.toStdString();
    EXPECT_EQ(file_.File.Name, "");
    EXPECT_EQ(CurrentMainState().MenuStep, 2);
    EXPECT_TRUE(frmTitle::Default().isVisible());
    EXPECT_FALSE(frmFilter::Default().isVisible());
    EXPECT_TRUE(f.f3dVFile->isVisible());
    EXPECT_NE(Row(f.lblVFile, "Erste Wörter"), nullptr);
}

TEST_F(RoadTest, TheEditorFromTheEditMenuAndBackToTheSelection) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Grundwortschatz"));
    ASSERT_EQ(CurrentMainState().MenuStep, 3);
    const QString path = file_.File.Folder + file_.File.Name + kVocExt;
    const int32_t before = file_.Count;
    // The empty entry appended below is kept on closing: the editor's switch that
    // removes empty entries at the end of the list (on as shipped) is off.
    CurrentSession().Opts.SetBool(Opt_EdDelEmptyEntries, false);

    // "&Bearbeiten" -> "&Vokabelliste und Kapitel": the file is open for writing with
    // the user's table, and the editor shows the list.
    ASSERT_TRUE(Frame().mnuEditVoc->isEnabled());
    Frame().mnuEditVoc->trigger();
    QApplication::processEvents();
    frmDBEdit& ed = frmDBEdit::Default();
    ASSERT_TRUE(ed.isVisible());
    EXPECT_EQ(file_.Mode, 2);
    EXPECT_TRUE(file_.Db.TableExists(QStringLiteral("User_Data")));
    EXPECT_EQ(ed.List.Count(), before);

    // "+" appends an entry; "X" deletes it again, then "+" once more.
    QTest::mouseClick(ed.cmdAddEntry, Qt::LeftButton);
    EXPECT_EQ(ed.List.Count(), before + 1);
    QTest::mouseClick(ed.cmdDeleteEntry, Qt::LeftButton);
    EXPECT_EQ(ed.List.Count(), before);
    QTest::mouseClick(ed.cmdAddEntry, Qt::LeftButton);
    const int32_t added = ed.CurVocNr;
    ed.tabEdit->setCurrentIndex(0);
    EXPECT_EQ(ed.dbgrdEdit0->model()->rowCount(), before + 1);

    // OK: the editor hides, the file is read-only again without the user's table,
    // and the main window is at the selection.
    ed.mnuOK->trigger();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_EQ(file_.Mode, 1);
    DbDatabase plain = DbOpenDatabase(path, false, true);
    EXPECT_FALSE(plain.TableExists(QStringLiteral("User_Data")));
    DbRecordset rs = plain.OpenRecordset(QStringLiteral("SELECT COUNT(*), MAX(\"Nr\") FROM \"Voc\""));
    EXPECT_EQ(rs.Value(0).asInteger(), before + 1);
    EXPECT_EQ(rs.Value(1).asInteger(), added);
    rs.Close();
    plain.Close();
}

// A Tutorium from the main window: "Trainieren > Tutorium &beginnen" at step 3
// passes the selection to the creation window; Next opens the calendar, the days
// marked "Normal" and OK store the course and show the lesson window with its
// first lesson; its Next leads to the lesson settings. Back at step 3 the file
// shows the lesson window instead of the selection, and "Tutorium &fortsetzen"
// is offered in place of "Tutorium &beginnen"; picked there, it keeps the window
// with its lesson.
TEST_F(RoadTest, ATutoriumFromTheTrainingMenuToTheLessonSettings) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Grundwortschatz"));
    ASSERT_TRUE(Frame().mnuTutNew->isEnabled());
    Frame().mnuTutNew->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(frmTutStart::Exists());
    frmTutStart& start = frmTutStart::Default();
    ASSERT_TRUE(start.isVisible());
    EXPECT_EQ(start.lblTutorCapt->text(), "Tutorium beginnen: 1. Einstellungen");
    EXPECT_TRUE(CurrentTutorium().IsNew);
    start.cmdCalendar_Click();
    QApplication::processEvents();

    ASSERT_TRUE(frmCalendar::Exists());
    frmCalendar& cal = frmCalendar::Default();
    ASSERT_TRUE(cal.isVisible());
    cal.grdCalendar->selectAll();
    cal.cmdIntensity[3]->click();
    cal.cmdOK_Click();
    QApplication::processEvents();

    frmTutUnit& unit = frmTutUnit::Default();
    ASSERT_TRUE(unit.isVisible());
    EXPECT_EQ(unit.lblNextUnit->text(), "Tutoriums-Lektion 1");
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
    EXPECT_GT(CurrentTutorium().UnitCount, 0);
    Frame().imgGen_Click(1);  // Next
    QApplication::processEvents();
    EXPECT_EQ(CurrentMainState().MenuStep, 4);
    EXPECT_TRUE(frmUnit::Default().isVisible());
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTut));

    // Back to step 3: the running course shows its lesson window again.
    frmUnit::Default().cmdBack_Click();
    QApplication::processEvents();
    EXPECT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_TRUE(unit.isVisible());
    EXPECT_FALSE(frmFilter::Default().isVisible());
    EXPECT_FALSE(Frame().mnuTutNew->isEnabled());
    EXPECT_TRUE(Frame().mnuTutUnit->isEnabled());
    Frame().mnuTutUnit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(unit.isVisible());
    EXPECT_EQ(unit.lblNextUnit->text(), "Tutoriums-Lektion 1");
    EXPECT_FALSE(unit.txtBoxCapt->toPlainText().isEmpty());
}

// The dictionary from the editor: "W&örterbuch" on the input page opens the
// dictionary window; two suggestion lines of an entry looked up there are taken
// over into the open file, and back in the editor the new entry is shown.
TEST_F(RoadTest, TheDictionaryFromTheEditorTakesAnEntryOver) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    // The shipped Latin lexicon (made by the build) serves as dictionary.
    ASSERT_NO_FATAL_FAILURE(InstallLatinLexicon());
    // No dictionary file beside it: the catalogue is empty.
    WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Grundwortschatz"));
    const int32_t before = file_.Count;
    // The file asks for the editor stamp.
    CurrentVocFile().Opts().SetBool(Opt_EnterAuthor, true);
    Frame().mnuEditVoc->trigger();
    QApplication::processEvents();
    frmDBEdit& ed = frmDBEdit::Default();
    ASSERT_TRUE(ed.isVisible());
    ed.tabEdit->setCurrentIndex(1);
    ASSERT_TRUE(ed.cmdDict->isVisible());

    QStringList lines;
    QString caption, status;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmDict::Exists());
        frmDict& w = frmDict::Default();
        DictTakeOverPanel& p = *w.TakeOver;
        ASSERT_TRUE(p.chkShowEnterToVoc->isVisible());
        if (!p.chkShowEnterToVoc->isChecked()) QTest::mouseClick(p.chkShowEnterToVoc, Qt::LeftButton);
        // The lexicon is chosen on the page "Wörterbücher".
        w.tabDict->setCurrentIndex(1);
        for (int i = 0; i < w.lstDict->count(); ++i)
            if (w.lstDict->item(i)->text().endsWith("Lexikon Latein-Deutsch") && !w.lstDict->item(i)->isSelected())
                w.lstDict->item(i)->setSelected(true);
        QTest::keyClicks(w.cboSearch->lineEdit(), "domus");
        QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
        status = w.lblMsg->text() + " / " + w.cboFolder->currentText() + " / " + QString::number(w.lstResult->count());
        for (int i = 0; i < w.lstDict->count(); ++i)
            status += " [" + w.lstDict->item(i)->text() + (w.lstDict->item(i)->isSelected() ? "*]" : "]");
        for (int i = 0; i < p.lstChoice->count(); ++i) lines << p.lstChoice->item(i)->text();
        // "domus" and "Haus" ticked, the other meanings not.
        for (int i = 0; i < p.lstChoice->count(); ++i) {
            const bool want = i == 0 || i == 2;
            if ((p.lstChoice->item(i)->checkState() == Qt::Checked) == want) continue;
            QTest::mouseClick(p.lstChoice->viewport(), Qt::LeftButton, {},
                              p.lstChoice->visualItemRect(p.lstChoice->item(i)).center());
            QTest::keyClick(p.lstChoice, Qt::Key_Space);
        }
        QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
        caption = p.lblChoice->text();
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(ed.cmdDict, Qt::LeftButton);
    ASSERT_EQ(lines, QStringList({"domus", QString(78, u'-'), "Haus", "Haushalt", "Zuhause"})) << status.toStdString();

    // The file, read with plain SQL: one new entry with exactly those texts.
    DbRecordset count = file_.Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc"));
    EXPECT_EQ(count.Value(0).asInteger(), before + 1);
    count.Close();
    DbRecordset rs =
        file_.Db.OpenRecordset(QStringLiteral("SELECT Nr, Latein, Deutsch, Edited FROM Voc ORDER BY Nr DESC"));
    ASSERT_FALSE(rs.Eof());
    const int32_t nr = int32_t(rs.Value(0).asInteger());
    EXPECT_EQ(rs.Value(1).asText(), "domus\r\n<ent>\r\n <wrd>\r\n  <lin>domus</lin>\r\n </wrd>\r\n</ent>");
    EXPECT_EQ(rs.Value(2).asText(), "Haus\r\n<ent>\r\n <wrd>\r\n  <lin>Haus</lin>\r\n </wrd>\r\n</ent>");
    EXPECT_NEAR(rs.Value(3).asDouble(), TodayDayNumber(), 1.0);
    rs.Close();
    EXPECT_TRUE(caption.contains(QString::number(nr))) << caption.toStdString();
    DbRecordset stamp =
        file_.Db.OpenRecordset(QStringLiteral("SELECT Bearbeiter FROM Voc WHERE Nr = ?"), {DbValue(nr)});
    ASSERT_TRUE(stamp.Value(0).isText());
    EXPECT_TRUE(stamp.Value(0).asText().contains("lena")) << stamp.Value(0).asText().toStdString();
    stamp.Close();
    // Back in the editor, the new entry is shown.
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(ed.CurVocNr, nr);
    ed.mnuOK->trigger();
    EXPECT_EQ(file_.Mode, 1);
}

// At the selection step the learner opens the dictionary from the command bar, looks
// "domus" up in the lexicon and takes it over into the open file: a second search in
// the same window finds it in the learner's own file, and back in the main window the
// chapter directory counts it at once.
TEST_F(RoadTest, AWordTakenOverIsCountedAndFoundAtOnce) {
    const std::vector<std::pair<QString, QString>> words = {
        {"amicus", "Freund"},  {"aqua", "Wasser"}, {"terra", "Erde"},   {"via", "Weg"},   {"rex", "König"},
        {"puella", "Mädchen"}, {"liber", "Buch"},  {"bellum", "Krieg"}, {"urbs", "Stadt"}};
    ASSERT_NO_FATAL_FAILURE(BuildLatinFile("Erste Wörter", words));
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(InstallLatinLexicon());
    WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
    ASSERT_NO_FATAL_FAILURE(OpenInBrowser("Erste Wörter"));
    frmFilter& sel = frmFilter::Default();
    ASSERT_TRUE(sel.isVisible());
    QApplication::processEvents();
    // The entries the drawn directory counts: those of its top rows.
    auto counted = [] {
        int32_t n = 0;
        for (const ChapDirHit& hit : CurrentChapters().Hits)
            if (CurrentChapters().Rows[size_t(hit.Row)].Depth == 0)
                n += CurrentChapters().Rows[size_t(hit.Row)].EntryCount;
        return n;
    };
    ASSERT_EQ(counted(), 9);

    QStringList before, after;
    QString taken;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmDict::Exists());
        frmDict& w = frmDict::Default();
        QApplication::setActiveWindow(&w);
        DictTakeOverPanel& p = *w.TakeOver;
        if (!p.chkShowEnterToVoc->isChecked()) QTest::mouseClick(p.chkShowEnterToVoc, Qt::LeftButton);
        // On the page "Wörterbücher" the lexicon and the learner's own file are chosen.
        ClickTab(w.tabDict, 1);
        for (int i = 0; i < w.lstDict->count(); ++i) {
            QListWidgetItem* item = w.lstDict->item(i);
            if (!item->isSelected())
                QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, {}, w.lstDict->visualItemRect(item).center());
        }
        auto search = [&](QStringList& hits) {
            ClickInto(w.cboSearch->lineEdit());
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeKeys("domus");
            QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
            for (int i = 0; i < w.lstResult->count(); ++i) hits << w.lstResult->item(i)->text().simplified();
        };
        search(before);
        QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
        taken = p.lblChoice->text();
        search(after);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(Frame().imgDict, Qt::LeftButton);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(taken.contains("Nr. 10")) << taken.toStdString();
    // The exact hits in the learner's own file: none before, the new entry after.
    const QRegularExpression own(QStringLiteral("^domus \\(Erste Wörter: Latein"));
    EXPECT_EQ(before.filter(own).size(), 0) << before.join(" | ").toStdString();
    EXPECT_EQ(after.filter(own).size(), 1) << after.join(" | ").toStdString();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
    // Back at the selection: the directory counts the new entry, as the status line does.
    QApplication::processEvents();
    EXPECT_EQ(file_.Count, 10);
    EXPECT_EQ(counted(), 10);
}
