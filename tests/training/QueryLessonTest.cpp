// A query lesson run in the real query window, offscreen and driven by keys:
// typed answers graded by Enter, the rating row, the booking into the boxes, the
// command keys, the solution buttons and hints, the cancel command with the
// lesson file, and the pause. The hint rule itself is tested as a table.
#include "training/QueryLessonFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/text/LessonClock.h"
#include "core/text/TimeStamps.h"
#include "core/window/ColorProps.h"
#include "core/settings/ProgramData.h"
#include "core/window/ColorScheme.h"
#include "lesson/SysChart.h"
#include "lesson/frmPause.h"
#include "mainwin/DispatchTable.h"
#include "platform/SignalSound.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "render/composer/SpellCheck.h"
#include "training/query/QueryHints.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/QueryLessonOptions.h"
#include "training/services/GapFields.h"
#include "training/services/LearnClock.h"
#include "support/UserInput.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int32_t kGreen = 192 * 256;
constexpr int32_t kRed = 192;

QLabel* Rating(frmAbfrage& w) { return w.lblInfo[size_t(w.InfoRowRating)]; }
QLabel* Points(frmAbfrage& w) { return w.lblInfo[size_t(w.InfoRowPoints)]; }

// Answers the entry on display: types the answer, Enter checks it, Enter books it.
void Answer(frmAbfrage& w, const QString& text) {
    QTest::keyClicks(w.rtfInput, text);
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.picText[0], Qt::Key_Return);
}

TEST_F(QueryLessonWindow, TypedAnswersAreGradedBookedAndTheLessonEnds) {
    int evaluations = 0;
    const KeptValue<std::function<void()>> showEvaluation(gShowEvaluation, [&] { ++evaluations; });
    frmAbfrage& w = Show();
    ASSERT_TRUE(w.EntryShown);
    ASSERT_EQ(lesson->CurEntry.VocNr, 1);
    ASSERT_FALSE(w.rtfInput->isHidden());

    // A right answer: Enter grades it and shows the solution and the rating. The
    // first key of an entry adds no typing time, however long the learner waited.
    const LessonInstant start = LessonClockNow();
    HoldLessonClock(start.day, start.secondsOfDay);
    MoveLessonClock(5);
    QTest::keyClicks(w.rtfInput, "Freund");
    ReleaseLessonClock();
    EXPECT_EQ(w.rtfInput->Text(), "Freund");
    EXPECT_EQ(w.Lesson.Keys.time, 0.0f);
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    EXPECT_TRUE(w.SolutionShown);
    EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[size_t(lesson->FocusGap)]), 100);
    EXPECT_EQ(GapResult(lesson->Gaps.Recs[size_t(lesson->FocusGap)]), 1);
    EXPECT_EQ(Rating(w)->text(), "100%");
    EXPECT_EQ(GetTag(Rating(w)), "Right");
    EXPECT_EQ(GetColorProp(Rating(w), ColorProp::ForeColor), kGreen);
    EXPECT_EQ(w.cmdSolve->text(), "&OK");
    EXPECT_TRUE(w.cmdRight->isEnabled());
    EXPECT_TRUE(w.FocusOnText);
    // Enter again books it: box 1 to box 2, points, and the next entry comes.
    const QString pointsBefore = Points(w)->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(lesson->UnitList[1].Box, 2);
    EXPECT_EQ(lesson->BoxCount[0][2], 1);
    EXPECT_GT(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
    EXPECT_NE(Points(w)->text(), pointsBefore);
    EXPECT_EQ(lesson->CurEntry.VocNr, 2);
    EXPECT_FALSE(w.SolutionShown);
    EXPECT_EQ(Rating(w)->text(), "");
    EXPECT_TRUE(w.rtfInput->Text().trimmed().isEmpty());

    // A wrong answer: its errors are marked and it goes back to box 1.
    QTest::keyClicks(w.rtfInput, "Hxxs");
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    const int16_t grade = GapFirstGrade(lesson->Gaps.Recs[size_t(lesson->FocusGap)]);
    EXPECT_LT(grade, 80);
    EXPECT_TRUE(lesson->Gaps.Recs[size_t(lesson->FocusGap)].markText.contains('x'));
    EXPECT_EQ(GetTag(Rating(w)), "Wrong");
    EXPECT_EQ(GetColorProp(Rating(w), ColorProp::ForeColor), kRed);
    // The missing end shows as a marked blank.
    EXPECT_EQ(w.rtfInput->Text().trimmed(), "Hxxs");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(lesson->UnitList[2].Box, 1);

    // Right answers until every entry is learned; the lesson then ends by itself.
    for (int round = 0; round < 20 && w.EntryShown && !w.Ending; ++round) Answer(w, AnswerOf(lesson->CurEntry.VocNr));
    EXPECT_TRUE(w.Ending);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 3);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(lesson->UnitList[size_t(i)].Box, 3) << i;
    EXPECT_EQ(evaluations, 1);
    // No save question at the end of the list.
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(QueryLessonWindow, RatingWordsColoursAndTags) {
    frmAbfrage& w = Show();
    GapRec& g = lesson->Gaps.Recs[size_t(lesson->FocusGap)];
    struct Case {
        bool limitUse;
        int16_t limit, grade;
        QString word;
        QString tag;
        int32_t colour;
    };
    const Case cases[] = {
        {false, 80, 100, "richtig", "Right", kGreen},    {false, 80, 80, "fast richtig", "Right", kGreen},
        {false, 80, 79, "fehlerhaft", "Wrong", kRed},    {false, 80, 50, "fehlerhaft", "Wrong", kRed},
        {false, 80, 49, "falsch", "Wrong", kRed},        {true, 90, 85, "fehlerhaft", "Wrong", kRed},
        {true, 90, 90, "fast richtig", "Right", kGreen}, {false, 80, 101, "falsch", "Wrong", kRed},
    };
    for (const Case& c : cases) {
        CurrentSession().Opts.SetBool(Opt_RateLimitUse, c.limitUse);
        CurrentSession().Opts.SetInt(Opt_RateLimit, c.limit);
        GapFirstGrade(g) = c.grade;
        w.ShowRating = true;
        CurrentSession().Opts.SetInt(Opt_RateStyle, 2);
        w.ShowPercent();
        EXPECT_EQ(Rating(w)->text(), c.word) << c.grade;
        EXPECT_EQ(GetTag(Rating(w)), c.tag) << c.grade;
        CurrentSession().Opts.SetInt(Opt_RateStyle, 0);
        w.ShowPercent();
        EXPECT_EQ(Rating(w)->text(), QString::number(c.grade == 101 ? 0 : c.grade) + "%") << c.grade;
        EXPECT_EQ(GetColorProp(Rating(w), ColorProp::ForeColor), c.colour) << c.grade;
        // Style 3 shows nothing new but still sets the Tag.
        SetTag(Rating(w), QString());
        CurrentSession().Opts.SetInt(Opt_RateStyle, 3);
        w.ShowPercent();
        EXPECT_EQ(GetTag(Rating(w)), c.tag) << c.grade;
    }
    // Without a rating to show the row is empty.
    w.ShowRating = false;
    w.ShowPercent();
    EXPECT_EQ(Rating(w)->text(), "");
}

