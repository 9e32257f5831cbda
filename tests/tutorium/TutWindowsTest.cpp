// The Tutorium's windows: a new course from the creation window through the
// calendar to the lesson window, the lesson's start, giving up and the end
// window; and the windows' pure parts (the preview's numbers, the picture names,
// the remark's layout, the month grid).
#include "selection/ChapterDirectory.h"
#include "training/MainWindowTeardown.h"

#include "TutFixture.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/Session.h"
#include "core/text/ValueHelpers.h"
#include "platform/PictureBox.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/text/NumberRules.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "platform/Dialogs.h"
#include "lesson/SysChart.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/frmFilter.h"
#include "selection/frmSort.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/mdiFrame.h"
#include "tutorium/TutCalendarGrid.h"
#include "tutorium/TutHooks.h"
#include "tutorium/TutorCharacters.h"
#include "tutorium/TutorPic.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutRecord.h"
#include "tutorium/frmCalendar.h"
#include "tutorium/frmTutEnd.h"
#include "tutorium/frmTutRemark.h"
#include "tutorium/frmTutStart.h"
#include "tutorium/frmTutUnit.h"
#include "users/UserFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "support/UserInput.h"
#include "training/services/Lesson.h"
#include "support/WindowShot.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sys/stat.h>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString kOwn = QStringLiteral("*") + QChar(0xA0);

// Windows closed by code are deleted once the pending events ran.
void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TutWindowsTest : public TutFixture {
protected:
    void SetUp() override {
        TutFixture::SetUp();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        MakeUserRec(session->User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        session->StartCount = session->User.Sessions;
        SetUserFolders(session->User);
        file_.FiPath = session->User.TrainingPath + QStringLiteral("Cicero.tro");
        file_.VocListPath = session->User.TrainingPath + QStringLiteral("Cicero.trt");
        InstallTutoriumHooks(*course, *lesson, file_, CurrentSysChart());
        dialogTestMode_ = DialogSeam::TestMode();
        DialogSeam::SetTestMode(true);
        openForms_.emplace(gOpenForms);
        DialogSeam::Clear();
        // Ten tutor systems of four boxes, three strictness levels, five sizes.
        GrowSysTable(session->Systems, 10);
        session->Systems.Count[1] = 10;
        for (int no = 1; no <= 10; ++no) {
            SysRec s = TutorSys(4);
            s.Name = QStringLiteral("Tutor %1").arg(no);
            session->Systems.Rows[1][size_t(no)] = s;
        }
        tutor_.emplace([](ProgramData& d) {
            TutorTable& t = d.Tables.Tutor;
            t.UnitSizes = {0, 50, 35, 25, 15, 10};
            t.StrictCount = 3;
            t.StrictLevels.assign(4, TutStrictRec{});
            for (int i = 1; i <= 3; ++i) {
                TutStrictRec& r = t.StrictLevels[size_t(i)];
                r.Name = QStringLiteral("Stufe %1").arg(i);
                r.AcceptPct = int16_t(60 + 10 * i);
                r.RefuseMin = {0, int16_t(i), int16_t(10 + i)};
                r.RefuseMax = {0, int16_t(20 + i), int16_t(30 + i)};
            }
        });
        LoadCharacter(*course);
        CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        mdiFrame& main = mdiFrame::Default();
        main.resize(1100, 860);
        main.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 frmTutStart::Exists() ? static_cast<QWidget*>(&frmTutStart::Default()) : nullptr,
                 frmCalendar::Exists() ? static_cast<QWidget*>(&frmCalendar::Default()) : nullptr,
                 frmTutUnit::Exists() ? static_cast<QWidget*>(&frmTutUnit::Default()) : nullptr,
                 frmTutEnd::Exists() ? static_cast<QWidget*>(&frmTutEnd::Default()) : nullptr,
                 frmTutRemark::Exists() ? static_cast<QWidget*>(&frmTutRemark::Default()) : nullptr})
            delete w;
        CloseMainWindow();
        // The windows were deleted, not hidden by the program: their names stay on
        // the trail of open windows, and the next test's main window would close a
        // new lesson window as the one it takes for still open.
        openForms_.reset();
        DialogSeam::Clear();
        // What the process set up once stays for the tests that run after this one.
        DialogSeam::SetTestMode(dialogTestMode_);
        session->Systems.Count[1] = 0;
        tutor_.reset();
        course->IsNew = course->BeingStarted = course->CalendarInitPending = course->CalendarChangeMode =
            course->ComposePending = false;
        TutFixture::TearDown();
    }
    std::optional<ProgramDataScope> tutor_;  // three strictness levels, five sizes
    frmTutStart& ShowStart() {
        course->IsNew = true;
        course->BeingStarted = true;
        frmTutStart& w = frmTutStart::Default();
        MainShowWithCmdGen(&w, QStringLiteral("frmTutStart"));
        QApplication::processEvents();
        return w;
    }

private:
    bool dialogTestMode_ = true;
    std::optional<KeptValue<QString>> openForms_;
};

