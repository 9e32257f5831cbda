// The memory window's play: clicks on the board and the window, turning a card,
// the Tipp command, the end of a turn with the automatic save, joining and leaving
// seats, the pause, and the end of the game with its rating and bookings.
#include "training/memory/frmMemory.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/TimeStamps.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "core/window/frmTest.h"
#include "lesson/frmPause.h"
#include "media/Music.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "training/evaluate/EvalValues.h"
#include "training/memory/MemoCardText.h"
#include "training/memory/MemoLayout.h"
#include "training/memory/MemoSeats.h"
#include "training/memory/MemoTurn.h"
#include "training/query/QueryKeys.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/QueryTiming.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/QuickClicks.h"
#include "training/services/UnitFile.h"
#include "users/UserFile.h"
#include "users/frmAskUser.h"
#include "vocdb/PersonalData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The vocabulary entry of a lesson position still exists in the open file.
bool EntryExists(Lesson& lesson, int32_t pos) {
    if (pos < 1 || pos >= int32_t(lesson.UnitList.size()) || !lesson.VocRs.IsOpen()) return true;
    lesson.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(lesson.UnitList[size_t(pos)].VocNr)));
    return !lesson.VocRs.NoMatch();
}

int32_t VocNrOf(const Lesson& lesson, int32_t pos) {
    return pos >= 1 && pos < int32_t(lesson.UnitList.size()) ? lesson.UnitList[size_t(pos)].VocNr : 0;
}

}  // namespace

// ---- Mouse and keys

bool frmMemory::eventFilter(QObject* watched, QEvent* event) {
    if (IsClickPress(event)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::LeftButton ? 1 : 4;
        const int x = int(me->position().x()), y = int(me->position().y());
        if (watched == picCard) {
            picCard_MouseDown(button, x, y);
            return true;
        }
        for (int i = 0; i < 2; ++i)
            if (watched == picText[size_t(i)]) {
                picText_MouseDown(i, button, x, y);
                return true;
            }
    }
    if (event->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < 2; ++i)
            if (watched == picText[size_t(i)]) picText_MouseMove(i, int(me->position().x()), int(me->position().y()));
    }
    return QWidget::eventFilter(watched, event);
}

void frmMemory::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(event->button() == Qt::RightButton ? 2 : 1);
    QWidget::mousePressEvent(event);
}

void frmMemory::Form_MouseDown(int button) {
    if (button == 2 && Game.OpenCount == 2) EndTurn();
}

void frmMemory::keyPressEvent(QKeyEvent* event) {
    KeyContext keys;
    LoadCommandKeys(session_.Opts, keys);
    const int16_t shift = int16_t(((event->modifiers() & Qt::ShiftModifier) ? 1 : 0) |
                                  ((event->modifiers() & Qt::ControlModifier) ? 2 : 0) |
                                  ((event->modifiers() & Qt::AltModifier) ? 4 : 0));
    const int button = MemoAidCommand(QueryKeyCode(*event), shift, keys.keys, keys.shifts);
    if (button == -2) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A matched command is consumed, also one that does nothing here.
    QPushButton* b = button >= 10  ? cmdAddSent[size_t(button - 10)]
                     : button >= 0 ? cmdAddInfo[size_t(button)]
                                   : nullptr;
    if (b && IsButtonActive(b)) b->click();
    event->accept();
}

void frmMemory::picCard_MouseDown(int button, int x, int y) {
    MemoGame& g = Game;
    if (g.PairsLeft <= 0 && g.BoardPlaces > 0) {
        mnuCancel_Click();
        return;
    }
    if (g.OpenCount > 1) EndTurn();
    if (button != 1) return;
    const int32_t place = MemoPlaceAt(g, x, y);
    if (place > 0) TurnPlace(place);
}

// ---- Turning a card