TEST_F(QueryLessonWindow, EmptyAnswerAndTheFirstGradeThatCounts) {
    CurrentSession().Opts.SetBool(Opt_InputMarkPerm, true);
    frmAbfrage& w = Show();
    // An empty first answer is stored as 101 and read as 0 %.
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    GapRec& g = lesson->Gaps.Recs[size_t(lesson->FocusGap)];
    EXPECT_EQ(GapFirstGrade(g), 101);
    EXPECT_EQ(GapResult(g), -1);
    EXPECT_EQ(Rating(w)->text(), "0%");
    // A corrected answer is marked anew but keeps the first grade.
    w.SetInputFocus(false);
    QTest::keyClicks(w.rtfInput, "Freund");
    EXPECT_EQ(GapFirstGrade(g), 101);
    EXPECT_FALSE(g.markText.contains('x'));
    EXPECT_EQ(w.rtfInput->Text(), "Freund");
    EXPECT_EQ(Rating(w)->text(), "0%");
    // Typing on after a marked answer: the "_" that shows the missing end is no
    // part of the answer.
    QTest::keyClick(w.rtfInput, Qt::Key_Backspace);
    QTest::keyClick(w.rtfInput, Qt::Key_Backspace);
    EXPECT_EQ(w.rtfInput->Text(), "Freu_");
    QTest::keyClicks(w.rtfInput, "nd");
    EXPECT_EQ(w.rtfInput->Text(), "Freund");
    EXPECT_FALSE(g.markText.contains('x'));
}

