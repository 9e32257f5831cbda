// The memory window offscreen with the Latin sample file: a new game is dealt on
// the first showing, seat 0 is the signed-in user, a game played by clicks runs to
// "Spielende", the rating and the evaluation; the Tipp command; a game saved
// half-way through the lesson file's hooks is continued with its seats and turns.
#include "training/MainWindowTeardown.h"
#include "SampleBuild.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "training/memory/MemoGame.h"
#include "training/memory/MemoFile.h"
#include "training/memory/frmMemory.h"

#include "core/files/SeqFile.h"
#include "mainwin/mdiFrame.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/Random.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/media/MMControl.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/query/QueryLessonEnd.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "media/MedFolders.h"
#include "media/MergeDir.h"
#include "media/frmMedShow.h"
#include "lesson/frmPause.h"
#include "platform/ImageControl.h"
#include "platform/FormProps.h"
#include "core/window/WindowPlacement.h"
#include "training/memory/MemoLayout.h"
#include "users/UserFile.h"
#include "users/frmAskUser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "support/EditorInk.h"
#include "support/WindowShot.h"
#include "BuildPaths.h"
#include "support/UserInput.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kPairs = 6;

class MemoryWindow : public VocFileFixture {
protected:
    TestLesson lesson;
    TestSession session;  // anna, signed in for the test
    // The lesson end shows the evaluation window, as the program's window table sets it.
    KeptValue<std::function<void()>> showEvaluation_{gShowEvaluation, ShowEvaluation};
    void SetUp() override {
        VocFileFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
        MakeUserRec(session.User(), QStringLiteral("anna"), QStringLiteral("Anna"), QString(), &CurrentSession());
        SaveUser(session.User(), &CurrentSession());
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // the user's options came with the record
        CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
        // The shipped Latin sample file, copied into the program folder.
        QDir().mkpath(folder_);
        const QString path = folder_ + "Grundwortschatz.vt2";
        ASSERT_TRUE(QFile::copy(QStringLiteral(GLOSSA_DATA_DIR "/Vokabeln/Latein/Grundwortschatz.vt2"), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_EQ(OpenVocDB(file_, path, true, CurrentSelection()), kOpenOk);
        file_.File.Folder = folder_;
        file_.File.Name = QStringLiteral("Grundwortschatz");
        // Turned cards play the sample's recordings: from the folder its settings
        // name, on silent devices.
        MediaSeam::SetSilentDevices(true);
        prg_.LinkRecordings();
        CurrentVocFile().Opts().SetStr(Opt_MedFolder0, SampleSoundFolder());
        // A recording not found must not wait on the missing-media window.
        file_.MedNotFoundOff = true;
        const QStringList cols = file_.Db.FieldNames(kVocTable);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
        file_.FiPath = prg_.file("Anwender/anna/Training/t.tro");
        file_.VocListPath = prg_.file("Anwender/anna/Training/t.trt");
        lesson->VocRs = file_.Db.OpenTable(kVocTable);
        lesson->VocRs.SetIndex(gKeyField);
        std::vector<int32_t> nrs;
        DbRecordset rs = file_.Db.OpenTable(kVocTable);
        const int key = rs.FieldIndex(gKeyField);
        if (rs.RecordCount() > 0) rs.MoveFirst();
        while (!rs.Eof() && int(nrs.size()) < kPairs) {
            nrs.push_back(int32_t(rs.Value(key).asDouble()));
            rs.MoveNext();
        }
        rs.Close();
        ASSERT_EQ(int(nrs.size()), kPairs);
        GroupReset(CurrentLesson().Opts(), 2);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingMemo);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, kPairs);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, kPairs);
        GrowUnitList(*lesson, kPairs + 10);
        GrowUnitVocs(*lesson, kPairs + 10);
        for (int i = 1; i <= kPairs; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e = gEmptyEntry;
            e.VocNr = nrs[size_t(i - 1)];
            e.SelRow = i;
            e.PartKind = 1;
            e.QuWordMask = "3";
            e.AnWordMask = "3";
            lesson->Results[size_t(i)] = gEmptyResult;
            lesson->Results[size_t(i)].VocNr = e.VocNr;
        }
        lesson->ResultCount = kPairs;
        lesson->UnitNew = true;
        lesson->UnitResumed = false;
        Randomize(3);
    }
    void TearDown() override {
        if (frmEvaluate::Exists()) delete &frmEvaluate::Default();
        if (frmMemory::Exists()) delete &frmMemory::Default();
        if (frmAskUser::Exists()) delete &frmAskUser::Default();
        CloseMainWindow();
        lesson->ResultCount = 0;
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        MediaSeam::SetSilentDevices(false);
        file_.MedNotFoundOff = false;
        VocFileFixture::TearDown();
    }
    // Shown inside the main window, as the lesson start does.
    static frmMemory& Show(QSize size = QSize(1200, 860)) {
        mdiFrame& main = mdiFrame::Default();
        main.resize(size);
        main.show();
        frmMemory& w = frmMemory::Default();
        w.hide();
        main.ShowWithCmdGen(&w, "frmMemory");
        QApplication::processEvents();
        return w;
    }
    // The places of the two cards of an entry.
    static std::pair<int32_t, int32_t> PairOf(int32_t entry) {
        int32_t a = 0, b = 0;
        for (int32_t k = 1; k <= frmMemory::Default().Game.BoardPlaces; ++k)
            if (frmMemory::Default().Game.Cards[size_t(k)].Entry == entry) (a == 0 ? a : b) = k;
        return {a, b};
    }
    // The seat's button opens the sign-in; the co-player types the short name and Enter.
    static void Join(frmMemory& w, int seat, const QString& shortName) {
        QTimer typer;
        QObject::connect(&typer, &QTimer::timeout, [&] {
            if (!frmAskUser::Exists() || !frmAskUser::Default().isVisible()) return;
            typer.stop();
            QLineEdit* box = frmAskUser::Default().txtUser;
            QTest::keyClicks(box, shortName);
            QTest::keyClick(box, Qt::Key_Return);
        });
        typer.start(0);
        QTest::mouseClick(w.cmdPlayer[size_t(seat)], Qt::LeftButton);
        QApplication::processEvents();
    }
    static void Click(frmMemory& w, int32_t place, Qt::MouseButton button = Qt::LeftButton) {
        const MemoCard& c = w.Game.Cards[size_t(place)];
        QTest::mouseClick(w.picCard, button, {}, QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2));
    }
};

}  // namespace