void frmMemory::TurnPlace(int32_t place) {
    MemoGame& g = Game;
    try {
        const int32_t pairs = lesson_.Opts().Long(Opt_UnitCount);
        const MemoTurnResult r = TurnCard(g, place, pairs, [this](int32_t pos) { return EntryExists(lesson_, pos); });
        switch (r.kind) {
            case MemoTurnResult::Ignored: return;
            case MemoTurnResult::Deleted: {
                MsgBox(LocText(QStringLiteral("Der Vokabeleintrag dieser Karte wurde gelöscht!")), vbOKOnly);
                const int32_t entry = g.Cards[size_t(place)].Entry;
                for (int32_t k = 1; k <= g.BoardPlaces; ++k)
                    if (g.Cards[size_t(k)].Entry == entry) DrawCard(k, 0);
                ShowPairsLeft();
                return;
            }
            case MemoTurnResult::First:
            case MemoTurnResult::Second: DrawCard(place, 3); break;
            case MemoTurnResult::Pair: {
                for (int i = 0; i < 2; ++i) picText[size_t(i)]->SetBackColor(SchemeColors()[clrMemoRightPair]);
                DrawCard(place, 4);
                DrawCard(g.OpenCards[1], 4);
                LoadCardText(g.OpenCards[1], 1);
                mnuCardsWmf->setText(QStringLiteral("&Bilder"));
                RefreshCardsMenu();
                ShowPairsLeft();
                if (r.credited) {
                    const size_t cur = size_t(g.CurPlayer);
                    lblFound[cur]->setText(g.Seats[cur].Found);
                    lblPoints[cur]->setText(g.Seats[cur].Points);
                    QString t = LocText(QStringLiteral("~1 Punkte"));
                    FormatMsg(t, {QString::number(r.points)});
                    lblPointsGiven->setText(t);
                    QPalette pal = lblPointsGiven->palette();
                    pal.setColor(QPalette::Window, PictureBox::ToQColor(SchemeColors()[clrMemoRightPair]));
                    lblPointsGiven->setPalette(pal);
                    const QLabel* text = lblPointsText[cur];
                    lblPointsGiven->move(text->x(), text->y() - (lblPointsGiven->height() - text->height()) / 2);
                    lblPointsGiven->show();
                    lblPointsGiven->raise();
                }
                break;
            }
        }
        LoadCardText(place, g.OpenCount);
        const int32_t vocNr = VocNrOf(lesson_, g.Cards[size_t(place)].Entry);
        if (g.Cards[size_t(place)].Entry > 0) {
            ShowBookmark(vocNr);
            ShowCorrectButton(vocNr);
        }
        AutoPlayMed(file_, lesson_, session_.Opts, session_.User.MediaPath, work_, 1, FieldBox[size_t(g.OpenCount)],
                    FieldSlot[size_t(g.OpenCount)]);
        if (g.PairsLeft <= 0) MarkCurPlayer(-1);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmMemory.TurnCard"), QString());
    }
}

void frmMemory::cmdCheat_Click() {
    if (!f3dPlayer->isVisible()) return;
    MemoGame& g = Game;
    if (g.OpenCount <= 0) {
        MsgBox(LocText(QStringLiteral("Bitte klicken Sie zuerst auf eines der Kärtchen!")), vbOKOnly,
               LocText(QStringLiteral("Memo-Spiel")));
        return;
    }
    const int32_t partner = MemoTippPlace(g);
    if (partner > 0) {
        g.AidTurn = true;
        TurnPlace(partner);
    }
}

// ---- The end of a turn