TEST_F(QueryLessonWindow, KeysOfTheAnswerBox) {
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, "abc");
    frmAbfrage& w = Show();
    ASSERT_FALSE(w.picSpecialChar->isHidden());
    // Ctrl+F3 enters the third palette character, with Shift its upper case; F13 nothing.
    QTest::keyClick(w.rtfInput, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(w.rtfInput->Text(), "c");
    QTest::keyClick(w.rtfInput, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.rtfInput->Text(), "cC");
    QTest::keyClick(w.rtfInput, Qt::Key_F13, Qt::ControlModifier);
    EXPECT_EQ(w.rtfInput->Text(), "cC");
    // Shift+Enter with marking on grades and selects the first run of errors
    // without booking the gap.
    w.rtfInput->setText(QString());
    QTest::keyClicks(w.rtfInput, "Frxxnd");
    QTest::keyClick(w.rtfInput, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(w.SolutionShown);
    EXPECT_EQ(w.rtfInput->Text(), "Frxxnd");
    EXPECT_EQ(w.rtfInput->SelStart(), 2);
    EXPECT_EQ(w.rtfInput->SelLength(), 2);
    // With marking off the fresh grade is shown although the gap has none yet.
    CurrentSession().Opts.SetBool(Opt_InputMarkShEnter, false);
    QTest::keyClick(w.rtfInput, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_NE(Rating(w)->text(), "0%");
    EXPECT_NE(Rating(w)->text(), "");
    // The typing time grows by at most 0.6 s a key.
    const LessonInstant now = LessonClockNow();
    HoldLessonClock(now.day, now.secondsOfDay);
    QTest::keyClick(w.rtfInput, Qt::Key_A);
    const float typed = w.Lesson.Keys.time;
    MoveLessonClock(5);
    QTest::keyClick(w.rtfInput, Qt::Key_B);
    ReleaseLessonClock();
    EXPECT_FLOAT_EQ(w.Lesson.Keys.time, typed + 0.6f);
}

// Delete sounds the error signal in an empty box (which holds the blank that
// stands in for an empty answer) and deletes as usual in a box with text.
TEST_F(QueryLessonWindow, DeleteInAnEmptyAnswerBoxSoundsTheErrorSignal) {
    SoundSeam::SetTestMode(true);
    frmAbfrage& w = Show();
    ASSERT_FALSE(w.rtfInput->isHidden());
    ASSERT_TRUE(w.rtfInput->Text().trimmed().isEmpty());
    SoundSeam::Clear();
    QTest::keyClick(w.rtfInput, Qt::Key_Delete);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    QTest::keyClicks(w.rtfInput, "ab");
    w.rtfInput->setSelStart(0);
    SoundSeam::Clear();
    QTest::keyClick(w.rtfInput, Qt::Key_Delete);
    EXPECT_TRUE(SoundSeam::Played().isEmpty());
    EXPECT_EQ(w.rtfInput->Text(), "b");
    SoundSeam::SetTestMode(false);
}

// A click on the palette types a character: it counts as typing time, and a
// finished answer is marked anew with it.
TEST_F(QueryLessonWindow, APaletteClickCountsAsAKeyAndMarksTheAnswerAnew) {
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, "u");
    CurrentSession().Opts.SetBool(Opt_InputMarkPerm, true);
    frmAbfrage& w = Show();
    ASSERT_FALSE(w.picSpecialChar->isHidden());
    QTest::keyClicks(w.rtfInput, "Frend");
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    ASSERT_TRUE(GapFinished(lesson->Gaps.Recs[size_t(lesson->FocusGap)]));
    ASSERT_FALSE(w.LastCheckedText.contains('u'));
    w.SetInputFocus(false);
    w.rtfInput->setSelStart(int32_t(w.rtfInput->Text().size()));
    // Five seconds after the last key.
    const float typed = w.Lesson.Keys.time;
    const LessonInstant now = LessonClockNow();
    HoldLessonClock(now.day, now.secondsOfDay);
    MoveLessonClock(5);
    w.picSpecialChar_MouseDown(1, 0, 1, 2);
    ReleaseLessonClock();
    EXPECT_TRUE(w.rtfInput->Text().contains('u'));
    EXPECT_FLOAT_EQ(w.Lesson.Keys.time, typed + 0.6f);
    EXPECT_TRUE(w.LastCheckedText.contains('u')) << "the answer with the new character is marked";
}

TEST_F(QueryLessonWindow, CommandKeysJudgeOnlyWhenAllowed) {
    CurrentSession().Opts.SetBool(Opt_SolveOmit, false);
    frmAbfrage& w = Show();
    // The Right key (Ctrl+Right) before the solution does nothing and is taken.
    QTest::keyClicks(w.rtfInput, "Freund");
    w.rtfInput->setSelStart(2);
    QTest::keyClick(w.rtfInput, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w.rtfInput->SelStart(), 2);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    // The solution key (Down) checks the answer; the focus goes to the text.
    QTest::keyClick(w.rtfInput, Qt::Key_Down);
    ASSERT_TRUE(w.SolutionShown);
    EXPECT_TRUE(w.FocusOnText);
    // While the answer box has the focus the judging keys do nothing.
    w.SetInputFocus(false);
    QTest::keyClick(w.rtfInput, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    // On the text, Shift+3 puts the entry into the learned box 3.
    w.SetInputFocus(true);
    QTest::keyClick(w.picText[0], Qt::Key_3, Qt::ShiftModifier);
    EXPECT_EQ(lesson->UnitList[1].Box, 3);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
    EXPECT_EQ(lesson->CurEntry.VocNr, 2);
    // Shift+0 puts the next one back into the stock.
    QTest::keyClick(w.rtfInput, Qt::Key_Down);
    w.SetInputFocus(true);
    QTest::keyClick(w.picText[0], Qt::Key_0, Qt::ShiftModifier);
    EXPECT_EQ(CurrentLesson().Opts().Str(Opt_UnitAddedList), " 2 /");
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitAdded), 1);
    // Ctrl+Left judges wrong: back to box 1.
    ASSERT_EQ(lesson->CurEntry.VocNr, 3);
    QTest::keyClick(w.rtfInput, Qt::Key_Down);
    w.SetInputFocus(true);
    QTest::keyClick(w.picText[0], Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(lesson->UnitList[3].Box, 1);
    // Enter with "Lösung" disabled does nothing and does not reach the box.
    w.SetInputFocus(false);
    const QString before = w.rtfInput->Text();
    w.cmdSolve->setEnabled(false);
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    EXPECT_FALSE(w.SolutionShown);
    EXPECT_EQ(w.rtfInput->Text(), before);
    w.cmdSolve->setEnabled(true);
}

TEST_F(QueryLessonWindow, RecordingKeyAndAButtonTakenTwice) {
    frmAbfrage& w = Show();
    // Holding the recording key (F9) records; releasing it enables the replay.
    w.cmdRecord->show();
    ASSERT_TRUE(w.cmdRecord->isEnabled());
    ASSERT_FALSE(w.cmdReplay->isEnabled());
    QTest::keyPress(w.rtfInput, Qt::Key_F9);
    EXPECT_TRUE(w.RecordKeyHeld);
    QTest::keyRelease(w.rtfInput, Qt::Key_F9);
    EXPECT_FALSE(w.RecordKeyHeld);
    EXPECT_TRUE(w.cmdReplay->isEnabled());
    // A key given to "Lösung" and the second Right runs "Lösung" only.
    CurrentSession().Opts.SetInt(72042 + 7, 40);
    CurrentSession().Opts.SetInt(72075 + 7, 0);
    QTest::keyClicks(w.rtfInput, "Freund");
    QTest::keyClick(w.rtfInput, Qt::Key_Down);
    EXPECT_TRUE(w.SolutionShown);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
}

TEST_F(QueryLessonWindow, SecondSolutionButtonAndTheClickOnTheChart) {
    CurrentSession().Opts.SetBool(Opt_SplitFate, false);
    frmAbfrage& w = Show();
    QTest::keyClicks(w.rtfInput, "Freund");
    w.cmdSolve2->click();
    EXPECT_TRUE(w.SolutionShown);
    EXPECT_EQ(GapFirstGrade(lesson->Gaps.Recs[size_t(lesson->Gaps.Base + 1)]), 100);
    // A click on the learned column of the chart books the entry there.
    ASSERT_FALSE(w.picBox->isHidden());
    const double x = w.Chart.Layout.Left + 3.5 * w.Chart.Layout.Spacing;
    w.picBox_MouseDown(1, 0, x, 10);
    EXPECT_EQ(lesson->UnitList[1].Box, 3);
    // Before the solution a click does nothing.
    w.picBox_MouseDown(1, 0, x, 10);
    EXPECT_EQ(lesson->UnitList[2].Box, -1);
}

TEST_F(QueryLessonWindow, TippRevealsTheNextCharacter) {
    frmAbfrage& w = Show();
    QTest::keyClicks(w.rtfInput, "Fre");
    mdiFrame::Default().imgGen_Click(4);
    EXPECT_EQ(w.rtfInput->Text(), "Freu");
    EXPECT_EQ(w.rtfInput->SelStart(), 4);
    mdiFrame::Default().imgGen_Click(5);
    EXPECT_EQ(w.rtfInput->Text(), "Freund");
}

TEST_F(QueryLessonWindow, CancelAsksToKeepTheLesson) {
    frmAbfrage& w = Show();
    Answer(w, "Freund");
    ASSERT_GT(CurrentLesson().Opts().Long(Opt_UnitQueueLen), 0);
    lesson->UnitFile = prg_.file("Lesson_001.tru");
    const int32_t asked = lesson->CurEntry.VocNr;
    // Cancel: the lesson goes on as it was.
    DialogSeam::QueueButton(vbCancel);
    mainState->NavRequest = "x";
    mdiFrame::Default().imgGen_Click(10);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Möchten Sie diese Lektion speichern und später an dieser Stelle fortsetzen?");
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 3);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.EntryShown);
    EXPECT_EQ(lesson->CurEntry.VocNr, asked);
    EXPECT_TRUE(CurrentMainState().NavRequest.isEmpty());
    EXPECT_FALSE(QFile::exists(lesson->UnitFile));
    // Yes: the lesson file is written and the window goes.
    DialogSeam::QueueButton(vbYes);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_TRUE(QFile::exists(lesson->UnitFile));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Ending);

    // A new lesson answered No: its file goes.
    StartLesson();
    ReopenEntries();
    frmAbfrage& again = Show();
    ASSERT_TRUE(again.EntryShown);
    Answer(again, "Freund");
    DialogSeam::QueueButton(vbNo);
    ClickMenuItem(mdiFrame::Default().menuBar(), again.mnuUnit, again.mnuCancel->text());
    EXPECT_FALSE(QFile::exists(lesson->UnitFile));
    EXPECT_FALSE(again.isVisible());
}

