// The query window offscreen: start of a lesson, modes and info rows, the first
// entries drawn from the stock, the answer box, re-activation and the palette.
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "mainwin/mdiFrame.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RunRec.h"
#include "render/layout/LayoutModel.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/TestLesson.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>

namespace {

class QueryWindow : public VocFileFixture {
protected:
    TestLesson lesson;
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        MakeOpenFile();
        // Three Latin entries with German answers.
        WriteEntries(*lesson, LatinEntries(3));
        StartLesson(3);
        Randomize(11);
    }
    void TearDown() override {
        CloseQueryWindows();
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }
    // A new lesson of the three entries, translation, with a learning system of 5 boxes.
    void StartLesson(int16_t type) { StartQueryLesson(*lesson, type, 3); }
    // Shows the window the way the lesson start does, inside the main window.
    frmAbfrage& Show(QSize size = QSize(1280, 900)) { return ShowQueryWindow(size); }
};

TEST_F(QueryWindow, TypedQueryStartsWithTheFirstStockEntry) {
    frmAbfrage& w = Show();
    EXPECT_EQ(mdiFrame::Default().LastGenVis, "BZSIWT MX");
    EXPECT_EQ(CurrentMainState().MenuStep, 5);
    EXPECT_EQ(w.WindowMode, -2);
    EXPECT_TRUE(w.EntryShown);
    EXPECT_EQ(w.InfoRowDone, 1);
    EXPECT_EQ(w.InfoRowPoints, 2);
    EXPECT_EQ(w.InfoRowRating, 3);
    EXPECT_EQ(lesson->UnitQueue[1], 1);
    EXPECT_EQ(lesson->UnitList[1].Box, -1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitDrawn), 1);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    EXPECT_TRUE(lesson->TextBoxes[1].Text.contains("amicus"));
    EXPECT_TRUE(lesson->TextBoxes[2].Text.contains("Freund"));
    EXPECT_EQ(w.lblAnswerLines->text(), "(1)");
    // The answer field of a translation entry: the answer box stands at its home.
    const GapRec* field = GapAt(lesson->Gaps, lesson->FocusGap);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(GapKind(*field), 4);
    EXPECT_TRUE(w.AnswerBoxAtHome());
    EXPECT_FALSE(w.rtfInput->isHidden());
    EXPECT_EQ(w.lblInfo[1]->text(), "0%");
    // The question was drawn: the field's picture holds more than its background.
    const QImage& q = w.picText[0]->Image();
    bool drawn = false;
    for (int y = 0; y < q.height() && !drawn; y += 2)
        for (int x = 0; x < q.width() && !drawn; x += 2) drawn = q.pixel(x, y) != q.pixel(0, 0);
    EXPECT_TRUE(drawn);
}

TEST_F(QueryWindow, TheAnswerBoxOfATranslationStandsAtHomeAtEveryWindowSize) {
    // The box stands on whole pixels while its home is kept in twips.
    for (const QSize size : {QSize(800, 600), QSize(1017, 713), QSize(1280, 900)}) {
        if (frmAbfrage::Exists()) frmAbfrage::Default().Ending = true;
        StartLesson(3);
        frmAbfrage& w = Show(size);
        EXPECT_TRUE(w.AnswerBoxAtHome()) << size.width();
        EXPECT_FALSE(w.rtfInput->isHidden()) << size.width();
    }
}

TEST_F(QueryWindow, StockIsDrawnInOrderOnePerQuery) {
    frmAbfrage& w = Show();
    for (int32_t expected = 2; expected <= 3; ++expected) {
        // The booking takes the asked entry out of slot 1.
        lesson->UnitQueue[1] = 0;
        CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 1);
        w.AskNextVoc();
        EXPECT_EQ(lesson->UnitQueue[1], expected);
        EXPECT_EQ(lesson->UnitList[size_t(expected)].Box, -1);
        EXPECT_EQ(lesson->CurEntry.VocNr, expected);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitDrawn), expected);
    }
    EXPECT_EQ(lesson->BoxCount[0][1], 3);
}