// The whole road of a new course: Next of the creation window numbers the
// entries into the stock and opens the calendar; the marked days give the daily
// targets; OK stores the course and shows the lesson window with its first
// lesson; Start leads to the lesson settings; giving up shows the end window,
// whose close box ends the course.
TEST_F(TutWindowsTest, ANewCourseFromTheCreationWindowToItsEnd) {
    AddEntries(30);
    frmTutStart& start = ShowStart();
    ASSERT_TRUE(start.isVisible());
    EXPECT_EQ(start.findChild<QLabel*>("lblTutorCapt")->text(), QStringLiteral("Tutorium beginnen: 1. Einstellungen"));
    ASSERT_EQ(start.tabTutor->count(), 3);
    EXPECT_EQ(start.tabTutor->tabText(0), QStringLiteral("&Auswahl"));
    EXPECT_EQ(start.tabTutor->tabText(1), QStringLiteral("&Einstellungen"));
    EXPECT_EQ(start.tabTutor->tabText(2), QStringLiteral("&Tutor"));
    EXPECT_EQ(start.lstTrait->count(), TutorCharacters().CharacterCount);
    start.lstTrait->item(1)->setCheckState(Qt::Checked);
    start.cboTutSys->setCurrentIndex(SysNoToList(1, 2));
    emit start.cboTutSys->activated(start.cboTutSys->currentIndex());
    start.txtTutUnitSize->setFocus();
    start.txtTutUnitSize->selectAll();
    QTest::keyClicks(start.txtTutUnitSize, "10");
    start.cmdCalendar_Click();

    Settle();
    EXPECT_FALSE(frmTutStart::Exists());
    EXPECT_EQ(course->Rec.UnitSize, 10);
    EXPECT_EQ(course->Rec.SizePreset, 0);
    EXPECT_EQ(course->Rec.SysNo, 2);
    ASSERT_GT(course->Rec.Traits.size(), size_t(2));
    EXPECT_TRUE(course->Rec.Traits[2]);
    EXPECT_FALSE(course->Rec.Traits[1]);
    for (int32_t nr = 1; nr <= 30; ++nr) EXPECT_EQ(file_.List.SysPos(nr), nr) << nr;

    ASSERT_TRUE(frmCalendar::Exists());
    frmCalendar& cal = frmCalendar::Default();
    ASSERT_TRUE(cal.isVisible());
    EXPECT_EQ(cal.lblCalendarCapt->text(), QStringLiteral("Tutorium beginnen: 2. Zeitplanung"));
    // 30 entries in the stock of four boxes: 30 / 25 x 2 rounds to 2 days.
    EXPECT_EQ(course->Rec.PlanDays, 2);
    // OK with no day marked keeps the window open with its message.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    cal.cmdOK_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, QStringLiteral("Zeitplan für das Tutorium"));
    EXPECT_TRUE(cal.isVisible());
    // A longer plan typed as the end date, every day marked "Normal" by key 3.
    const int32_t today = int32_t(TodayDayNumber());
    cal.txtEndDate->setFocus();
    cal.txtEndDate->setText(DateToText(today + 9));
    QTest::keyClick(cal.txtEndDate, Qt::Key_Return);
    EXPECT_EQ(course->Rec.PlanDays, 10);
    course->Rec.Curve = {0.5f, 0.5f, 0.5f};
    cal.grdCalendar->selectAll();
    QTest::keyClick(cal.grdCalendar, Qt::Key_3);
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(course->Rec.DayMarks[size_t(p)], 3) << p;
    int32_t r = 0, c = 0;
    ASSERT_TRUE(cal.Grid.CellOf(1, r, c));
    EXPECT_TRUE(cal.grdCalendar->item(r, c)->text().endsWith(QString(3, QChar(0x2022))));
    cal.cmdOK_Click();

    Settle();
    EXPECT_FALSE(frmCalendar::Exists());
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(course->Rec.DayTargets[size_t(p)], p * 10000) << p;
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiVal) & 2, 2);
    EXPECT_TRUE(QFile::exists(file_.FiPath));
    // The check of the courses at OK already sees the new one running, with its remark.
    ASSERT_EQ(course->Statuses.Count, 1);
    EXPECT_FALSE(course->Statuses.Rows[1].Message.isEmpty());

    ASSERT_TRUE(frmTutUnit::Exists());
    frmTutUnit& unit = frmTutUnit::Default();
    ASSERT_TRUE(unit.isVisible());
    EXPECT_EQ(unit.windowTitle(), QStringLiteral("Tutorium Cicero"));
    EXPECT_EQ(unit.lblNextUnit->text(), QStringLiteral("Tutoriums-Lektion 1"));
    EXPECT_FALSE(course->ComposePending);
    EXPECT_EQ(course->UnitCount, 10);
    EXPECT_TRUE(unit.f3dCalendarUsed->isVisible());
    EXPECT_EQ(unit.lblDoToday->text(), QStringLiteral("10,00 %"));
    EXPECT_EQ(unit.lblDoNextCapt->text(), QStringLiteral("Soll für morgen:"));
    EXPECT_EQ(unit.lblDoMove->text(), DateToText(today + 9));
    EXPECT_FALSE(unit.txtBoxCapt->toPlainText().isEmpty());

    // The lesson settings find the test's bare learning systems damaged and say so.
    DialogSeam::QueueButton(vbOK);
    unit.cmdStart_Click();
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTut));
    EXPECT_FALSE(unit.isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, 4);

    // Back at the lesson window: giving up, answered No, changes nothing.
    course->ComposePending = true;
    MainShowWithCmdGen(&unit, QStringLiteral("frmTutUnit"));
    QApplication::processEvents();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    unit.cmdGiveUp_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, QStringLiteral("Tutorium aufgeben"));
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 2);
    EXPECT_TRUE(unit.isVisible());
    DialogSeam::QueueButton(vbYes);
    unit.cmdGiveUp_Click();
    EXPECT_FALSE(unit.isVisible());

    ASSERT_TRUE(frmTutEnd::Exists());
    frmTutEnd& end = frmTutEnd::Default();
    ASSERT_TRUE(end.isVisible());
    EXPECT_EQ(end.lblFinished->text(), QStringLiteral("Sie haben das Tutorium bei 0% abgebrochen."));
    EXPECT_EQ(end.lblAsked->text(), QStringLiteral("0 "));
    // The close box ends the course as OK does, and the main window's file list is
    // built anew (a right click waiting on a row is forgotten with it).
    mdiFrame::Default().Browser().State.VFileRightClick = 3;
    end.close();
    QApplication::processEvents();
    Settle();
    EXPECT_FALSE(frmTutEnd::Exists());
    EXPECT_EQ(mdiFrame::Default().Browser().State.VFileRightClick, 0);
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_TutDays), 0);
}

// Back on the creation window of a new course and Cancel on its calendar drop
// the course: no entry stays in it and the file runs no Tutorium.
TEST_F(TutWindowsTest, BackAndCancelDropANewCourse) {
    AddEntries(5);
    frmTutStart& start = ShowStart();
    start.close();  // the close box acts as Back
    QApplication::processEvents();
    Settle();
    EXPECT_FALSE(frmTutStart::Exists());
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));

    ShowStart().cmdCalendar_Click();
    EXPECT_EQ(file_.List.SysPos(5), 5);
    ASSERT_TRUE(frmCalendar::Exists());
    frmCalendar::Default().cmdCancel_Click();
    Settle();
    EXPECT_FALSE(frmCalendar::Exists());
    for (int32_t nr = 1; nr <= 5; ++nr) EXPECT_EQ(file_.List.SysPos(nr), 0) << nr;
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
}