// The lesson end unloads the window: the next lesson loads a new one, which takes the
// colour scheme in force then; the old one goes with its frame (and its hooks).
TEST_F(QueryLessonWindow, TheNextLessonLoadsTheWindowAnewWithTheColoursInForce) {
    const int32_t before = SchemeColors()[clrFrameLine];
    frmAbfrage& first = Show();
    ASSERT_TRUE(first.EntryShown);
    EXPECT_EQ(GetColorProp(first.lblLinInfoHor[1], ColorProp::BackColor), before);
    QPointer<frmAbfrage> old(&first);
    QPointer<QWidget> frame(first.parentWidget());
    DialogSeam::QueueButton(vbNo);
    ClickMenuItem(mdiFrame::Default().menuBar(), first.mnuUnit, first.mnuCancel->text());
    EXPECT_FALSE(frmAbfrage::Exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(frame.isNull());

    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors[clrFrameLine] = 0x123456; });
    StartLesson();
    ReopenEntries();
    frmAbfrage& second = Show();
    ASSERT_TRUE(second.EntryShown);
    for (int row : {1, 5}) {
        EXPECT_EQ(GetColorProp(second.lblLinInfoHor[size_t(row)], ColorProp::BackColor), 0x123456);
        EXPECT_EQ(GetColorProp(second.lblLinInfoVert[size_t(row)], ColorProp::BackColor), 0x123456);
    }
    // The new window runs the lesson: its cancel command ends it.
    DialogSeam::QueueButton(vbNo);
    mdiFrame::Default().imgGen_Click(10);
    EXPECT_FALSE(second.isVisible());
}