TEST_F(QueryWindow, SelfJudgedAndDictationModes) {
    CurrentSession().Opts.SetBool(Opt_InputOn, false);
    frmAbfrage& w = Show();
    EXPECT_EQ(mdiFrame::Default().LastGenVis, "BZSI MX");
    EXPECT_EQ(w.WindowMode, -1);
    EXPECT_EQ(w.InfoRowRating, 0);
    EXPECT_EQ(w.InfoRowPoints, 2);
    EXPECT_FALSE(w.lblInfo[3]->isVisibleTo(&w));
    w.Ending = true;
    StartLesson(5);
    frmAbfrage& d = Show();
    EXPECT_EQ(mdiFrame::Default().LastGenVis, "BZSWT MX");
    EXPECT_EQ(d.WindowMode, 5);
    EXPECT_EQ(d.InfoRowRating, 3);
}

// The menu "&Schriftstil" styles typed text: it is there only while the learner
// can type an answer.
TEST_F(QueryWindow, TheStyleMenuShowsOnlyWhileTheLearnerCanType) {
    const struct {
        const char* name;
        bool inputOn, shown;
    } cases[] = {{"typed answers", true, true}, {"self-judged", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (frmAbfrage::Exists()) frmAbfrage::Default().Ending = true;
        StartLesson(3);
        CurrentSession().Opts.SetBool(Opt_InputOn, c.inputOn);
        frmAbfrage& w = Show();
        EXPECT_EQ(w.mnuSelStyle->title(), "&Schriftstil");
        EXPECT_EQ(w.mnuSelStyle->menuAction()->isVisible(), c.shown);
    }
}

TEST_F(QueryWindow, ActivatingAgainKeepsTheLesson) {
    frmAbfrage& w = Show();
    const int32_t drawn = CurrentLesson().Opts().Long(Opt_UnitDrawn);
    const int32_t asked = lesson->CurEntry.VocNr;
    CurrentLesson().Opts().SetLong(Opt_UnitPoints, 5);
    w.Form_Activate();
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitDrawn), drawn);
    EXPECT_EQ(lesson->CurEntry.VocNr, asked);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 5);
}

// Shown together with the main window, the window asks its first entry without
// running waiting events in the middle of the show (an event run while Qt walks the
// children of the windows it shows may delete one of them).
TEST_F(QueryWindow, ShownWithTheMainWindowRunsNoWaitingEventsMidShow) {
    mdiFrame& main = mdiFrame::Default();
    main.resize(1280, 900);
    frmAbfrage& w = frmAbfrage::Default();
    w.hide();
    main.ShowWithCmdGen(&w, "frmAbfrage");
    ASSERT_FALSE(w.isVisible());
    QPointer<QObject> doomed(new QObject);
    doomed->deleteLater();
    main.show();
    EXPECT_TRUE(w.EntryShown);
    EXPECT_EQ(lesson->CurEntry.VocNr, 1);
    EXPECT_FALSE(doomed.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
}

TEST_F(QueryWindow, TooSmallAWindowGetsTheEmptyArea) {
    frmAbfrage& w = Show();
    w.resize(60, 40);
    QApplication::processEvents();
    w.RestorePictures();
    EXPECT_TRUE(w.EntryShown);
    w.resize(900, 620);
}

TEST_F(QueryWindow, PaletteInsertsTheClickedCharacter) {
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString::fromUtf8("éè"));
    frmAbfrage& w = Show();
    ASSERT_FALSE(w.picSpecialChar->isHidden());
    EXPECT_EQ(GetTag(w.picSpecialChar), QString::fromUtf8("éè"));
    EXPECT_GE(w.picSpecialChar->width(), 12);
    w.rtfInput->setText(QString());
    // A click right of the last cell enters the last character.
    w.picSpecialChar_MouseDown(1, 0, 10000, 2);
    EXPECT_EQ(w.rtfInput->Text(), QString::fromUtf8("è"));
}