void frmMemory::EndTurn() {
    MemoGame& g = Game;
    const int16_t open = g.OpenCount;
    const std::array<int32_t, 3> cards = g.OpenCards;
    ::EndTurn(g, GetLearnTime(lesson_.Clock, 60));
    for (int k = 1; k <= open; ++k) {
        picText[size_t(k - 1)]->Cls();
        StyleTextField(k - 1);
        const int32_t place = cards[size_t(k)];
        if (place >= 1 && place <= g.BoardPlaces) DrawCard(place, g.Cards[size_t(place)].Col >= 0 ? 1 : 0);
        SetTag(picText[size_t(k - 1)], QString());
        lesson_.TextBoxes[size_t(FieldBox[size_t(k)])] = gEmptyTextBox;
        vsbText[size_t(k - 1)]->hide();
    }
    if (open > 0) {
        ShowBookmark(0);
        ShowCorrectButton(0);
    }
    for (int i = 0; i < 4; ++i) {
        cmdAddInfo[size_t(i)]->setEnabled(false);
        cmdAddSent[size_t(i)]->setEnabled(false);
    }
    MarkCurPlayer(g.PairsLeft > 0 ? g.CurPlayer : int16_t(-1));
    lblPointsGiven->hide();
    lblPointsGiven->clear();
    StartLearnClock(lesson_.Clock, 0);
    CheckAutoSave();
}

void frmMemory::CheckAutoSave() {
    if (!session_.Opts.Bool(Opt_AutoSaveUnit)) return;
    int32_t day = 0;
    float secs = 0;
    GetStampNow(day, secs);
    if (CalcStampDiff(day, secs, lesson_.AutoSaveDay, lesson_.AutoSaveSeconds) >=
        60.0f * session_.Opts.Int(Opt_AutoSaveUnitMin))
        AutoSaveMemo();
}

void frmMemory::CalcProgress() {
    lesson_.Opts().SetSng(Opt_UnitRating, MemoProgress(Game, lesson_.Opts().Long(Opt_UnitCount)));
    lesson_.Opts().SetLong(Opt_UnitGameValue, MemoTotalTime(Game));
}

void frmMemory::AutoSaveMemo() {
    CalcProgress();
    QString path = lesson_.UnitFile;
    SaveUnit(lesson_, path, {session_, selection_, file_});
    lesson_.UnitFile = path;
    if (lesson_.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
    SaveFi(file_);
    GetStampNow(lesson_.AutoSaveDay, lesson_.AutoSaveSeconds);
}

// ---- Pause

void frmMemory::Pause() {
    QueryPause p;
    PauseTimers(p, lesson_.Clock);
    ShowPauseDialog();
    ResumeTimers(p, lesson_, nullptr, nullptr, {});
    // The main window is active again with this window in it, so that the next
    // command (Back first of all) reaches the game and not the closed dialog.
    if (QWidget* top = window()) top->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    setFocus();
}

// ---- Seats

void frmMemory::cmdPlayer_Click(int index) {
    if (index < 1 || index >= kMemoSeats) return;
    // The co-player signs in into a record of their own; the signed-in user stays.
    UserRec player = gUserTemplate;
    frmAskUser::Default().SignInCoPlayer(player);
    if (!JoinSeat(Game, index, player.ShortName, player.FullName)) return;
    PlayerJoined(index);
}

void frmMemory::PlayerJoined(int index) {
    ShowSeats();
    MarkCurPlayer(Game.CurPlayer);
}

void frmMemory::cmdExit_Click(int index) {
    if (index < 1 || index >= kMemoSeats) return;
    BookPlayerStats(index);
    const bool current = LeaveSeat(Game, index);
    ShowSeats();
    if (current) {
        Game.PairFound = false;
        EndTurn();
    }
    MarkCurPlayer(Game.CurPlayer);
}

void frmMemory::BookPlayerStats(int seat) {
    if (seat < 0 || seat >= kMemoSeats || !SeatIsBooked(Game, seat)) return;
    const MemoSeat& s = Game.Seats[size_t(seat)];
    // The signed-in user's seat books into the signed-in user; every other player
    // is read into a record of their own. The score check stays on: a hand-edited
    // user file is not digested anew.
    UserRec other;
    const bool signedIn = !user_.ShortName.isEmpty() && s.Tag == user_.ShortName;
    if (!signedIn) LoadUser(other, s.Tag, true, nullptr);
    UserRec& player = signedIn ? user_ : other;
    if (player.ShortName.isEmpty()) return;
    AddTrainStats(player, 1, s.PlayerTime, ValLong(s.Found, 0), 0, ValLong(s.Points, 0), true,
                  lesson_.Opts().Bool(Opt_UnitIsForms), lesson_.Opts().Int(Opt_UnitMode) == 1,
                  lesson_.Opts().Bool(Opt_UnitShowPho), lesson_.Opts().Bool(Opt_UnitIsTut),
                  lesson_.Opts().Int(Opt_TrainingType));
    // The signed-in user's record carries the window options; another player's does not.
    SaveUser(player, &session_);
}

// ---- Back and the end of the game

void frmMemory::GoBack() {
    if (f3dChooseWmfs->isVisible()) ShowBoard();
    else mnuCancel_Click();
}

void frmMemory::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    GoBack();
}