TEST_F(QueryLessonWindow, NothingLearnedShowsNoEvaluation) {
    int evaluations = 0;
    const KeptValue<std::function<void()>> showEvaluation(gShowEvaluation, [&] { ++evaluations; });
    frmAbfrage& w = Show();
    CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 1234);
    DialogSeam::QueueButton(vbNo);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitGameValue), 0);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(QueryLessonWindow, AutosaveRightAfterTheFirstEntry) {
    CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, true);
    CurrentSession().Opts.SetInt(Opt_AutoSaveUnitMin, 5);
    lesson->UnitFile = prg_.file("Lesson_002.tru");
    GetStampNow(lesson->AutoSaveDay, lesson->AutoSaveSeconds);
    AddToStamp(lesson->AutoSaveDay, lesson->AutoSaveSeconds, -2, 0);
    frmAbfrage& w = Show();
    ASSERT_TRUE(w.EntryShown);
    EXPECT_TRUE(QFile::exists(lesson->UnitFile));
    // The next entry within the interval saves nothing.
    QFile::remove(lesson->UnitFile);
    Answer(w, "Freund");
    EXPECT_FALSE(QFile::exists(lesson->UnitFile));
}

TEST_F(QueryLessonWindow, AnEntryDeletedDuringTheLessonIsBookedSilently) {
    frmAbfrage& w = Show();
    ASSERT_EQ(lesson->CurEntry.VocNr, 1);
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE \"%1\" = 2").arg(gKeyField));
    const int32_t points = CurrentLesson().Opts().Long(Opt_UnitPoints);
    Answer(w, "Freund");
    const int32_t afterFirst = CurrentLesson().Opts().Long(Opt_UnitPoints);
    EXPECT_GT(afterFirst, points);
    // Entry 2 is gone: learned without points, and entry 3 is asked.
    EXPECT_EQ(lesson->UnitList[2].Box, 3);
    EXPECT_EQ(lesson->UnitList[2].AskCount, 1);
    EXPECT_NE(lesson->CurEntry.VocNr, 2);
    EXPECT_TRUE(w.EntryShown);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
}

