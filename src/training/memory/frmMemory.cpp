// The memory window: its controls, loading and activation, the division of its
// area between text fields, seat frame and board, the drawing of the board and of
// the seats, and its menus. The turns are in frmMemoryPlay.cpp, the card texts in
// frmMemoryText.cpp, the card backs and settings in frmMemoryBacks.cpp.
#include "training/memory/frmMemory.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/window/DefaultWindows.h"
#include "platform/ImageControl.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/window/HelpTopics.h"
#include "core/text/TimeStamps.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "lesson/InfoPanel.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "media/MergeDir.h"
#include "render/draw/DrawVocText.h"
#include "render/styles/Styles.h"
#include "training/memory/MemoLayout.h"
#include "training/memory/MemoPaint.h"
#include "training/memory/MemoSeats.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "users/UserFile.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int kMargin = 8;         // outer margin, pixels
constexpr int kFieldTop = 8;       // top of the text fields (120 twips)
constexpr int kBoardGap = 16;      // between text fields and board
constexpr int kPlayerWidth = 107;  // the seat frame (1605 twips)
constexpr int kSeatTop = 72;       // top of seat 0 in the seat frame
constexpr int kSeatPitch = 68;     // seats lie 68 pixels apart

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QColor Colour(int32_t c) { return PictureBox::ToQColor(MapSysColor(c, false)); }

}  // namespace

frmMemory& frmMemory::Default() {
    return DefaultWindow<frmMemory>(&frmMemory::Form_Load);
}

bool frmMemory::Exists() { return WindowExists<frmMemory>(); }

frmMemory::~frmMemory() {
    ShowMenus(false);
    ForgetWindow(this);
}

frmMemory::frmMemory(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file, MainState& mainState,
                     StyleTable& styles, QWidget* parent)
    : QWidget(parent), lesson_(lesson), session_(session), selection_(selection), file_(file), user_(session.User),
      mainState_(mainState), styles_(styles) {
    setObjectName(QStringLiteral("frmMemory"));
    setWindowTitle(QStringLiteral("Memo"));
    BuildControls();
}

void frmMemory::BuildControls() {
    resize(900, 600);
    for (int i = 0; i < 2; ++i) {
        picText[size_t(i)] = new PictureBox(this);
        picText[size_t(i)]->setObjectName(QStringLiteral("picText(%1)").arg(i));
        picText[size_t(i)]->SetScaleMode(vbPixels);
        picText[size_t(i)]->installEventFilter(this);
        picText[size_t(i)]->setMouseTracking(true);
        vsbText[size_t(i)] = new QScrollBar(Qt::Vertical, this);
        vsbText[size_t(i)]->setObjectName(QStringLiteral("vsbText(%1)").arg(i));
        vsbText[size_t(i)]->hide();
        connect(vsbText[size_t(i)], &QScrollBar::valueChanged, this, [this, i] {
            if (!work_.ScrollUpdating) DrawTextField(int16_t(i + 1));
        });
    }
    picCard = new PictureBox(this);
    picCard->setObjectName(QStringLiteral("picCard"));
    picCard->SetScaleMode(vbPixels);
    picCard->installEventFilter(this);
    picCard->hide();

    f3dPlayer = new QFrame(this);
    f3dPlayer->setObjectName(QStringLiteral("f3dPlayer"));
    f3dPlayer->setGeometry(0, 0, kPlayerWidth, kSeatTop + 4 * kSeatPitch + 60);
    f3dPlayer->hide();
    // The learning-aid and sentence buttons: "all" outside, "next" inside, field 1 left.
    const int aidLeft[4] = {24, 48, 0, 72};
    const char* aidTip[4] = {"nächste Lernhilfe", "nächste Lernhilfe", "alle Lernhilfen", "alle Lernhilfen"};
    const char* sentTip[4] = {"nächster Satz", "nächster Satz", "alle Sätze", "alle Sätze"};
    for (int i = 0; i < 4; ++i) {
        cmdAddInfo[size_t(i)] = MakeButton(f3dPlayer, QStringLiteral("cmdAddInfo(%1)").arg(i), QString());
        cmdAddInfo[size_t(i)]->setGeometry(aidLeft[i], 8, 24, 24);
        cmdAddInfo[size_t(i)]->setToolTip(QString::fromUtf8(aidTip[i]));
        cmdAddInfo[size_t(i)]->setText(i < 2 ? QStringLiteral("i") : QStringLiteral("i+"));
        cmdAddInfo[size_t(i)]->setEnabled(false);
        connect(cmdAddInfo[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdAddInfo_Click(i); });
        cmdAddSent[size_t(i)] = MakeButton(f3dPlayer, QStringLiteral("cmdAddSent(%1)").arg(i), QString());
        cmdAddSent[size_t(i)]->setGeometry(aidLeft[i], 32, 24, 24);
        cmdAddSent[size_t(i)]->setToolTip(QString::fromUtf8(sentTip[i]));
        cmdAddSent[size_t(i)]->setText(i < 2 ? QStringLiteral("S") : QStringLiteral("S+"));
        cmdAddSent[size_t(i)]->setEnabled(false);
        connect(cmdAddSent[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdAddSent_Click(i); });
    }
    BuildSeats();
    lblPairs = MakeLabel(f3dPlayer, QStringLiteral("lblPairs"));
    lblPairs->setGeometry(0, kSeatTop + 4 * kSeatPitch + 4, kPlayerWidth, 40);
    lblPairs->setWordWrap(true);
    lblPairs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPointsGiven = MakeLabel(f3dPlayer, QStringLiteral("lblPointsGiven"));
    lblPointsGiven->setAutoFillBackground(true);
    lblPointsGiven->setAlignment(Qt::AlignCenter);
    lblPointsGiven->resize(kPlayerWidth - 8, 20);
    lblPointsGiven->hide();
    BuildBackChoice();
    BuildMenus();
}