// Two quick clicks on the same spot are two clicks: the second, which reaches the
// board as a double click, ends the turn and turns its card anew.
TEST_F(MemoryWindow, TheSecondOfTwoQuickClicksCounts) {
    frmMemory& w = Show();
    const int32_t a1 = PairOf(1).first, a2 = PairOf(2).first;
    Click(w, a1);
    Click(w, a2);
    ASSERT_EQ(w.Game.OpenCount, 2);
    const MemoCard& c = w.Game.Cards[size_t(a2)];
    QTest::mouseDClick(w.picCard, Qt::LeftButton, {}, QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2));
    EXPECT_EQ(w.Game.OpenCount, 1);
}

TEST_F(MemoryWindow, AGameByClicksRunsToTheEvaluation) {
    frmMemory& w = Show();
    const MemoGame& g = w.Game;
    ASSERT_GE(g.BoardPlaces, 2 * kPairs);
    EXPECT_EQ(g.PairsLeft, kPairs);
    EXPECT_EQ(g.Seats[0].Tag, "anna");
    EXPECT_EQ(w.lblName[0]->text(), "Anna");
    EXPECT_EQ(w.lblPairs->text(), "Noch 6 Kartenpaare");
    EXPECT_TRUE(w.cmdPlayer[1]->isVisible());
    EXPECT_FALSE(w.lblName[1]->isVisible());
    // A wrong pair first: both face up, the text fields show them.
    const auto [a1, b1] = PairOf(1);
    const auto [a2, b2] = PairOf(2);
    Click(w, a1);
    Click(w, a2);
    EXPECT_EQ(g.OpenCount, 2);
    EXPECT_TRUE(g.SecondOpen);
    EXPECT_FALSE(lesson->TextBoxes[1].Text.isEmpty());
    EXPECT_FALSE(lesson->TextBoxes[2].Text.isEmpty());
    SaveShot(&w, QStringLiteral("two-open"));
    // The next click ends the turn and turns its card.
    Click(w, b1);
    EXPECT_EQ(g.OpenCount, 1);
    Click(w, a1);
    EXPECT_EQ(g.PairsLeft, kPairs - 1);
    EXPECT_EQ(w.lblFound[0]->text(), "1");
    // Card b1 was seen once before: 17 plus the bonus of 5 pairs left of 6.
    EXPECT_EQ(w.lblPoints[0]->text(), QStringLiteral(" %1").arg(17 + 7));
    EXPECT_EQ(w.lblPointsGiven->text(), "24 Punkte");
    EXPECT_TRUE(w.lblPointsGiven->isVisible());
    SaveShot(&w, QStringLiteral("pair"));
    for (int32_t e = 2; e <= kPairs; ++e) {
        const auto [p, q] = PairOf(e);
        Click(w, p);
        Click(w, q);
    }
    EXPECT_EQ(g.PairsLeft, 0);
    EXPECT_EQ(w.lblPairs->text(), "Spielende");
    SaveShot(&w, QStringLiteral("end"));
    // The click after the last pair ends the game without a question.
    DialogSeam::Clear();
    Click(w, a1);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), g.Seats[0].Points.trimmed().toInt());
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), kPairs);
    EXPECT_EQ(lesson->UnitSys[0].BoxCount, 3);
    for (int i = 1; i <= kPairs; ++i) EXPECT_EQ(lesson->UnitList[size_t(i)].Box, 4) << i;
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 0);
    ASSERT_TRUE(frmEvaluate::Exists());
    EXPECT_TRUE(frmEvaluate::Default().isVisible());
    EXPECT_FALSE(w.isVisible());
}