// A running course whose end lies beyond the last day the calendar can show: the
// calendar says the dates cannot be read and cancels itself, and the program goes on.
TEST_F(TutWindowsTest, ACalendarThatCannotShowItsDaysSaysSoAndCancels) {
    NewTutorium(4, 5, TutorSys(4));
    TutRec& t = course->Rec;
    t.PlanDays = 71;
    t.StartDay = 2958400;
    t.EndDay = 2958470;
    course->IsNew = course->BeingStarted = false;
    course->CalendarInitPending = true;
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    MainShowWithCmdGen(&frmCalendar::Default(), QStringLiteral("frmCalendar"));
    QApplication::processEvents();
    Settle();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Datumsformat")));
    EXPECT_FALSE(frmCalendar::Exists());
    EXPECT_FALSE(course->CalendarInitPending);
}

TEST_F(TutWindowsTest, TheCreationWindowsSettingsTab) {
    AddEntries(3);
    frmTutStart& w = ShowStart();
    // Level 1 hides the system list, the preview and the numbers.
    CurrentSession().Opts.SetInt(Opt_UserLevel, 1);
    w.SetLevel();
    EXPECT_FALSE(w.cboTutSys->isVisibleTo(&w));
    EXPECT_FALSE(w.picBox->isVisibleTo(&w));
    EXPECT_FALSE(w.txtAccept->isVisibleTo(&w));
    EXPECT_FALSE(w.txtRefuseMin->isVisibleTo(&w));
    CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
    w.SetLevel();
    EXPECT_TRUE(w.cboTutSys->isVisibleTo(&w));
    EXPECT_TRUE(w.txtRefuseMax->isVisibleTo(&w));

    // "Standard": Mittel, the third level, tutor system 8.
    DialogSeam::QueueButton(vbYes);
    ClickVisible(w.cmdStandard);
    EXPECT_EQ(w.cboTutUnitSize->currentText(), QStringLiteral("Mittel"));
    EXPECT_EQ(w.txtTutUnitSize->text(), QStringLiteral("25"));
    EXPECT_EQ(w.cboStrict->currentIndex(), 2);
    EXPECT_EQ(w.txtAccept->text(), QStringLiteral("90%"));
    EXPECT_EQ(w.txtRefuseMin->text(), QStringLiteral("13"));
    EXPECT_EQ(SysListToNo(1, int16_t(w.cboTutSys->currentIndex())), 8);

    // A separator row chooses the system after it.
    w.cboTutSys->setCurrentIndex(7);
    emit w.cboTutSys->activated(7);
    EXPECT_EQ(w.cboTutSys->currentIndex(), 8);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 7);

    // Typing a size makes it an own one; typing in the strictness clears the level.
    w.txtTutUnitSize->setFocus();
    w.txtTutUnitSize->selectAll();
    QTest::keyClicks(w.txtTutUnitSize, "35");
    EXPECT_EQ(w.cboTutUnitSize->currentIndex(), -1);
    w.txtRefuseMin->selectAll();
    QTest::keyClicks(w.txtRefuseMin, "abc");
    EXPECT_EQ(w.cboStrict->currentIndex(), -1);
    w.txtRefuseMax->setText(QStringLiteral("50"));
    w.ShowTutSys();
    EXPECT_FLOAT_EQ(w.PreviewRefuse, 37.5f);
    EXPECT_FLOAT_EQ(w.PreviewSize, 35.0f);
    // Leaving the box turns its text into the default.
    emit w.txtRefuseMin->editingFinished();
    EXPECT_EQ(w.txtRefuseMin->text(), QStringLiteral("15"));
}

TEST(TutWindowParts, PreviewNumbersOfTheCreationWindow) {
    EXPECT_FLOAT_EQ(TutPreviewRefuse(QStringLiteral("abc"), QStringLiteral("50")), 37.5f);
    EXPECT_FLOAT_EQ(TutPreviewRefuse(QStringLiteral("90"), QStringLiteral("200")), 70.0f);
    EXPECT_FLOAT_EQ(TutPreviewSize(QStringLiteral("abc")), 24.0f);
    EXPECT_FLOAT_EQ(TutPreviewSize(QStringLiteral("3")), 5.0f);
}