TEST_F(QueryLessonWindow, CommandBarSwitchesTypedInputAndTheChart) {
    // The switches save the training options into the user's folder.
    session->User.ShortName = "LP";
    session->User.DefPath = prg_.file("Anwender/LP/Def/");
    frmAbfrage& w = Show();
    ASSERT_EQ(w.WindowMode, -2);
    mdiFrame::Default().imgGen_Click(8);
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_InputOn));
    EXPECT_EQ(w.WindowMode, -1);
    EXPECT_EQ(mdiFrame::Default().LastGenVis, "BZSI MX");
    const bool shown = CurrentSession().Opts.Bool(Opt_ShowBox) || CurrentSession().Opts.Bool(Opt_ShowStat);
    mdiFrame::Default().imgGen_Click(3);
    EXPECT_EQ(CurrentSession().Opts.Bool(Opt_ShowBox), !shown);
    EXPECT_EQ(CurrentSession().Opts.Bool(Opt_ShowStat), !shown);
}

TEST_F(QueryLessonWindow, PauseStopsTheClocksUntilTheLearnerGoesOn) {
    frmAbfrage& w = Show();
    w.tmrExam->start(100);
    ASSERT_FALSE(LearnClockPaused(w.Unit.Clock));
    bool stopped = false, clockPaused = false;
    QTimer::singleShot(0, [&] {
        stopped = !w.tmrExam->isActive();
        clockPaused = LearnClockPaused(w.Unit.Clock);
        frmPause::Default().cmdCancel->click();
    });
    mdiFrame::Default().imgGen_Click(9);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(clockPaused);
    EXPECT_TRUE(w.tmrExam->isActive());
    EXPECT_FALSE(LearnClockPaused(w.Unit.Clock));
    w.tmrExam->stop();
}

TEST(QueryHints, RevealTheNextCharacterOrWord) {
    struct Case {
        QString answer, solution;
        bool word;
        QString result;
        int32_t caret;
        bool revealed;
    };
    const Case cases[] = {
        {"Hau", "Haus", false, "Haus", 4, true},
        {"Hxus", "Haus", false, "Haxus", 2, true},
        {"Hausx", "Haus", false, "Haus", 4, true},
        {"Haus", "Haus und", false, "Haus u", 6, true},
        {"H", "Haus und Hof", true, "Haus ", 5, true},
        {"Haus", "Haus", false, "Haus", 5, false},
        {"", "via", false, "v", 1, true},
    };
    for (const Case& c : cases) {
        const HintResult r = RevealHint(c.answer, c.solution, QString(), c.word);
        EXPECT_EQ(r.answer, c.result) << c.answer.toStdString();
        EXPECT_EQ(r.caret, c.caret) << c.answer.toStdString();
        EXPECT_EQ(r.revealed, c.revealed) << c.answer.toStdString();
    }
    // Style tags are kept apart from the characters: the inserted character
    // takes the solution's style and the answer goes on in its own.
    const HintResult r = RevealHint("<sty a>Hus", "<sty b>Haus", "<sty a>", false);
    EXPECT_EQ(r.answer, "<sty a>H<sty b>a<sty a>us");
}

}  // namespace