// Two co-players join the signed-in anna: each signs in into a record of their
// own, anna stays the signed-in user throughout (with what she holds in memory
// only), and the end of the game books each player's statistics into that
// player's own file.
TEST_F(MemoryWindow, CoPlayersKeepRecordsOfTheirOwnBesideTheSignedInUser) {
    for (const auto& [shortName, fullName] : {std::pair{"bert", "Bert"}, std::pair{"cara", "Cara"}}) {
        UserRec player;
        MakeUserRec(player, shortName, fullName, QString(), nullptr);
        SaveUser(player, &CurrentSession());
    }
    frmMemory& w = Show();
    session.User().EnteredCount = 77;  // anna's, not yet saved
    const int32_t lessons = session.User().StatLessons[0];
    Join(w, 1, "bert");
    EXPECT_EQ(session.User().ShortName, "anna");
    Join(w, 2, "cara");
    EXPECT_EQ(session.User().ShortName, "anna");
    EXPECT_EQ(w.Game.Seats[1].Tag, "bert");
    EXPECT_EQ(w.Game.Seats[2].Tag, "cara");
    EXPECT_EQ(w.lblName[2]->text(), "Cara");
    // Each seat finds a pair: a wrong pair passes the turn with the third card
    // turned, which the next player matches. Seat 2 finds the rest; the click
    // after the last pair ends the game and books every seat that found one.
    const auto [p1, q1] = PairOf(1);
    Click(w, p1);
    Click(w, q1);
    for (int seat = 0; seat < 2; ++seat) {
        const auto [p, q] = PairOf(seat + 2);  // the pair the next seat finds
        Click(w, p);
        Click(w, PairOf(seat + 3).first);  // a wrong pair
        Click(w, q);                       // ends the turn: the next seat's first card
        ASSERT_EQ(w.Game.CurPlayer, seat + 1);
        Click(w, p);
    }
    for (int32_t e = 4; e <= kPairs; ++e) {
        const auto [p, q] = PairOf(e);
        Click(w, p);
        Click(w, q);
    }
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(w.Game.Seats[size_t(seat)].Found.trimmed(), seat == 2 ? "4" : "1") << seat;
    Click(w, PairOf(1).first);
    ASSERT_FALSE(w.isVisible());
    EXPECT_EQ(session.User().ShortName, "anna");
    EXPECT_EQ(session.User().EnteredCount, 77);
    EXPECT_EQ(session.User().StatLessons[0], lessons + 1);
    for (const char* shortName : {"bert", "cara", "anna"}) {
        const UserRec stored = ReadUserRec(shortName).rec;
        EXPECT_EQ(stored.StatLessons[0], shortName == QLatin1String("anna") ? lessons + 1 : 1) << shortName;
    }
}