TEST(TutWindowParts, PictureNamesAndTheNamesAPictureIsTakenInUnder) {
    EXPECT_EQ(TutorPicName(QStringLiteral("Tutor_Anna.jpg"), true), kOwn + QStringLiteral("Anna"));
    EXPECT_EQ(TutorPicName(QStringLiteral("Tutor_Max.Bild.png"), false), QStringLiteral("Max.Bild"));
    struct Case {
        const char* answer;
        const char* ext;
        const char* file;
    };
    const Case cases[] = {
        {"Anna", ".JPG", "Tutor_Anna.JPG"},
        {"Anna.jpg", ".JPG", "Tutor_Anna.jpg"},
        {"Anna", "", "Tutor_Anna"},
        {"../Anna", ".jpg", ""},
        {"a/b", ".jpg", ""},
        {"a\\b", ".jpg", ""},
        {"An*na", ".jpg", ""},
        {"An?na", ".jpg", ""},
        {"C:Anna", ".jpg", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutOwnPicFileName(QString::fromLatin1(c.answer), QString::fromLatin1(c.ext)),
                  QString::fromLatin1(c.file))
            << c.answer;
}

TEST_F(TutWindowsTest, PictureFilesAreFoundOnlyByPlainNames) {
    QDir().mkpath(Program().Paths.Pic);
    QDir().mkpath(session->User.PicPath);
    QImage img(4, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(Program().Paths.Pic + QStringLiteral("Tutor_Max.png")));
    ASSERT_TRUE(img.save(QDir(session->User.PicPath).filePath(QStringLiteral("Tutor_Anna.png"))));
    EXPECT_EQ(QFileInfo(GetTutorPicFile(QStringLiteral("Max"), session->User)).fileName(),
              QStringLiteral("Tutor_Max.png"));
    EXPECT_EQ(QFileInfo(GetTutorPicFile(kOwn + QStringLiteral("Anna"), session->User)).fileName(),
              QStringLiteral("Tutor_Anna.png"));
    EXPECT_TRUE(GetTutorPicFile(QStringLiteral("Anna"), session->User).isEmpty());
    for (const char* bad : {"*", "M?x", "../Max", "x/../../Max", ""})
        EXPECT_TRUE(GetTutorPicFile(QString::fromLatin1(bad), session->User).isEmpty()) << bad;
    // A link or a pipe among the learner's own pictures is not taken for a picture.
    const QString own = QDir(session->User.PicPath).filePath(QStringLiteral("Tutor_"));
    ASSERT_TRUE(QFile::link(Program().Paths.Pic + QStringLiteral("Tutor_Max.png"), own + QStringLiteral("Linked.png")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(own + QStringLiteral("Piped.png")).constData(), 0600), 0);
    for (const char* name : {"Linked", "Piped"}) {
        EXPECT_TRUE(GetTutorPicFile(kOwn + QString::fromLatin1(name), session->User).isEmpty()) << name;
        EXPECT_TRUE(LoadTutorPicRef(QStringLiteral("$") + kOwn + QString::fromLatin1(name), session->User).isNull())
            << name;
    }
    QSize size;
    EXPECT_FALSE(LoadTutorPicRef(QStringLiteral("$Max"), session->User, &size).isNull());
    EXPECT_EQ(size, QSize(60, 90));
    EXPECT_TRUE(LoadTutorPicRef(QStringLiteral("$../Max"), session->User).isNull());
    EXPECT_TRUE(LoadTutorPicRef(QStringLiteral("nobody"), session->User).isNull());
    EXPECT_EQ(FindTutor(QStringLiteral("tut"), QString(), QString()), 0);

    // Taking a picture in, and what Delete refuses.
    frmTutStart& w = ShowStart();
    const QString source = Program().Paths.Pic + QStringLiteral("foto.JPG");
    ASSERT_TRUE(img.save(source, "PNG"));
    EXPECT_TRUE(w.TakeInOwnPic(source, QStringLiteral("Lena")));
    EXPECT_TRUE(QFile::exists(QDir(session->User.PicPath).filePath(QStringLiteral("Tutor_Lena.JPG"))));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(w.TakeInOwnPic(source, QStringLiteral("../Lena")));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_FALSE(QFile::exists(session->User.PicPath + QStringLiteral("../Tutor_Lena.JPG")));
    // A copy that fails keeps the picture of that name; a link or a pipe under the
    // name is not replaced.
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray lena = bytesOf(own + QStringLiteral("Lena.JPG"));
    ASSERT_FALSE(lena.isEmpty());
    const QString png = Program().Paths.Pic + QStringLiteral("bild.png");
    ASSERT_TRUE(img.save(png, "PNG"));
    const struct {
        QString source;
        const char* name;
    } refused[] = {{Program().Paths.Pic + QStringLiteral("fehlt.JPG"), "Lena"}, {png, "Linked"}, {png, "Piped"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        EXPECT_FALSE(w.TakeInOwnPic(r.source, QString::fromLatin1(r.name)));
        EXPECT_EQ(DialogSeam::Shown().size(), 1);
    }
    EXPECT_EQ(bytesOf(own + QStringLiteral("Lena.JPG")), lena);
    EXPECT_TRUE(QFileInfo(own + QStringLiteral("Linked.png")).isSymLink());
    EXPECT_FALSE(QFileInfo(own + QStringLiteral("Piped.png")).isFile());
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("Piped.png")));
    w.FillTutorPics();
    ASSERT_GE(w.cboTutPic->count(), 1);
    w.tabTutor->setCurrentIndex(2);
    QStringList names;
    for (int i = 0; i < w.lstTutPic->count(); ++i) names << w.lstTutPic->item(i)->text();
    EXPECT_EQ(names,
              QStringList({QStringLiteral("Max"), kOwn + QStringLiteral("Anna"), kOwn + QStringLiteral("Lena")}));
    w.lstTutPic->setCurrentRow(0);
    EXPECT_EQ(course->Rec.TutorPic, QStringLiteral("$Max"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::keyClick(w.lstTutPic, Qt::Key_Delete);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Sie können nur mit * gekennzeichnete")));
    EXPECT_TRUE(QFile::exists(Program().Paths.Pic + QStringLiteral("Tutor_Max.png")));
    w.lstTutPic->setCurrentRow(2);
    DialogSeam::QueueButton(vbYes);
    QTest::keyClick(w.lstTutPic, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(QDir(session->User.PicPath).filePath(QStringLiteral("Tutor_Lena.JPG"))));
}

TEST(TutWindowParts, TheRemarksTextAndFont) {
    const QString shortText = QStringLiteral("Der Tutor von Latein, Cicero:: Gut gemacht!");
    EXPECT_EQ(TutRemarkFontSize(shortText), 14);
    EXPECT_EQ(TutRemarkFontSize(QString(250, u'x')), 14);
    EXPECT_EQ(TutRemarkFontSize(QString(251, u'x')), 12);
    EXPECT_EQ(TutRemarkDisplayText(shortText), QStringLiteral("Der Tutor von Latein, Cicero:\r\n\r\nGut gemacht!"));
    EXPECT_EQ(TutRemarkDisplayText(QStringLiteral("Der Tutor von Latein, Cicero:: ")),
              QStringLiteral("Der Tutor von Latein, Cicero:\r\n\r\n"));
    EXPECT_TRUE(TutRemarkDisplayText(QStringLiteral("ohne Trenner")).isEmpty());
}

TEST_F(TutWindowsTest, TheRemarkTakesThePicturesPlaceWithoutAPicture) {
    CurrentVocFile().Opts().SetStr(Opt_TutPic, QString());
    frmTutRemark& w = frmTutRemark::Default();
    w.RemarkText = QStringLiteral("Der Tutor von Latein, Cicero:: Gut gemacht!");
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.txtTutRemark->x(), w.imgTutPic->x());
    EXPECT_EQ(w.txtTutRemark->font().pointSize(), 14);
    EXPECT_TRUE(w.txtTutRemark->toPlainText().endsWith(QStringLiteral("Gut gemacht!")));
    w.close();  // the close box acts as OK
    QApplication::processEvents();
    Settle();
    EXPECT_FALSE(frmTutRemark::Exists());
}

// A new course greets the learner: its first showing brings the tutor's remark of
// the course by itself, once; the next showing in the same session does not.
TEST_F(TutWindowsTest, ANewCourseShowsItsRemarkByItselfOnce) {
    // The course's settings name its file, as the opening of a file has them do.
    const OpenFileRec keptFile = file_.File;
    file_.File.LangFolder = QStringLiteral("Latein");
    file_.File.Name = QStringLiteral("Cicero");
    StoreFileRefsFi(CurrentVocFile());
    AddEntries(30);
    frmTutStart& start = ShowStart();
    start.lstTrait->item(1)->setCheckState(Qt::Checked);
    start.cmdCalendar_Click();
    Settle();
    ASSERT_TRUE(frmCalendar::Exists());
    frmCalendar& cal = frmCalendar::Default();
    cal.grdCalendar->selectAll();
    QTest::keyClick(cal.grdCalendar, Qt::Key_3);
    // The remark is a modal window: it is read and closed as it comes.
    int shown = 0;
    QString text;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!frmTutRemark::Exists() || !frmTutRemark::Default().isVisible()) return;
        ++shown;
        text = frmTutRemark::Default().txtTutRemark->toPlainText();
        ClickVisible(frmTutRemark::Default().cmdCancel);
    });
    watch.start(20);
    cal.cmdOK_Click();
    Settle();
    ASSERT_TRUE(frmTutUnit::Exists());
    frmTutUnit& unit = frmTutUnit::Default();
    ASSERT_TRUE(unit.isVisible());
    QTest::qWait(100);
    ASSERT_EQ(course->Statuses.Count, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(
        text,
        TutRemarkDisplayText(course->Statuses.Rows[1].Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutRemarkSignIn), session->StartCount);
    unit.hide();
    MainShowWithCmdGen(&unit, QStringLiteral("frmTutUnit"));
    QTest::qWait(100);
    EXPECT_EQ(shown, 1);
    file_.File = keptFile;
}