TEST_F(QueryWindow, WithoutSpecialCharactersTheAnswerBoxTakesTheRow) {
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
    frmAbfrage& w = Show();
    EXPECT_TRUE(w.picSpecialChar->isHidden());
    EXPECT_EQ(GetTag(w.picSpecialChar), QString());
    // The row less the label with the number of terms.
    EXPECT_EQ(w.rtfInput->width() + w.lblAnswerLines->width(), w.picText[0]->width());

    // Only language 2 has special characters: the palette shows them.
    w.Ending = true;
    StartLesson(3);
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QStringLiteral("ab"));
    Show();
    EXPECT_FALSE(w.picSpecialChar->isHidden());
    EXPECT_EQ(GetTag(w.picSpecialChar), QStringLiteral("ab"));
    EXPECT_LE(w.picSpecialChar->width(), w.picText[0]->width() - 80);
}

TEST_F(QueryWindow, HiddenSentencesEnableTheSentenceButtonsOfTheQuestion) {
    struct Case {
        int16_t dispSent;
        QString sentMask;
        bool next, all;
    };
    for (const Case& c : {Case{1, "3", true, false}, Case{2, "33", true, true}, Case{0, "33", false, false},
                          Case{3, "3", false, false}}) {
        if (frmAbfrage::Exists()) frmAbfrage::Default().Ending = true;
        StartLesson(3);
        for (int32_t i = 1; i <= 3; ++i) lesson->UnitList[size_t(i)].QuSentMask = c.sentMask;
        CurrentSession().Opts.SetInt(Opt_DispSentAbf, c.dispSent);
        frmAbfrage& w = Show();
        EXPECT_EQ(w.cmdAddSent[0]->isEnabled(), c.next) << c.dispSent;
        EXPECT_EQ(w.cmdAddSent[2]->isEnabled(), c.all) << c.dispSent;
        // The answer side's buttons wait for the solution.
        EXPECT_FALSE(w.cmdAddSent[1]->isEnabled());
        EXPECT_FALSE(w.cmdAddSent[3]->isEnabled());
    }
}

TEST_F(QueryWindow, FormsOnlySelfJudgedHidesTheSolutionField) {
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    rs.AddNew();
    rs.SetValue(cols[0], DbValue(QStringLiteral("amo\r\n<ent><wrd><lin.f>am<gap>o</gap></lin></wrd></ent>")));
    rs.SetValue(cols[1], DbValue(QStringLiteral("lieben\r\n<ent><wrd><lin>lieben</lin></wrd></ent>")));
    rs.Update();
    rs.Close();
    StartLesson(3);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 1);
    CurrentLesson().Opts().SetLong(Opt_UnitCount2, 1);
    lesson->UnitList[1].VocNr = 4;
    lesson->UnitList[1].IsForms = 1;
    CurrentSession().Opts.SetBool(Opt_InputOn, false);
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
    frmAbfrage& w = Show();
    EXPECT_EQ(w.WindowMode, -1);
    EXPECT_TRUE(w.picText[1]->isHidden());
    EXPECT_TRUE(w.rtfInput->isHidden());
    // The question field takes the whole text area; its gap has the focus.
    EXPECT_GT(w.picText[0]->height(), 600);
    ASSERT_GE(lesson->Gaps.Count, 1);
    EXPECT_EQ(lesson->FocusGap, 1);
}

TEST_F(QueryWindow, ClosingRunsTheCancelCommand) {
    frmAbfrage& w = Show();
    int calls = 0;
    w.Hooks.lessonEnd = [&] { ++calls; };
    // The user's close runs the cancel command and keeps the window.
    EXPECT_TRUE(w.Form_QueryUnload(0));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.isVisible());
    // The program's own unload goes through.
    EXPECT_FALSE(w.Form_QueryUnload(1));
    EXPECT_EQ(calls, 1);
}

}  // namespace