TEST_F(MemoryWindow, TippCompletesAPairForNoSeat) {
    frmMemory& w = Show();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    w.cmdCheat_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Bitte klicken Sie zuerst auf eines der Kärtchen!");
    const auto [p, q] = PairOf(3);
    Click(w, p);
    w.cmdCheat_Click();
    EXPECT_EQ(w.Game.PairsLeft, kPairs - 1);
    EXPECT_EQ(w.Game.Cards[size_t(q)].Row, -1);
    EXPECT_EQ(w.lblPoints[0]->text(), "0");
    EXPECT_FALSE(w.lblPointsGiven->isVisible());
    // Cancelling with pairs left asks; Cancel goes on with the game.
    DialogSeam::QueueButton(vbCancel);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_TRUE(w.isVisible());
}

// Ending the game stops the media timer and hides the media window: nothing of
// the game plays or shows after it.
TEST_F(MemoryWindow, EndingTheGameStopsTheMediaTimerAndHidesTheMediaWindow) {
    frmMemory& w = Show();
    frmTest::Default().tmrMedia->start(60000);
    frmMedShow& media = frmMedShow::Default();
    ShowFormTracked(&media, 0);
    ASSERT_TRUE(media.isVisible());
    DialogSeam::QueueButton(vbNo);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(frmTest::Default().tmrMedia->isActive());
    EXPECT_FALSE(media.isVisible());
}

TEST_F(MemoryWindow, AGameSavedHalfWayIsContinued) {
    frmMemory& w = Show();
    for (int32_t e = 1; e <= 2; ++e) {
        const auto [p, q] = PairOf(e);
        Click(w, p);
        Click(w, q);
    }
    const auto [p4, q4] = PairOf(4);
    Click(w, p4);  // ends the turn of the second pair, then one card open
    const MemoGame before = w.Game;
    UnitFileParts parts;
    RegisterMemoFilePart(parts, CurrentLesson().Opts(), [&w]() -> MemoGame& { return w.Game; });
    const QString path = QDir::tempPath() + "/memo-part.txt";
    {
        SeqWriter out;
        out.Open(path);
        ASSERT_TRUE(parts.saveMemo(out));
        out.Close();
    }
    w.hide();
    w.Game = MemoGame{};
    {
        SeqReader in;
        in.Open(path);
        ASSERT_TRUE(parts.loadMemo(in, 100000));
    }
    QFile::remove(path);
    lesson->UnitResumed = true;
    w.show();
    QApplication::processEvents();
    const MemoGame& g = w.Game;
    EXPECT_EQ(g.PairsLeft, kPairs - 2);
    EXPECT_EQ(g.OpenCount, 0);  // the open card is face down again
    EXPECT_EQ(g.BoardPlaces, before.BoardPlaces);
    EXPECT_EQ(g.Cards[size_t(p4)].Turned, 1);
    EXPECT_EQ(w.lblFound[0]->text(), "2");
    EXPECT_EQ(w.lblPoints[0]->text(), before.Seats[0].Points);
    EXPECT_EQ(w.lblPairs->text(), "Noch 4 Kartenpaare");
    for (int k = 1; k <= g.BoardPlaces; ++k) EXPECT_EQ(g.Cards[size_t(k)].Entry, before.Cards[size_t(k)].Entry);
}