TEST(TutWindowParts, TheMonthGridOfThePlan) {
    // A plan of 40 days from Wednesday 5 March 2025.
    const int32_t S = int32_t(QDate(1899, 12, 30).daysTo(QDate(2025, 3, 5)));
    std::vector<int16_t> marks(1099, 0);
    marks[1] = 3;
    const TutCalendarGrid g = BuildTutCalendarGrid(S, 40, 0, marks);
    EXPECT_EQ(g.StartOffset, 4);
    EXPECT_EQ(g.FirstWeekday, 6);  // 1 March 2025 was a Saturday
    int32_t r = 0, c = 0;
    ASSERT_TRUE(g.CellOf(1, r, c));
    EXPECT_EQ(c, 3);
    EXPECT_EQ(g.DayAt(r, c), 1);
    EXPECT_EQ(g.Text[size_t(r) * 8 + size_t(c)],
              QStringLiteral("  5 ") + QChar(0x2022) + QChar(0x2022) + QChar(0x2022));
    // 1 April starts a row of its own.
    ASSERT_TRUE(g.CellOf(28, r, c));
    EXPECT_EQ(g.DayAt(r, c), 28);
    int32_t r2 = 0, c2 = 0;
    ASSERT_TRUE(g.CellOf(27, r2, c2));  // 31 March, a Monday
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(r, r2 + 1);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(g.GapAbove[size_t(r)]);
    EXPECT_TRUE(g.Text[size_t(r) * 8].startsWith(QStringLiteral("Apr  2025")));
    // Days before the start and after the end show "--"; past days "x".
    EXPECT_EQ(TutCalendarCellText(S, 0, 40, 0, 0), QStringLiteral("--"));
    EXPECT_EQ(TutCalendarCellText(S, 41, 40, 0, 0), QStringLiteral("--"));
    EXPECT_EQ(TutCalendarCellText(S + 10, 11, 40, 12, 5), QStringLiteral("15 x"));
    EXPECT_EQ(TutCalendarCellText(S + 10, 11, 40, 0, 0), QStringLiteral("15 "));
}

// A month that begins on a Monday (1 February 2027) follows the month before it
// on the next row, with the gap between months and no empty row; every row of the
// grid holds days.
TEST(TutWindowParts, AMonthBeginningOnAMondayLeavesNoEmptyRow) {
    const int32_t S = int32_t(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)));
    const TutCalendarGrid g = BuildTutCalendarGrid(S, 90, 0, std::vector<int16_t>(1099, 0));
    int32_t jan31 = 0, feb1 = 0, c = 0;
    ASSERT_TRUE(g.CellOf(49, jan31, c));
    EXPECT_EQ(c, 7);
    ASSERT_TRUE(g.CellOf(50, feb1, c));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(feb1, jan31 + 1);
    EXPECT_TRUE(g.GapAbove[size_t(feb1)]);
    EXPECT_TRUE(g.Text[size_t(feb1) * 8].startsWith(QStringLiteral("Feb  2027")));
    for (int32_t row = 1; row < g.RowCount; ++row) {
        bool days = false;
        for (int32_t col = 1; col <= 7; ++col) days = days || !g.Text[size_t(row) * 8 + size_t(col)].isEmpty();
        EXPECT_TRUE(days) << "row " << row << " is empty";
    }
    // A month that begins mid-week still takes a row of its own (1 January 2027, a Friday).
    int32_t dec31 = 0, jan1 = 0;
    ASSERT_TRUE(g.CellOf(18, dec31, c));
    ASSERT_TRUE(g.CellOf(19, jan1, c));
    EXPECT_EQ(c, 5);
    EXPECT_EQ(jan1, dec31 + 1);
}

}  // namespace

namespace {

// A tutor change that is abandoned on the calendar leaves the entries as they
// were: the creation window's Next re-ranked the stock and took entries in, and
// the calendar's Cancel puts their states back.
TEST_F(TutWindowsTest, CancellingTheCalendarAfterATutorChangeKeepsTheEntriesStatesAndPicture) {
    NewTutorium(4, 5, TutorSys(4));
    AddEntries(2);  // entries 5 and 6 are not in the course
    file_.List.SetSysPos(1, State(2, 3));
    file_.List.SetSysPos(2, 4);
    file_.List.SetSysPos(4, 2);
    const std::vector<int32_t> before = {file_.List.SysPos(1), file_.List.SysPos(2), file_.List.SysPos(3),
                                         file_.List.SysPos(4), file_.List.SysPos(5), file_.List.SysPos(6)};
    course->IsNew = false;
    course->BeingStarted = false;
    frmTutStart& w = frmTutStart::Default();
    MainShowWithCmdGen(&w, QStringLiteral("frmTutStart"));
    QApplication::processEvents();
    w.optAllVocs->setChecked(true);
    CurrentVocFile().Opts().SetStr(Opt_TutPic, QStringLiteral("$alt"));
    course->Rec.TutorPic = QStringLiteral("$neu");  // another picture chosen
    w.cmdCalendar_Click();
    EXPECT_GT(file_.List.SysPos(5), 0);  // every entry joined the course
    EXPECT_EQ(file_.List.SysPos(1), State(2, 3));
    ASSERT_TRUE(frmCalendar::Exists());
    frmCalendar::Default().cmdCancel_Click();
    for (int32_t nr = 1; nr <= 6; ++nr) EXPECT_EQ(file_.List.SysPos(nr), before[size_t(nr - 1)]) << nr;
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutPic), QStringLiteral("$alt"));  // the old picture stays
    // Back at the lesson window, which composed its lesson anew.
    ASSERT_TRUE(frmTutUnit::Exists());
    EXPECT_TRUE(frmTutUnit::Default().isVisible());
    EXPECT_FALSE(course->ComposePending);
}