void frmMemory::RateAndBook() {
    MemoGame& g = Game;
    lesson_.UnitSys[0].BoxCount = 3;
    lesson_.Opts().SetLong(Opt_UnitPoints, MemoNearest(ValSng(g.Seats[0].Points, 0)));
    lesson_.Opts().SetLong(Opt_UnitGameValue, MemoTotalTime(g));
    const MemoRating r = RateVocs(g, lesson_);
    lesson_.Opts().SetLong(Opt_UnitDrawn, r.drawn);
    lesson_.Opts().SetLong(Opt_UnitLearned, r.learned);
    for (int i = 0; i < kMemoSeats; ++i)
        if (g.Taken(i)) BookPlayerStats(i);
}

void frmMemory::mnuCancel_Click() {
    if (ending_) return;
    MemoGame& g = Game;
    bool keep = false;
    if (mainState_.NavRequest == QLatin1String("CorrectEntry")) {
        keep = true;
        mainState_.CorrectUnitPath = lesson_.UnitFile;
        mainState_.CorrectUnitIsTut = lesson_.Opts().Bool(Opt_UnitIsTut);
    } else if (g.PairsLeft > 0) {
        const int answer = AskSaveUnit(lesson_.Opts());
        if (answer == vbCancel) {
            mainState_.NavRequest.clear();
            mainState_.Closing = false;
            return;
        }
        keep = answer == vbYes;
    }
    ending_ = true;
    // A failing step is skipped; the window is always closed and the main window reached.
    auto step = [](const auto& f) {
        try {
            f();
        } catch (const RunTimeError&) {
        }
    };
    if (!keep)
        step([&] {
            SetMouseBusy();
            RateAndBook();
        });
    if (keep)
        step([&] {
            AutoSaveMemo();
            file_.Opts().SetInt(Opt_FiVal, int16_t(file_.Opts().Int(Opt_FiVal) & 1));
        });
    else step([this] { KillUnitFile(lesson_); });
    step([&] {
        picCard->Cls();
        // A sound or picture still to come must not start after the game.
        frmTest::Default().tmrMedia->stop();
        if (frmMedShow::Exists() && frmMedShow::Default().isVisible()) HideFormTracked(&frmMedShow::Default());
        if (lesson_.VocRs.IsOpen()) lesson_.VocRs.Close();
        f3dPlayer->hide();
        SaveMemoOpts();
        unloading_ = true;
        HideFormTracked(this);
        unloading_ = false;
        QApplication::processEvents();
    });
    if (mainState_.Closing) {
        RunMainCommand(QStringLiteral("mnuExit"));
        return;
    }
    step([] { PlayMusic(-2); });
    if (keep) {
        if (mainState_.NavRequest == QLatin1String("CorrectEntry")) RunMainCommand(QStringLiteral("mnuEditVoc"));
        else MainShowMenu(3, 3);
        return;
    }
    if (lesson_.Opts().Long(Opt_UnitLearned) == 0) {
        step([this] {
            if (lesson_.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
            else SaveFi(file_);
        });
        MainShowMenu(3, 3);
        SetMouseNormal();
        return;
    }
    if (gShowEvaluation) gShowEvaluation();
    else MainShowMenu(3, 3);
}