// A saved game is read back in a program run whose memory window does not exist
// yet: the lesson file's memory part (as the program registers it) reaches the
// game of the window that then continues it, and the window's first start keeps
// the board that was read.
TEST_F(MemoryWindow, AGameReadBeforeTheWindowExistsIsContinued) {
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());  // sets the parts of the test's lesson
    const UnitFileParts& parts = lesson->FileParts;
    const QString path = QDir::tempPath() + "/memo-part-fresh.txt";
    MemoGame before;
    {
        frmMemory& w = Show();
        const auto [p, q] = PairOf(1);
        Click(w, p);
        Click(w, q);
        Click(w, PairOf(2).first);  // ends the turn of the pair, then one card open
        before = w.Game;
        SeqWriter out;
        out.Open(path);
        ASSERT_TRUE(parts.saveMemo(out));
        out.Close();
        delete &w;
    }
    ASSERT_FALSE(frmMemory::Exists());
    {
        SeqReader in;
        in.Open(path);
        ASSERT_TRUE(parts.loadMemo(in, 100000));
    }
    QFile::remove(path);
    lesson->UnitResumed = true;
    frmMemory& w = Show();
    const MemoGame& g = w.Game;
    EXPECT_EQ(g.PairsLeft, kPairs - 1);
    ASSERT_EQ(g.BoardPlaces, before.BoardPlaces);
    ASSERT_GE(int32_t(g.Cards.size()), g.BoardPlaces + 1);
    for (int k = 1; k <= g.BoardPlaces; ++k) EXPECT_EQ(g.Cards[size_t(k)].Entry, before.Cards[size_t(k)].Entry);
    EXPECT_EQ(w.lblFound[0]->text(), "1");
    EXPECT_EQ(w.lblPairs->text(), "Noch 5 Kartenpaare");
}

TEST_F(MemoryWindow, BackChoiceWithLibraryPictures) {
    LoadMergeDir();
    frmMemory& w = Show();
    if (w.lstWmfs->count() < 3) GTEST_SKIP() << "no mem pictures in the program folder";
    MemoGame& g = w.Game;
    EXPECT_TRUE(w.mnuCards->menuAction()->isVisible());
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuCards, w.mnuCardsWmf->text());
    ASSERT_TRUE(w.f3dChooseWmfs->isVisible());
    EXPECT_FALSE(w.picCard->isVisible());
    EXPECT_GE(w.lstWmfs->currentRow(), 0);  // a random entry is selected
    // Two question pictures, none for the answers; a seventh is refused.
    w.lstWmfs->setCurrentRow(1);
    w.cmdWmf_Click(0);
    w.lstWmfs->setCurrentRow(2);
    SoundSeam::SetTestMode(true);
    SoundSeam::Clear();
    for (int i = 0; i < 6; ++i) w.cmdWmf_Click(0);
    EXPECT_EQ(g.QBackCount, 6);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>({1}));  // the seventh sounds the error signal
    SoundSeam::SetTestMode(false);
    for (int i = 0; i < 4; ++i) w.cmdWmf_Click(2);
    EXPECT_EQ(g.QBackCount, 2);
    EXPECT_TRUE(w.imgForQ[2]->isVisible());
    EXPECT_FALSE(w.imgForQ[3]->isVisible());
    SaveShot(&w, QStringLiteral("back-choice"));
    w.cmdWmfOK_Click();
    EXPECT_FALSE(w.f3dChooseWmfs->isVisible());
    EXPECT_TRUE(w.picCard->isVisible());
    EXPECT_EQ(g.ABackCount, 1);  // the selected entry was added to the answers
    EXPECT_FALSE(w.Hatched());
    for (int k = 1; k <= g.BoardPlaces; ++k) {
        const int16_t back = g.Cards[size_t(k)].Back;
        EXPECT_TRUE((back >= 1 && back <= 2) || back == -1) << k << " " << back;
    }
    SaveShot(&w, QStringLiteral("picture-backs"));
    // Back keeps the dealt backs, whatever was removed in the dialog.
    std::vector<int16_t> backs;
    for (int k = 1; k <= g.BoardPlaces; ++k) backs.push_back(g.Cards[size_t(k)].Back);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuCards, w.mnuCardsWmf->text());
    ASSERT_TRUE(w.f3dChooseWmfs->isVisible());
    w.cmdWmf_Click(2);
    w.cmdWmfCancel_Click();
    EXPECT_FALSE(w.f3dChooseWmfs->isVisible());
    EXPECT_EQ(g.QBackCount, 1);
    for (int k = 1; k <= g.BoardPlaces; ++k) EXPECT_EQ(g.Cards[size_t(k)].Back, backs[size_t(k - 1)]);
    // After the first pair the item reads "&Bilder" and only redraws.
    const auto [p, q] = PairOf(1);
    Click(w, p);
    Click(w, q);
    EXPECT_EQ(w.mnuCardsWmf->text(), "&Bilder");
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuCards, w.mnuCardsWmf->text());
    EXPECT_FALSE(w.f3dChooseWmfs->isVisible());
}