// The lesson window draws the chapters of the lesson's entries with the selection
// window's drawing (every row open, none marked) and the tutor system's box chart
// with the course's cards; clicking the chapters explains them. The menu command
// for choosing entries leaves for the chapter choice, which builds its own
// directory again.
TEST_F(TutWindowsTest, TheLessonWindowShowsTheLessonsChaptersAndTheBoxChart) {
    CurrentVocFile().Opts().SetStr(Opt_FiChapter, QStringLiteral("[*Group-10]"));
    NewTutorium(30, 15, TutorSys(4));
    file_.List.SetSysPos(30, State(2, 1));  // due in the first row of the window, from box 2
    CountTutBoxes(*course, *lesson, file_, chart);
    ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    course->ComposePending = true;
    frmTutUnit& unit = frmTutUnit::Default();
    MainShowWithCmdGen(&unit, QStringLiteral("frmTutUnit"));
    QApplication::processEvents();
    ASSERT_TRUE(unit.isVisible());
    EXPECT_EQ(course->UnitCount, 15);

    // Entries 1 .. 14 from the stock and entry 30: the lesson's 15 entries in
    // blocks of ten, every row shown.
    EXPECT_TRUE(CurrentChapters().TutMode);
    EXPECT_FALSE(CurrentSelection().dirReady);
    ASSERT_GE(CurrentChapters().Count, 2);
    int32_t entries = 0;
    for (int32_t r = 1; r <= CurrentChapters().Count; ++r) {
        EXPECT_FALSE(CurrentChapters().Rows[size_t(r)].Marked) << r;
        if (CurrentChapters().Rows[size_t(r)].Depth == 0) entries += CurrentChapters().Rows[size_t(r)].EntryCount;
    }
    EXPECT_EQ(entries, 15);
    EXPECT_EQ(int32_t(CurrentChapters().Hits.size()), CurrentChapters().Count);
    const QImage& dir = unit.picChapDir->Image();
    const QRgb back = dir.pixel(dir.width() - 1, dir.height() - 1);
    bool drawn = false;
    for (int y = 0; y < dir.height() && !drawn; ++y)
        for (int x = 0; x < dir.width() && !drawn; ++x) drawn = dir.pixel(x, y) != back;
    EXPECT_TRUE(drawn);

    // The box chart, drawn again when the window changes its size: 29 cards in
    // the stock, one in box 2, the system's name as tip.
    unit.tabTutUnit->setCurrentIndex(1);
    unit.resize(unit.width(), unit.height() + 20);
    QApplication::processEvents();
    EXPECT_EQ(unit.Chart.BoxDrawn[1][0], 29);
    EXPECT_EQ(unit.Chart.BoxDrawn[1][2], 1);
    EXPECT_EQ(unit.Chart.BoxDrawn[1][1], 0);
    EXPECT_EQ(unit.picBox->ToolTipText(), QStringLiteral("Tutor"));

    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(unit.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Anders als bei der 'Kapitelauswahl'")));
    // Scrolling draws again without a message; the directory stays the lesson's.
    emit unit.vsbChapDir->valueChanged(1);
    EXPECT_EQ(DialogSeam::Shown().size(), 1);

    // The menu command for choosing entries leaves by the chapter button here.
    mdiFrame::Default().mnuLektion->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(unit.isVisible());
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiVal), 0);
    EXPECT_EQ(CurrentMainState().MenuStep, 3);
    ASSERT_TRUE(frmFilter::Exists());
    EXPECT_TRUE(frmFilter::Default().isVisible());
    EXPECT_FALSE(CurrentChapters().TutMode);
    EXPECT_TRUE(CurrentSelection().dirReady);
}

// A course damaged by hand (an end day far beyond the calendar): the lesson window
// says so, saves nothing and leaves for the selection window; the settings file
// keeps the course, the file's choice of the Tutorium view included.
TEST_F(TutWindowsTest, ADamagedCourseIsReportedAndItsFileLeftAsItWas) {
    NewTutorium(30, 25, TutorSys(4));
    CurrentVocFile().Opts().SetInt(Opt_TutDays, 10);
    CurrentVocFile().Opts().SetLong(Opt_TutStartDate, 46000);
    CurrentVocFile().Opts().SetLong(Opt_TutEndDate, 3000000);
    CurrentVocFile().Opts().SetStr(Opt_TutDayMarks, QStringLiteral("3/3/3/"));
    CurrentVocFile().Opts().SetStr(Opt_TutPic, QStringLiteral("Anna"));
    CurrentVocFile().Opts().SetBool(Opt_FiTutRunning, true);
    CurrentVocFile().Opts().SetInt(Opt_FiVal, 2);
    SaveFi(CurrentVocFile());

    DialogSeam::Clear();
    for (int i = 0; i < 4; ++i) DialogSeam::QueueButton(vbOK);
    course->ComposePending = true;
    frmTutUnit& unit = frmTutUnit::Default();
    MainShowWithCmdGen(&unit, QStringLiteral("frmTutUnit"));
    QApplication::processEvents();
    // Each message comes once: the window is not shown a second time on its way out.
    ASSERT_EQ(DialogSeam::Shown().size(), 2u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("modMain.LoadTutorium")));
    EXPECT_TRUE(
        DialogSeam::Shown()[1].text.startsWith(QStringLiteral("Das Tutorium dieser Vokabeldatei ist beschädigt")));
    EXPECT_FALSE(unit.isVisible());
    EXPECT_EQ(CurrentMainState().MenuStep, 3);
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiVal), 2);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayMarks), QStringLiteral("3/3/3/"));

    // Whatever saves the course now (a finished lesson, the file's closing) writes
    // the course's own values back.
    EXPECT_FALSE(SaveTutorium(*course, *lesson, file_));
    SaveFi(CurrentVocFile());
    GroupReset(CurrentVocFile().Opts(), 1);
    GroupLoad(CurrentVocFile().Opts(), 1, file_.FiPath);
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_TutDays), 10);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutStartDate), 46000);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutEndDate), 3000000);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutDayMarks), QStringLiteral("3/3/3/"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutPic), QStringLiteral("Anna"));
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutUnitSize), 25);
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiVal), 2);
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiTutRunning));
}