void frmMemory::BuildSeats() {
    // Seat 0 as designed; seats 1 to 3 are further instances 68 pixels below.
    for (int i = 0; i < kMemoSeats; ++i) {
        const int y = kSeatTop + i * kSeatPitch;
        lblName[size_t(i)] = MakeLabel(f3dPlayer, QStringLiteral("lblName(%1)").arg(i));
        lblName[size_t(i)]->setGeometry(0, y, kPlayerWidth - 22, 20);
        lblName[size_t(i)]->setAutoFillBackground(true);
        cmdExit[size_t(i)] = MakeButton(f3dPlayer, QStringLiteral("cmdExit(%1)").arg(i), QStringLiteral("x"));
        cmdExit[size_t(i)]->setGeometry(kPlayerWidth - 20, y, 20, 20);
        cmdExit[size_t(i)]->setToolTip(QStringLiteral("Spiel verlassen"));
        lblFoundText[size_t(i)] =
            MakeLabel(f3dPlayer, QStringLiteral("lblFoundText(%1)").arg(i), QStringLiteral("Paare:"));
        lblFoundText[size_t(i)]->setGeometry(4, y + 22, 60, 18);
        lblFound[size_t(i)] = MakeLabel(f3dPlayer, QStringLiteral("lblFound(%1)").arg(i), QStringLiteral("0"));
        lblFound[size_t(i)]->setGeometry(64, y + 22, 40, 18);
        lblFound[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPointsText[size_t(i)] =
            MakeLabel(f3dPlayer, QStringLiteral("lblPointsText(%1)").arg(i), QStringLiteral("Punkte:"));
        lblPointsText[size_t(i)]->setGeometry(4, y + 40, 60, 18);
        lblPoints[size_t(i)] = MakeLabel(f3dPlayer, QStringLiteral("lblPoints(%1)").arg(i), QStringLiteral("0"));
        lblPoints[size_t(i)]->setGeometry(64, y + 40, 40, 18);
        lblPoints[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cmdPlayer[size_t(i)] =
            MakeButton(f3dPlayer, QStringLiteral("cmdPlayer(%1)").arg(i), QStringLiteral("Spieler &%1").arg(i + 1));
        cmdPlayer[size_t(i)]->setGeometry(0, y, kPlayerWidth, 24);
        cmdPlayer[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        connect(cmdExit[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdExit_Click(i); });
        connect(cmdPlayer[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPlayer_Click(i); });
        ShowPlayerSeat(i, i == 0);
    }
    cmdExit[0]->hide();
}

void frmMemory::BuildMenus() {
    mnuUnit = new QMenu(QStringLiteral("Le&ktion"), this);
    mnuUnit->setObjectName(QStringLiteral("mnuUnit"));
    mnuCancel = mnuUnit->addAction(QStringLiteral("&Abbrechen"));
    mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
    connect(mnuCancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });
    mnuSettings = new QMenu(QStringLiteral("Einstellungen"), this);
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    mnuOptions = mnuSettings->addAction(QStringLiteral("&Optionen"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // The training options dialog comes with the options window, as in the query window.
    mnuOptions->setEnabled(false);
    mnuText = new QMenu(QStringLiteral("&Textfelder"), this);
    mnuText->setObjectName(QStringLiteral("mnuText"));
    const char* sizes[5] = {"&Ausblenden", "&10% des Bildschirms", "1&5% des Bildschirms", "&25% des Bildschirms",
                            "&40% des Bildschirms"};
    for (int i = 0; i < 5; ++i) {
        mnuTextSize[size_t(i)] = mnuText->addAction(QString::fromUtf8(sizes[i]));
        mnuTextSize[size_t(i)]->setObjectName(QStringLiteral("mnuTextSize(%1)").arg(i));
        mnuTextSize[size_t(i)]->setCheckable(true);
        mnuTextSize[size_t(i)]->setChecked(i == 2);
        connect(mnuTextSize[size_t(i)], &QAction::triggered, this, [this, i] { mnuTextSize_Click(i); });
    }
    mnuCards = new QMenu(QStringLiteral("Ka&rten"), this);
    mnuCards->setObjectName(QStringLiteral("mnuCards"));
    mnuCardsHatch = mnuCards->addAction(QStringLiteral("&Schraffiert"));
    mnuCardsHatch->setObjectName(QStringLiteral("mnuCardsHatch"));
    mnuCardsHatch->setCheckable(true);
    mnuCardsHatch->setChecked(true);
    mnuCardsWmf = mnuCards->addAction(QStringLiteral("&Bilder ..."));
    mnuCardsWmf->setObjectName(QStringLiteral("mnuCardsWmf"));
    mnuCardsWmf->setCheckable(true);
    connect(mnuCardsHatch, &QAction::triggered, this, [this] { mnuCardsHatch_Click(); });
    connect(mnuCardsWmf, &QAction::triggered, this, [this] { mnuCardsWmf_Click(); });
    mnuInfo = new QMenu(QStringLiteral("&?"), this);
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    QAction* help = mnuInfo->addAction(QStringLiteral("Kontextbezogene &Hilfe\tF1"));
    QAction* contents = mnuInfo->addAction(QStringLiteral("&Inhalt"));
    QAction* index = mnuInfo->addAction(QStringLiteral("Index und &Suchen"));
    mnuInfo->addSeparator();
    mnuInfoAbbrev = mnuInfo->addAction(QStringLiteral("Vokabeldatei - &Abkürzungen"));
    mnuInfoFile = mnuInfo->addAction(QStringLiteral("Vokabeldatei - I&nfo"));
    mnuInfoMusic = mnuInfo->addAction(QStringLiteral("&Musikstück"));
    // Each item calls the main window's item of the same name.
    const std::pair<QAction*, const char*> items[] = {{help, "mnuHelpContext"},     {contents, "mnuHelpContents"},
                                                      {index, "mnuHelpIndex"},      {mnuInfoAbbrev, "mnuInfoAbbrev"},
                                                      {mnuInfoFile, "mnuInfoFile"}, {mnuInfoMusic, "mnuInfoMusic"}};
    for (auto [action, name] : items) {
        const QString main = QString::fromLatin1(name);
        connect(action, &QAction::triggered, this, [main] { RunMainCommand(main); });
    }
}

void frmMemory::ShowMenus(bool on) {
    if (!MainWindow() || !mnuUnit) return;
    QMenuBar* bar = MainWindow()->menuBar();
    const QList<QAction*> own = {mnuUnit->menuAction(), mnuSettings->menuAction(), mnuText->menuAction(),
                                 mnuCards->menuAction(), mnuInfo->menuAction()};
    if (on) {
        mainMenus_.Show(bar, own);
        // The file's information items follow the main window's (SetInfoMenus).
        const std::pair<QAction*, const char*> mirrors[] = {
            {mnuInfoFile, "mnuInfoFile"}, {mnuInfoAbbrev, "mnuInfoAbbrev"}, {mnuInfoMusic, "mnuInfoMusic"}};
        for (auto [mine, name] : mirrors) {
            QAction* main = MainMenuItem(QString::fromLatin1(name));
            mine->setVisible(main && main->isVisible());
            if (main) mine->setText(main->text());
        }
        return;
    }
    mainMenus_.Hide(bar, own);
}

void frmMemory::Form_Load() {
    Game.CardCapacity = 1;
    Game.Cards.assign(2, MemoCard{});
    LocForm(this);
    FitToMdi(this);
    ApplyColors(this);
    // The board between the cards has the colour of an empty place.
    picCard->SetBackColor(MapSysColor(kSysButtonFace, false));
    QString blocks =
        LocText(QStringLiteral("Einzeln#Blöcke mit 2 x 2 gleichen#Blöcke mit 3 x 3 gleichen#"
                               "Blöcke mit 4 x 4 gleichen#Blöcke mit 5 x 5 gleichen"));
    FillComboList(cboBlocks, blocks, 0);
    FillPictureList();
    for (int i = 0; i < 2; ++i) picText[size_t(i)]->setCursor(Qt::ArrowCursor);
}

// ---- Activation

void frmMemory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowMenus(true);
    Form_Activate();
}

void frmMemory::hideEvent(QHideEvent* event) {
    ShowMenus(false);
    QWidget::hideEvent(event);
}

void frmMemory::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMemory::Form_Activate() {
    if (settingUp_) return;
    FitToMdi(this);
    if (!lesson_.UnitNew && !lesson_.UnitResumed) return;
    settingUp_ = true;
    bool refused = false;
    try {
        MemoGame& g = Game;
        const bool resumed = lesson_.UnitResumed;
        lesson_.UnitNew = false;
        ending_ = false;
        SetMouseBusy();
        LoadMemoOpts();
        ShowTrainCaption(file_, lesson_, session_.Opts, 0);
        f3dPlayer->show();
        picCard->show();
        Form_Resize();  // the board's area, before the deal measures it
        if (!resumed) {
            if (!Deal(float(2.0 / 3.0), 1, 1)) {
                // Dealt again at the next usable size (Form_Resize); the learner is
                // told once the window is set up.
                g.BoardPlaces = 0;
                refused = true;
            }
        }
        SaveUser(user_, &session_);
        if (!resumed) {
            g.CurPlayer = 0;
            for (int i = 0; i < kMemoSeats; ++i) {
                MemoSeat& s = g.Seats[size_t(i)];
                s.Found = s.Points = QStringLiteral("0");
                s.PlayerTime = 0;
                if (i == 0) {
                    s.Tag = user_.ShortName;
                    s.Name = user_.FullName;
                    s.Free = false;
                } else {
                    s.Tag.clear();
                    s.Name = MemoSeatCaption(i);
                    s.Free = true;
                }
            }
            g.PairsLeft = lesson_.Opts().Long(Opt_UnitCount);
        }
        lblPointsGiven->hide();
        lblPointsGiven->clear();
        for (int i = 0; i < 2; ++i) {
            picText[size_t(i)]->Cls();
            StyleTextField(i);
            SetTag(picText[size_t(i)], QString());
        }
        ShowSeats();
        ShowPairsLeft();
        picCard->Cls();
        SetTrainButtons(this, session_.Opts, aidVisible_, 0, false);
        int32_t day = 0;
        float secs = 0;
        GetStampNow(day, secs);
        lesson_.Opts().SetLong(Opt_UnitSessionDate, day);
        lesson_.Opts().SetLong(Opt_UnitSessionTime, int32_t(std::floor(secs)));
        ShowBoard();
        MarkCurPlayer(g.CurPlayer);
        lesson_.Opts().SetLong(Opt_UnitGameValue, 0);
        StartLearnClock(lesson_.Clock, 0);
        g.AidTurn = false;
        g.SecondOpen = g.PairFound = false;
        g.OpenCount = 0;
        lesson_.UnitResumed = false;
        SetMouseNormal();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmMemory.Form_Activate"), QString());
    }
    settingUp_ = false;
    setFocus();
    if (refused && Game.BoardPlaces == 0) TellTooSmall();
}

// ---- Layout

int16_t frmMemory::TextShare() const {
    static const int16_t shares[5] = {0, 10, 15, 25, 40};
    for (int i = 0; i < 5; ++i)
        if (mnuTextSize[size_t(i)]->isChecked()) return shares[i];
    return 15;
}

void frmMemory::Form_Resize() {
    ShowMenus(isVisible());
    if (!isVisible() || width() < 33 || height() < 33 || isMinimized()) return;
    const int p = TextShare();
    const int L = width() - kPlayerWidth - kMargin;
    f3dPlayer->move(L, 0);
    if (p > 0) {
        const int h = MemoNearest((height() - kFieldTop) * p / 100.0);
        const int w = MemoNearest((L - 3 * kMargin) / 2.0);
        for (int i = 0; i < 2; ++i) {
            const int left = kMargin + i * (w + kMargin);
            picText[size_t(i)]->setGeometry(left, kFieldTop, w, h);
            QScrollBar* bar = vsbText[size_t(i)];
            bar->setGeometry(left + w - bar->sizeHint().width(), kFieldTop, bar->sizeHint().width(), h);
            picText[size_t(i)]->show();
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            picText[size_t(i)]->hide();
            vsbText[size_t(i)]->hide();
        }
    }
    if (f3dChooseWmfs->isVisible())
        f3dChooseWmfs->move((width() - f3dChooseWmfs->width()) / 2, (height() - f3dChooseWmfs->height()) / 2);
    picCard->Cls();
    const int x0 = picText[0]->x();
    const int t = kFieldTop + (p == 0 ? 0 : picText[0]->height() + kBoardGap);
    picCard->setGeometry(x0, t, std::max(L - 2 * x0, 1), std::max(height() - t, 1));
    if (Game.Dealing || f3dPlayer->isHidden()) return;
    MemoGame& g = Game;
    // A board that could not be dealt at a smaller size is dealt now.
    if (g.BoardPlaces == 0) {
        if (settingUp_ || lesson_.Opts().Long(Opt_UnitCount) <= 0 || !Deal(float(2.0 / 3.0), 1, 1)) return;
    }
    LayoutBoard();
    if (g.OpenCount > 0) DrawCard(g.OpenCards[1], 3);
    if (g.OpenCount > 1) DrawCard(g.OpenCards[2], 3);
    ShowCardText(1, true, -1, true);
    ShowCardText(2, true, -1, true);
}

void frmMemory::LayoutBoard() {
    StyleTextField(0);
    StyleTextField(1);
    picCard->Cls();
    ::LayoutBoard(Game, int32_t(std::lround(picCard->ScaleWidth())), int32_t(std::lround(picCard->ScaleHeight())),
                  Hatched(), [](int32_t i) {
                      const MergeDirEntry* e = ProgramPictures().Entry(i);
                      return e ? MemoPicSize{e->Width, e->Height} : MemoPicSize{};
                  });
    for (int32_t k = 1; k <= Game.BoardPlaces; ++k) {
        const MemoCard& c = Game.Cards[size_t(k)];
        if (c.Entry > 0 && c.Col >= 0) DrawCard(k, 1);
    }
    picCard->Refresh();
}

// ---- Drawing one place

void frmMemory::DrawCard(int32_t place, int16_t state) {
    MemoGame& g = Game;
    if (place < 1 || place > g.BoardPlaces) return;
    const int32_t pic = Hatched() ? 0 : MemoBackPicture(g, place);
    const QImage img = pic > 0 ? BackImage(pic) : QImage();
    const MemoColours colours{Colour(kSysButtonFace),        Colour(SchemeColors()[clrMemoBack1]),
                              Colour(SchemeColors()[clrMemoBack2]), Colour(SchemeColors()[clrMemoFrame]),
                              Colour(SchemeColors()[clrMemoHatch]), Colour(SchemeColors()[clrMemoRightPair])};
    QPainter p(&picCard->Image());
    PaintMemoCard(p, g.Cards[size_t(place)], state, colours, img.isNull() ? nullptr : &img);
    p.end();
    picCard->update();
}

// ---- Seats and captions

void frmMemory::ShowPairsLeft() {
    const int32_t n = Game.PairsLeft;
    if (n <= 0) {
        lblPairs->setText(LocText(QStringLiteral("Spielende")));
    } else if (n == 1) {
        lblPairs->setText(LocText(QStringLiteral("Noch 1 Kartenpaar")));
    } else {
        QString t = LocText(QStringLiteral("Noch ~1 Kartenpaare"));
        FormatMsg(t, {QString::number(n)});
        lblPairs->setText(t);
    }
}

void frmMemory::MarkCurPlayer(int16_t seat) {
    const int taken = Game.TakenCount();
    for (int i = 0; i < kMemoSeats; ++i) {
        const bool on = i == seat && taken > 1;
        QPalette pal = lblName[size_t(i)]->palette();
        pal.setColor(QPalette::Window, Colour(on ? kSysHighlight : kSysButtonFace));
        pal.setColor(QPalette::WindowText, Colour(on ? kSysHighlightText : kSysButtonText));
        lblName[size_t(i)]->setPalette(pal);
        lblName[size_t(i)]->setProperty("marked", on);
    }
}

void frmMemory::ShowPlayerSeat(int seat, bool taken) {
    const size_t i = size_t(seat);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblName[i], lblPoints[i], lblPointsText[i], lblFound[i], lblFoundText[i]})
        w->setVisible(taken);
    cmdExit[i]->setVisible(taken && seat > 0);
    cmdPlayer[i]->setVisible(!taken);
}

void frmMemory::ShowSeats() {
    for (int i = 0; i < kMemoSeats; ++i) {
        const MemoSeat& s = Game.Seats[size_t(i)];
        lblName[size_t(i)]->setText(s.Name);
        lblFound[size_t(i)]->setText(s.Found);
        lblPoints[size_t(i)]->setText(s.Points);
        SetTag(cmdPlayer[size_t(i)], s.Tag);
        ShowPlayerSeat(i, !s.Free);
    }
}

// ---- Board or back choice

void frmMemory::ShowBoard() {
    f3dChooseWmfs->hide();
    mnuText->menuAction()->setVisible(true);
    mnuSettings->menuAction()->setVisible(true);
    mnuCards->menuAction()->setVisible(lstWmfs->count() > 0);
    RefreshCardsMenu();
    MainShowSidePanels();
    if (session_.Opts.Int(Opt_WindowMaximize) > 0 && MainWindow()) MainWindow()->showMaximized();
    MainShowCmdGen(QStringLiteral("BZ T M"));
    FitToMdi(this);
    picCard->show();
    f3dPlayer->show();
    Form_Resize();
    SetHelpTopic(0);
}

// The main window hides its side panels when its full-screen switch says so: the
// switch is read as "panels off" for this one call and then restored, so the
// learner's choice stays for the board.
void frmMemory::HideSidePanels() {
    auto* fullScreen = MainWindow() ? MainWindow()->findChild<ImageControl*>(QStringLiteral("imgFullScreen")) : nullptr;
    if (!fullScreen) return;
    const QString kept = fullScreen->Tag;
    fullScreen->Tag = QStringLiteral("0");
    MainShowSidePanels();
    fullScreen->Tag = kept;
}

void frmMemory::ShowBackChoice() {
    // The choice has the whole client area, side panels hidden.
    HideSidePanels();
    FitToMdi(this);
    f3dChooseWmfs->move((width() - f3dChooseWmfs->width()) / 2, std::max(0, (height() - f3dChooseWmfs->height()) / 2));
    mnuText->menuAction()->setVisible(false);
    mnuSettings->menuAction()->setVisible(false);
    mnuCards->menuAction()->setVisible(false);
    f3dPlayer->hide();
    for (int i = 0; i < 2; ++i) {
        picText[size_t(i)]->hide();
        vsbText[size_t(i)]->hide();
    }
    picCard->hide();
    MainShowCmdGen(QStringLiteral("BO"));
    const int n = lstWmfs->count();
    if (n > 0 && lstWmfs->currentRow() < 0) {
        lstWmfs->setCurrentRow(std::clamp(MemoNearest(double(Rnd()) * n), 0, n - 1));
        lstWmfs_Click();
    }
    f3dChooseWmfs->show();
    f3dChooseWmfs->raise();
    SetHelpTopic(0);
}

// ---- Text field appearance

void frmMemory::StyleTextField(int i) {
    const int16_t s = session_.Opts.Int(i == 0 ? 72010 : 72011);
    const int32_t c = session_.Opts.Long(i == 0 ? 73001 : 73002);
    PictureBox* box = picText[size_t(i)];
    box->SetBorderStyle((s & 1) ? 1 : 0);
    box->SetBackColor((s & 2) ? c : MapSysColor(kSysButtonFace, false));
}