// The board shows the main window's side panels as its full-screen switch says;
// the choice of backs takes the whole client area without them.
TEST_F(MemoryWindow, SidePanelsFollowTheFullScreenSwitchAndGiveWayToTheChoice) {
    frmMemory& w = Show();
    mdiFrame& main = mdiFrame::Default();
    for (const char* tag : {"1", "0", "1"}) {
        SCOPED_TRACE(tag);
        main.imgFullScreen->Tag = QString::fromLatin1(tag);
        w.ShowBackChoice();
        EXPECT_FALSE(main.picLeft->isVisible());
        EXPECT_FALSE(main.picRight->isVisible());
        w.GoBack();
        ASSERT_TRUE(w.picCard->isVisible());
        EXPECT_EQ(main.picLeft->isVisible(), std::string(tag) == "1");
        EXPECT_EQ(main.picRight->isVisible(), std::string(tag) == "1");
    }
}

// At 800x600 the choice of backs lies wholly in the window and none of its rows
// (list, preview, six pictures a side, their buttons, the arrangement row) covers another.
TEST_F(MemoryWindow, TheChoiceOfBacksFitsAt800x600WithNoRowCoveringAnother) {
    frmMemory& w = Show(QSize(800, 600));
    w.ShowBackChoice();
    ASSERT_TRUE(w.f3dChooseWmfs->isVisible());
    EXPECT_TRUE(w.rect().contains(w.f3dChooseWmfs->geometry())) << w.width() << "x" << w.height();
    SaveShot(mdiFrame::Default().window(), QStringLiteral("choice-800x600"));
    auto tagRect = [](QLabel* l, int pictures) {
        const QStringList v = GetTag(l).split(QLatin1Char(','));
        const int x = v[0].trimmed().toInt() / 15, y = v[1].trimmed().toInt() / 15, s = v[2].trimmed().toInt() / 15;
        return QRect(x, y, pictures == 1 ? s : int(x + (pictures - 1) * s * 1.05 + s) - x, s);
    };
    std::vector<std::pair<QString, QRect>> parts = {
        {"list", w.lstWmfs->geometry()},
        {"preview", tagRect(w.imgWmfs, 1)},
        {"question pictures", tagRect(w.imgForQ[1], 6)},
        {"answer pictures", tagRect(w.imgForA[1], 6)},
        {"questions label", w.lblForQuestions->geometry()},
        {"answers label", w.lblForAnswers->geometry()},
        {"arrangement", w.f3dChooseWmfs->findChild<QFrame*>("f3dOrder")->geometry()}};
    for (int i = 0; i < 4; ++i) parts.push_back({w.cmdWmf[size_t(i)]->text(), w.cmdWmf[size_t(i)]->geometry()});
    for (size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(QRect(QPoint(0, 0), w.f3dChooseWmfs->size()).contains(parts[a].second))
            << parts[a].first.toStdString();
        for (size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].second.intersects(parts[b].second))
                << parts[a].first.toStdString() << " covers " << parts[b].first.toStdString();
    }
}