// The creation window steps aside while the sort dialog is open and is filled
// anew when it comes back, with the chosen order described.
TEST_F(TutWindowsTest, TheCreationWindowComesBackFromTheSortDialog) {
    AddEntries(5);
    CurrentVocFile().Opts().SetStr(Opt_FiSortTut, QStringLiteral("{Voc.[Nr] DESC}"));
    frmTutStart& start = ShowStart();
    start.tabTutor->setCurrentIndex(0);
    const QString before = start.lblSortCapt->text();
    EXPECT_FALSE(before.isEmpty());
    bool hidden = false;
    QTimer::singleShot(0, [&] {
        hidden = !start.isVisible();
        frmSort::Default().cmdCancel->click();
    });
    start.cmdSort->click();
    QApplication::processEvents();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(start.isVisible());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiSortTut), QStringLiteral("{Voc.[Nr] DESC}"));
    EXPECT_EQ(start.lblSortCapt->text(), before);
    EXPECT_EQ(start.tabTutor->currentIndex(), 1);  // the activation ran again
}

}  // namespace

namespace {

// The windows of a running course as a learner sees them on a screen of 800 x 600.
class TutSmallScreen : public TutWindowsTest {
protected:
    void SetUp() override {
        TutWindowsTest::SetUp();
        mdiFrame::Default().resize(800, 600);
        QApplication::processEvents();
    }
    // A course of 30 entries whose plan began `pastDays` days ago and ends in 20 days.
    void RunningCourse(int32_t pastDays) {
        NewTutorium(30, 15, TutorSys(4));
        const int32_t today = int32_t(TodayDayNumber());
        course->Rec.StartDay = today - pastDays;
        course->Rec.EndDay = today + 20;
        course->Rec.PlanDays = int16_t(pastDays + 21);
        course->IsNew = course->BeingStarted = false;
        ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    }
    // The calendar of the running course, opened to change its plan.
    frmCalendar& OpenCalendar() {
        course->CalendarInitPending = true;
        course->CalendarChangeMode = true;
        frmCalendar& cal = frmCalendar::Default();
        MainShowWithCmdGen(&cal, QStringLiteral("frmCalendar"));
        QApplication::processEvents();
        return cal;
    }
};

// The progress page: every control lies whole on the page, and the way of
// composing the lessons shows each of its choices whole once it is chosen.
TEST_F(TutSmallScreen, TheProgressPageShowsEveryControlAndChoiceWhole) {
    RunningCourse(0);
    course->ComposePending = true;
    frmTutUnit& unit = frmTutUnit::Default();
    MainShowWithCmdGen(&unit, QStringLiteral("frmTutUnit"));
    QApplication::processEvents();
    ASSERT_TRUE(unit.isVisible());
    ClickTab(unit.tabTutUnit, 1);
    QApplication::processEvents();
    SaveShot(&mdiFrame::Default(), QStringLiteral("tutunit-progress-800x600"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{unit.txtBoxCapt, unit.picBox, unit.cmdSkip, unit.cmdChangeCalendar,
                                         unit.cmdChangeTut, unit.cmdGiveUp, unit.cboTutUnitCont}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        // Nothing of it is cut by the page, the tab strip, the window or the main window.
        QRect shown = w->rect();
        for (QWidget* child = w; child->parentWidget(); child = child->parentWidget())
            shown = shown.translated(child->pos()) & child->parentWidget()->rect();
        EXPECT_EQ(shown.size(), w->size());
    }
    QComboBox* mode = unit.cboTutUnitCont;
    QStyleOptionComboBox opt;
    opt.initFrom(mode);
    const QRect field = mode->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, mode);
    const int keep = mode->currentIndex();
    for (int i = 0; i < mode->count(); ++i) {
        SCOPED_TRACE(i);
        ClickListItem(mode, i);
        // The chosen text, wrapped at the field's width, fits in the field.
        const QRect needs = mode->fontMetrics().boundingRect(field, Qt::TextWordWrap, mode->currentText());
        EXPECT_LE(needs.height(), field.height()) << mode->currentText().toStdString();
        EXPECT_LE(needs.width(), field.width()) << mode->currentText().toStdString();
        // What is drawn of it ends before the field's right edge: no word is cut there.
        const QImage img = mode->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb back = img.pixel(field.left() + 1, field.bottom() - 1);
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.right() - 1; x <= field.right(); ++x)
                ASSERT_GE(qGray(img.pixel(x, y)), qGray(back) - 100) << "ink at the field's edge, row " << y;
    }
    ClickListItem(mode, keep);
}

// The calendar of a course that began ten days ago: only days still to come can be
// marked, so only they show in the selection's colour, whether the learner drags
// across past days and empty cells or the window opens with the whole plan
// selected; the past days are drawn unlike the days to come.
TEST_F(TutSmallScreen, OnlyDaysToComeLookSelectedInTheCalendar) {
    constexpr int32_t kPast = 10;
    RunningCourse(kPast);
    frmCalendar& cal = OpenCalendar();
    ASSERT_TRUE(cal.isVisible());
    ASSERT_EQ(cal.Past, kPast);
    QTableWidget* grid = cal.grdCalendar;
    // The selection's colour, in the window in use or not; the current cell's is a
    // shade off it.
    const auto isHighlight = [&](QColor c) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor h = grid->palette().color(group, QPalette::Highlight);
            if (std::abs(c.red() - h.red()) + std::abs(c.green() - h.green()) + std::abs(c.blue() - h.blue()) < 24)
                return true;
        }
        return false;
    };
    // The plan's first weeks are in sight: the learner scrolls them to the top.
    int32_t firstRow = 0, firstCol = 0;
    ASSERT_TRUE(cal.Grid.CellOf(1, firstRow, firstCol));
    QScrollBar* bar = grid->verticalScrollBar();
    while (grid->rowAt(0) < firstRow - 1 && bar->value() < bar->maximum()) ClickScrollBarTo(bar, bar->value() + 1);
    const auto cellCentre = [&](int32_t p) {
        int32_t r = 0, c = 0;
        EXPECT_TRUE(cal.Grid.CellOf(p, r, c)) << p;
        const QRect cell = grid->visualRect(grid->model()->index(r, c));
        EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << "plan day " << p << " is not in sight";
        return cell.center();
    };
    const auto inSelectedRange = [&](int r, int c) {
        for (const QTableWidgetSelectionRange& range : grid->selectedRanges())
            if (r >= range.topRow() && r <= range.bottomRow() && c >= range.leftColumn() && c <= range.rightColumn())
                return true;
        return false;
    };
    // Each cell in sight is drawn in the selection's colour exactly when it is a day
    // to come of the plan and lies in the selected rectangle.
    const auto checkSelectionLook = [&](const char* when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        const QImage img = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int shownSelected = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QModelIndex at = grid->model()->index(r, c);
                const QRect cell = grid->visualRect(at);
                if (!img.rect().contains(cell)) continue;
                const bool inRange = inSelectedRange(r, c);
                const int32_t p = cal.Grid.DayAt(r, c);
                const bool choosable = r > 0 && c > 0 && p > kPast && p <= course->Rec.PlanDays;
                // Below the text, clear of the frame the current cell gets.
                const QColor back(img.pixel(cell.center().x(), cell.bottom() - cell.height() / 4));
                const bool looksSelected = isHighlight(back);
                EXPECT_EQ(looksSelected, inRange && choosable)
                    << "row " << r << ", column " << c << ", plan day " << p << " \""
                    << grid->item(r, c)->text().toStdString() << "\"";
                shownSelected += looksSelected;
            }
        EXPECT_GT(shownSelected, 0);
    };
    checkSelectionLook("as the window opens");

    // A drag from a past day to a day to come.
    const QPoint from = cellCentre(3), to = cellCentre(kPast + 4);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), grid->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    ASSERT_FALSE(grid->selectedRanges().isEmpty());
    SaveShot(&cal, QStringLiteral("calendar-past-days-dragged"));
    checkSelectionLook("after a drag from a past day");
    // Marking the dragged days marks the days to come among them, no past day.
    PressKey(Qt::Key_3);
    for (int32_t p = 1; p <= course->Rec.PlanDays; ++p) {
        int32_t r = 0, c = 0;
        ASSERT_TRUE(cal.Grid.CellOf(p, r, c));
        EXPECT_EQ(course->Rec.DayMarks[size_t(p)], p > kPast && inSelectedRange(r, c) ? 3 : 0) << "plan day " << p;
    }
    EXPECT_EQ(course->Rec.DayMarks[size_t(kPast + 4)], 3);

    // One day to come clicked: a past day and a day to come, neither selected, differ
    // in the colour of their text.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(kPast + 6));
    checkSelectionLook("after a click on a day to come");
    const auto darkest = [&](int32_t p) {
        const QPoint centre = cellCentre(p);
        const QImage img = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = grid->visualRect(grid->indexAt(centre)).intersected(img.rect());
        int least = 255;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) least = std::min(least, qGray(img.pixel(x, y)));
        return least;
    };
    EXPECT_GT(darkest(5), darkest(kPast + 2) + 40) << "a past day's text looks like a day to come's";
}

// Every day of the calendar shows all its marks, the most intensive day too, and
// every month its name and year; the wider calendar still fits the screen.
TEST_F(TutSmallScreen, EveryDayShowsAllItsMarksInTheCalendar) {
    RunningCourse(0);
    frmCalendar& cal = OpenCalendar();
    ASSERT_TRUE(cal.isVisible());
    QTableWidget* grid = cal.grdCalendar;
    // The window opens with the plan's days selected: "Sehr viel" marks them all.
    QTest::mouseClick(cal.cmdIntensity[5], Qt::LeftButton);
    QApplication::processEvents();
    SaveShot(&cal, QStringLiteral("calendar-most-marks"));
    // A cell's text is cut or wrapped when it is wider than the cell less the margins
    // the view draws it in and the grid line.
    const QFontMetrics fm(grid->font());
    const int margins =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + (grid->showGrid() ? 1 : 0);
    int fullDays = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            if (!item || item->text().isEmpty()) continue;
            EXPECT_LE(fm.horizontalAdvance(item->text()) + margins, grid->columnWidth(c))
                << "row " << r << ", column " << c << " \"" << item->text().toStdString() << "\"";
            fullDays += item->text().count(QChar(0x2022)) == 5;
        }
    EXPECT_GT(fullDays, 20);
    // The calendar lies whole in the main window's area, and the grid's columns in sight.
    const QWidget* placed = cal.parentWidget() ? cal.parentWidget() : &cal;  // its frame in the main window
    ASSERT_NE(placed->parentWidget(), nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), placed->parentWidget()->size()).contains(placed->geometry()))
        << "the calendar reaches out of the main window's area";
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
    EXPECT_LE(columns, grid->viewport()->width());
    // The grid lies whole on its page, beside the buttons, not under them.
    const QWidget* page = grid->parentWidget();
    EXPECT_TRUE(page->rect().contains(grid->geometry())) << "the grid reaches out of its page";
    // Grid and buttons lie whole in the main window's area, where the learner sees them.
    const QWidget* area = placed->parentWidget();
    const auto inArea = [&](const QWidget* w) {
        return QRect(QPoint(0, 0), area->size()).contains(QRect(w->mapTo(area, QPoint(0, 0)), w->size()));
    };
    EXPECT_TRUE(inArea(grid)) << "the grid is cut by the main window's area";
    for (const QPushButton* b : cal.cmdIntensity) {
        EXPECT_FALSE(b->geometry().intersects(grid->geometry())) << b->text().toStdString() << " lies on the grid";
        EXPECT_TRUE(page->rect().contains(b->geometry())) << b->text().toStdString() << " reaches out of its page";
        EXPECT_TRUE(inArea(b)) << b->text().toStdString() << " is cut by the main window's area";
    }
}

}  // namespace