// A lesson too large for the window is told, not left as an empty board, and
// dealt once the window is large enough.
TEST_F(MemoryWindow, ABoardTooLargeForTheWindowIsToldAndDealtWhenItGrows) {
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    frmMemory& w = Show(QSize(450, 500));
    EXPECT_EQ(w.Game.BoardPlaces, 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Das Fenster ist zu klein für die Karten dieser Lektion. Bitte vergrößern Sie das Fenster!");
    mdiFrame::Default().resize(1200, 860);
    QApplication::processEvents();
    FitToMdi(&w);
    QApplication::processEvents();
    EXPECT_GE(w.Game.BoardPlaces, 2 * kPairs);
}

// Once a pair is found the backs stay as dealt: a board dealt hatched greys
// "Bilder" instead of ticking it to no effect.
TEST_F(MemoryWindow, PicturesCannotBeChosenForAHatchedBoardOnceAPairIsFound) {
    LoadMergeDir();
    frmMemory& w = Show();
    if (w.lstWmfs->count() < 1) GTEST_SKIP() << "no mem pictures in the program folder";
    EXPECT_TRUE(w.mnuCardsWmf->isEnabled());
    const auto [p, q] = PairOf(1);
    Click(w, p);
    Click(w, q);
    EXPECT_FALSE(w.mnuCardsWmf->isEnabled());
    EXPECT_TRUE(w.mnuCardsHatch->isChecked());
}

// Closing the pause leaves the game's window active: the very first click on
// Back reaches the game, which asks whether to end it.
TEST_F(MemoryWindow, TheFirstBackAfterThePauseReachesTheGame) {
    frmMemory& w = Show();
    QTimer::singleShot(0, [] { ClickVisible(frmPause::Default().cmdCancel); });
    w.Pause();
    EXPECT_FALSE(frmPause::Default().isVisible());
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbCancel);
    mdiFrame& main = mdiFrame::Default();
    QTest::mouseClick(main.imgGen[10], Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(w.isVisible());
}

// Texts drawn on the cards stay inside them: once a pair is taken off the board
// its places are background all through, descenders included.
TEST_F(MemoryWindow, ATakenPairLeavesNoTraceOnTheBoard) {
    frmMemory& w = Show(QSize(800, 600));
    const auto [p, q] = PairOf(2);
    Click(w, p);
    Click(w, q);
    const auto [r, s] = PairOf(3);
    Click(w, r);  // ends the turn: the pair leaves the board
    SaveShot(mdiFrame::Default().window(), QStringLiteral("taken-pair-800x600"));
    const QImage board = w.picCard->Image();
    const QRgb back = PictureBox::ToQColor(w.picCard->BackColor()).rgb();
    for (int32_t place : {p, q}) {
        const MemoCard& c = w.Game.Cards[size_t(place)];
        const int gap = std::max(2, c.Height / 10);
        for (int y = c.Top; y < c.Top + c.Height + gap && y < board.height(); ++y)
            for (int x = c.Left; x < c.Left + c.Width && x < board.width(); ++x) {
                bool underCard = false;
                for (int32_t k = 1; k <= w.Game.BoardPlaces; ++k) {
                    const MemoCard& o = w.Game.Cards[size_t(k)];
                    if (k != p && k != q && o.Col >= 0 && QRect(o.Left, o.Top, o.Width, o.Height).contains(x, y))
                        underCard = true;
                }
                if (!underCard) {
                    ASSERT_EQ(board.pixel(x, y), back) << "place " << place << " at " << x << "," << y;
                }
            }
    }
}

// A pointed Hebrew word in the right-to-left glyph font, turned up on its card and
// shown in the text field beside the board, reads as in the editor: the ink is that
// of the codes the editor's box holds for the entry, not of the word's codes in
// reading order drawn left to right.
TEST_F(MemoryWindow, AHebrewWordOnACardAndInItsFieldReadsAsInTheEditor) {
    ScriptStyles styles;
    const QString word = QString::fromUtf8("שָׁלוֹם");
    const QString markup = styles.Markup(word);
    {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.SetIndex(gKeyField);
        rs.Seek(QStringLiteral("="), DbValue(int64_t(lesson->UnitList[1].VocNr)));
        ASSERT_FALSE(rs.NoMatch());
        rs.Edit();
        rs.SetValue(cols[0], DbValue("key\r\n<ent><wrd><lin>" + markup + "</lin></wrd></ent>"));
        rs.Update();
        rs.Close();
    }
    frmMemory& w = Show();
    const auto [a, b] = PairOf(1);
    const int32_t question = w.Game.Cards[size_t(a)].Side == 0 ? a : b;
    Click(w, question);
    ASSERT_EQ(w.Game.OpenCount, 1);
    const QString editor = EditorBoxCodes(markup);
    const QString reading = CodesForUnicode(ScriptStyles::Font(10), word, CodeOrder::Reading).codes;
    ASSERT_NE(editor, reading);
    const MemoCard& c = w.Game.Cards[size_t(question)];
    const QRect card(c.Left + 3, c.Top + 3, c.Width - 6, c.Height - 6);
    EXPECT_LT(InkMismatch(w.picCard->Image(), card, editor), 0.15);
    EXPECT_GT(InkMismatch(w.picCard->Image(), card, reading), 0.3);
    const QImage& field = w.picText[0]->Image();
    const QRect inner = field.rect().adjusted(2, 2, -2, -2);
    EXPECT_LT(InkMismatch(field, inner, editor), 0.15);
    EXPECT_GT(InkMismatch(field, inner, reading), 0.3);
}
