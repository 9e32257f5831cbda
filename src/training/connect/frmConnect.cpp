#include "training/connect/frmConnect.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "lesson/InfoField.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "lesson/frmPause.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RunRec.h"
#include "render/styles/Styles.h"
#include "training/connect/ConnectArea.h"
#include "training/connect/ConnectJudge.h"
#include "training/evaluate/frmExamResult.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/QueryOptions.h"
#include "training/query/QueryTiming.h"
#include "training/services/ExamClock.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/services/TrainCaption.h"
#include "training/services/UnitFile.h"
#include "vocdb/CategoryColumns.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t Opt_PosControlCon = 72002;     // Integer: side of the button block
constexpr int32_t Opt_PosBoxCon = 72007;         // Integer: place of the box chart
constexpr int32_t Opt_PosStatCon = 72009;        // Integer: place of the statistics field
constexpr int32_t Opt_DeskSizeXCon = 72033;      // Integer: largest used width (pixels)
constexpr int32_t Opt_DeskSizeYCon = 72034;      // Integer: largest used height (pixels)
constexpr int32_t Opt_ConnectAlphaKeys = 71036;  // Boolean: keys with digits and letters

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

bool ExamMode(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }
// Viewing is started in the exam mode (it has no learning system to choose), but
// it is no exam to the learner: no evaluation button, and it ends when every
// pair is marked.
bool ExamLesson(const Lesson& lesson) {
    return ExamMode(lesson) && lesson.Opts().Int(Opt_TrainingType) != kTrainingView;
}

// The columns of Voc of the preferred categories, which the option names as the
// lesson settings list them ("Kapitel/Wortart/"); a name the file lacks is passed over.
QStringList CatColumns(const DbDatabase& db, const OptTable& lessonOpts) {
    QStringList cols;
    for (const QString& name : lessonOpts.Str(Opt_CatMatch).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (const QString col = CategoryColumnOfName(db, name); !col.isEmpty()) cols << col;
    return cols;
}

}  // namespace

frmConnect& frmConnect::Default() { return DefaultWindow<frmConnect>(&frmConnect::Form_Load); }

bool frmConnect::Exists() { return WindowExists<frmConnect>(); }

frmConnect::~frmConnect() { ForgetWindow(this); }

frmConnect::frmConnect(Lesson& lesson, Session& session, Selection& selection, MainState& mainState,
                       SysChartState& chart, OpenVocFile& file, const StyleTable& styles, QWidget* parent)
    : QWidget(parent), Chart(chart), lesson_(lesson), session_(session), selection_(selection),
      systems_(session.Systems), sysChange_(session.Systems.Change), mainState_(mainState), file_(file),
      styles_(styles) {
    setObjectName(QStringLiteral("frmConnect"));
    setWindowTitle(QStringLiteral("Zuordnen"));
    BuildControls();
}

void frmConnect::BuildControls() {
    resize(800, 560);
    picField = new ConnectArea(lesson_, file_.Opts(), session_.Opts, styles_, this);
    picField->setGeometry(8, 8, 560, 540);
    picField->onLink = [this](int32_t l, int32_t r) { Link(l, r); };
    picField->onPick = [this](int32_t p) { Pick(p); };
    picField->onReveal = [this](int32_t p, int16_t s) { Reveal(p, s); };

    MakeInfoField(this);
    connect(cmdExamEval, &QPushButton::clicked, this, &frmConnect::cmdExamEval_Click);

    f3dControls = new QFrame(this);
    f3dControls->setObjectName(QStringLiteral("f3dControls"));
    f3dControls->setGeometry(0, 0, 150, 184);
    lblScreen = MakeLabel(f3dControls, QStringLiteral("lblScreen"));
    lblScreen->setGeometry(8, 4, 134, 20);
    lblScreen->setAlignment(Qt::AlignCenter);
    cmdKnown = MakeButton(f3dControls, QStringLiteral("cmdKnown"), QStringLiteral("&Gewusst"));
    cmdUnknown = MakeButton(f3dControls, QStringLiteral("cmdUnknown"), QStringLiteral("Ni&cht gewusst"));
    cmdTell = MakeButton(f3dControls, QStringLiteral("cmdTell"), QStringLiteral("Vor&sagen"));
    cmdPrev = MakeButton(f3dControls, QStringLiteral("cmdPrev"), QStringLiteral("&Voriges"));
    cmdNext = MakeButton(f3dControls, QStringLiteral("cmdNext"), QStringLiteral("&Weiter"));
    int y = 28;
    for (QPushButton* b : {cmdKnown, cmdUnknown, cmdTell, cmdPrev, cmdNext}) {
        b->setGeometry(8, y, 134, 26);
        y += 30;
    }
    connect(cmdTell, &QPushButton::clicked, this, &frmConnect::cmdTell_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmConnect::cmdNext_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmConnect::cmdPrev_Click);
    connect(cmdKnown, &QPushButton::clicked, this, [this] { cmdKnown_Click(true); });
    connect(cmdUnknown, &QPushButton::clicked, this, [this] { cmdKnown_Click(false); });

    picBox = new PictureBox(this);
    picBox->setObjectName(QStringLiteral("picBox"));
    picBox->SetScaleMode(vbPixels);
    picBox->setGeometry(0, 0, kInfoPanelPixels, 200);
    picBox->installEventFilter(this);
    imgBitmap = MakeLabel(this, QStringLiteral("imgBitmap"));
    imgBitmap->setScaledContents(true);
    imgBitmap->hide();
    picAvi = new PictureBox(this);
    picAvi->setObjectName(QStringLiteral("picAvi"));
    picAvi->hide();
    rtfDisplay = new RichTextBox(this);
    rtfDisplay->setObjectName(QStringLiteral("rtfDisplay"));
    rtfDisplay->setReadOnly(true);
    rtfDisplay->hide();

    tmrExam = new QTimer(this);
    tmrExam->setObjectName(QStringLiteral("tmrExam"));
    tmrExam->setInterval(100);
    connect(tmrExam, &QTimer::timeout, this, [this] { ShowExamClock(lesson_, session_.Opts, this, ClockRows); });
}

void frmConnect::Form_Load() {
    LocForm(this);
    FitToMdi(this);
    ApplyColors(this);
    ColorInfoLines();
}

void frmConnect::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmConnect::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmConnect::closeEvent(QCloseEvent* event) {
    if (unloading_ || event->spontaneous() == false) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    mnuCancel_Click();
}

void frmConnect::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (lesson_.Opts().Int(Opt_TrainingType) == kTrainingView &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        if (key == Qt::Key_J || key == Qt::Key_Plus) return cmdKnown_Click(true);
        if (key == Qt::Key_N || key == Qt::Key_Minus) return cmdKnown_Click(false);
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdNext->isEnabled()) return cmdNext_Click();
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && picField->KeyInput(key)) return;
    QWidget::keyPressEvent(event);
}

bool frmConnect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picBox && event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        picBox_Click(int(me->position().x()), int(me->position().y()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Start of the lesson

bool frmConnect::FixedScreens() const { return ExamMode(lesson_) || Settings.Type == 1; }

// The cards of a screen move at the speed of the number of its entries, so that a
// screen's moves together take the time of one move.
float frmConnect::CardMoveSpeed() const { return float(std::max<int16_t>(Settings.Pairs, 1)); }

void frmConnect::Form_Activate() {
    if (settingUp_) return;
    try {
        FitToMdi(this);
        MainShowCmdGen(QStringLiteral("BZS MX"));
        ShowTrainCaption(file_, lesson_, session_.Opts, 0);
        if (!lesson_.UnitNew && !lesson_.UnitResumed) {
            UpdateButtons();
            SetMouseNormal();
            return;
        }
        const bool resumed = lesson_.UnitResumed;
        settingUp_ = true;
        StartLesson(resumed);
        settingUp_ = false;
        SetMouseNormal();
        setFocus();
        // A dialog that opened the lesson (continuing a saved one) gives the
        // focus back to its own window when it closes: take it once more after.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !Ending) {
                activateWindow();
                setFocus();
            }
        });
    } catch (const RunTimeError& e) {
        settingUp_ = false;
        ReportError(0, e.number(), QStringLiteral("frmConnect.Form_Activate"), QString());
    }
}

void frmConnect::LoadSources() {
    // Without an open file the sources given stay (tests hand them in).
    if (!file_.Db.IsOpen()) return;
    Sources.clear();
    DbRecordset rs = file_.Db.OpenTable(QStringLiteral("Voc"));
    const QString f1 = file_.Opts().Str(Opt_LangName1), f2 = file_.Opts().Str(Opt_LangName2);
    const QString id = GetIdFieldName(QStringLiteral("Voc"));
    const int i1 = rs.FieldIndex(f1), i2 = rs.FieldIndex(f2), iNr = rs.FieldIndex(id);
    if (i1 < 0 || i2 < 0 || iNr < 0) return;
    std::vector<int> cats;
    for (const QString& c : CatColumns(file_.Db, lesson_.Opts()))
        if (const int i = rs.FieldIndex(c); i >= 0) cats.push_back(i);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    while (!rs.Eof()) {
        ConnectSource s;
        const DbValue nr = rs.Value(iNr);
        s.VocNr = nr.isNumber() ? int32_t(nr.asDouble()) : 0;
        for (int side : {1, 2}) {
            const QString markup = NullToStr(rs.Value(side == 1 ? i1 : i2));
            s.Words[size_t(side)] = WordsOfSide(markup);
            if (Settings.UseGiven) s.Wrong[size_t(side)] = WrongOfSide(styles_, markup);
        }
        for (int c : cats) s.CatKey += NullToStr(rs.Value(c)) + QLatin1Char('/');
        MakePlainForms(styles_, s);
        Sources.push_back(std::move(s));
        rs.MoveNext();
    }
    rs.Close();
}

void frmConnect::StartLesson(bool resumed) {
    Ending = false;
    Settings = ConnectSettings::FromOptions(lesson_.Opts(), file_.Opts(), session_.Opts);
    picField->Type = Settings.Type;
    picField->AlphaKeys = session_.Opts.Bool(Opt_ConnectAlphaKeys);
    LoadSources();
    const bool exam = ExamMode(lesson_);
    picBox->Cls();
    if (resumed) {
        lesson_.UnitResumed = false;
        lesson_.Opts().SetInt(Opt_UnitSaved, 0);
        lesson_.Opts().SetLong(Opt_UnitLastPos, 0);
    } else {
        lesson_.Gaps.Base = lesson_.GapUsed = 0;
        for (int32_t key : {Opt_UnitDrawn, Opt_UnitLearned, Opt_UnitPoints, Opt_UnitGameValue, Opt_UnitQueueLen,
                            Opt_UnitLastPos, Opt_UnitAdded})
            lesson_.Opts().SetLong(key, 0);
        lesson_.Opts().SetSng(Opt_UnitRating, 0);
        lesson_.Opts().SetStr(Opt_UnitAddedList, QString());
        std::fill(lesson_.UnitQueue.begin(), lesson_.UnitQueue.end(), 0);
        if (Settings.Type == 1) lesson_.ViewShowMode = 3;
    }
    lesson_.UnitNew = false;
    picField->ViewMode = int16_t(std::clamp<int>(lesson_.ViewShowMode, 0, 3));

    // Viewing and exams keep their items in the lesson file; a learning lesson of
    // matching or multiple choice rebuilds them from the lesson list.
    const bool tablesKept = resumed && (exam || Settings.Type == 1) && lesson_.ConItemCount > 0;
    if (!tablesKept) {
        BuildConItems(styles_, lesson_, Sources);
        if (FixedScreens()) BuildFixedScreens(styles_, lesson_, Settings, Sources);
    }
    if (!resumed && !exam && Settings.Type == 1) {
        // Viewing draws every entry at once; the queue holds those not yet marked.
        const int32_t n = lesson_.ConItemCount;
        GrowUnitQueue(lesson_, n + 10);
        for (int32_t i = 1; i <= n; ++i) {
            lesson_.UnitQueue[size_t(i)] = i;
            lesson_.UnitList[size_t(i)].Box = -1;
        }
        lesson_.Opts().SetLong(Opt_UnitQueueLen, n);
        lesson_.Opts().SetLong(Opt_UnitDrawn, lesson_.Opts().Long(Opt_UnitCount2));
        lesson_.BoxCount[0][1] += n;
        lesson_.BoxCount[0][0] = StockShown(lesson_);
    }

    const bool timeTest = lesson_.Opts().Bool(Opt_UnitTimeUse) && lesson_.Opts().Bool(Opt_UnitIsTest);
    ClockRows.rest = timeTest ? 3 : 0;
    ClockRows.tempo = timeTest ? 4 : 0;
    lesson_.Opts().SetLong(Opt_UnitSessionDate, int32_t(TodayDayNumber()));
    lesson_.Opts().SetLong(Opt_UnitSessionTime, int32_t(SecondsOfDay()));
    if (timeTest) tmrExam->start();
    else tmrExam->stop();
    cmdExamEval->setVisible(ExamLesson(lesson_) && lesson_.Opts().Bool(Opt_UnitIsTest));
    Positions();
    if (lesson_.SkipRequest) {
        mnuCancel_Click();
        return;
    }
    if (FixedScreens()) {
        const int32_t pos = std::clamp<int32_t>(lesson_.ConItemPos, 1, std::max<int32_t>(lesson_.ConItemCount, 1));
        ShowScreen(lesson_.ConItemCount > 0 ? lesson_.ConItems[size_t(pos)].Ints[kConScreen] : int16_t(0));
    } else {
        NextLearningScreen();
    }
}

void frmConnect::NextLearningScreen() {
    if (Ending) return;
    std::vector<int32_t> lastRows;
    for (int32_t i : ItemsOfScreen(lesson_, CurrentScreen()))
        lastRows.push_back(lesson_.ConItems[size_t(i)].Longs[kConRow]);
    const float speed = CardMoveSpeed();
    const std::vector<int32_t> rows = NextQueueRows(
        lesson_, Settings.Pairs,
        [this, speed] {
            if (picBox->isVisible())
                AnimateCardMove(Chart, lesson_.Opts(), session_.Opts, lesson_.BoxCount[0], 0, picBox, 0, 1, speed,
                                false);
        },
        lastRows);
    std::vector<int32_t> items;
    for (int32_t row : rows)
        if (const int32_t i = ItemOfRow(lesson_, row)) items.push_back(i);
    if (items.empty()) {
        mnuCancel_Click();
        return;
    }
    // Only the current screen counts in a learning lesson: its number goes on.
    const int16_t screen = int16_t(LastScreen(lesson_) >= 30000 ? 1 : LastScreen(lesson_) + 1);
    for (int32_t i = 1; i <= lesson_.ConItemCount; ++i) lesson_.ConItems[size_t(i)].Ints[kConScreen] = 0;
    BuildScreen(styles_, lesson_, Settings, Sources, items, screen, false);
    lesson_.ConItemPos = items[0];
    ShowScreen(screen);
    CheckAutoSave(lesson_, {session_, selection_, file_});
}

// ---- Display

int16_t frmConnect::CurrentScreen() const { return picField->Screen; }

void frmConnect::ShowScreen(int16_t screen) {
    picField->Screen = screen;
    picField->Selected = picField->SelectedRight = 0;
    picField->ShowAnswers = ScreenDone(lesson_, screen) && Settings.Type == 6;
    const std::vector<int32_t> items = ItemsOfScreen(lesson_, screen);
    if (!items.empty()) lesson_.ConItemPos = items[0];
    lesson_.TextBoxes[1].ListPos = items.empty() ? 0 : lesson_.ConItems[size_t(items[0])].Longs[kConRow];
    if (!items.empty()) {
        const int32_t row = lesson_.ConItems[size_t(items[0])].Longs[kConRow];
        if (row >= 1 && row < int32_t(lesson_.UnitList.size())) ShowCorrectButton(lesson_.UnitList[size_t(row)].VocNr);
    }
    DrawPanel();
    UpdateInfo();
    UpdateButtons();
    picField->update();
    StartConItemClock(lesson_);
}

void frmConnect::DrawPanel() {
    if (FixedScreens()) {
        DrawProgressGrid(lesson_, picBox, Grid, lesson_.ConItemCount, lesson_.ConItemPos, true);
    } else {
        DrawSysChart(Chart, lesson_.UnitSys[0], 0, picBox, true);
        DrawLessonBoxes(Chart, lesson_, session_.Opts, picBox, lblInfo[2], false);
    }
}

void frmConnect::UpdateInfo() {
    const bool exam = ExamMode(lesson_);
    const bool test = lesson_.Opts().Bool(Opt_UnitIsTest);
    // Per row its caption and the picture that stands for it when the info lines
    // are captioned by pictures (the query window's pictures of the same rows).
    std::array<QString, 6> captions;
    std::array<int, 6> picture{};
    captions[1] = QStringLiteral("Bearbeitet");
    if (!(exam && test)) {
        captions[2] = QStringLiteral("Punkte");
        picture[2] = 1;
    }
    if (ClockRows.rest) {
        captions[size_t(ClockRows.rest)] = QStringLiteral("Restzeit");
        picture[size_t(ClockRows.rest)] = 3;
    }
    if (ClockRows.tempo) {
        captions[size_t(ClockRows.tempo)] = QStringLiteral("Arbeitstempo");
        picture[size_t(ClockRows.tempo)] = 4;
    }
    const bool symbols = session_.Opts.Bool(Opt_InfoSymbols);
    for (int row = 1; row <= 5; ++row) {
        const bool on = !captions[size_t(row)].isEmpty();
        const QString text = on ? LocText(captions[size_t(row)]) : QString();
        ShowInfoRow(row, text, on && symbols ? &frmTest::Default().imgInfo[size_t(picture[size_t(row)])] : nullptr,
                    symbols);
    }
    ShowUnitProgress(lesson_, 0, lblInfo[1]);
    if (!captions[2].isEmpty()) ShowCountLabel(lblInfo[2], lesson_.Opts().Long(Opt_UnitPoints));
    const int16_t screen = CurrentScreen();
    if (FixedScreens())
        lblScreen->setText(LocText(QStringLiteral("Bildschirm")) +
                           QStringLiteral(" %1 / %2").arg(screen).arg(LastScreen(lesson_)));
    else
        lblScreen->setText(LocText(QStringLiteral("Fehler")) +
                           QStringLiteral(": %1").arg(WrongLinkCount(lesson_, screen)));
}

void frmConnect::UpdateButtons() {
    const int16_t type = Settings.Type;
    const bool exam = ExamLesson(lesson_);
    const int16_t screen = CurrentScreen();
    const bool done = ScreenDone(lesson_, screen);
    cmdKnown->setVisible(type == 1);
    cmdUnknown->setVisible(type == 1);
    cmdKnown->setEnabled(type == 1 && FirstOpenItem(lesson_, screen) != 0);
    cmdUnknown->setEnabled(cmdKnown->isEnabled());
    cmdTell->setVisible(type != 1);
    cmdTell->setEnabled(type != 1 && !done);
    cmdPrev->setVisible(FixedScreens());
    cmdPrev->setEnabled(screen > 1);
    cmdNext->setText(FixedScreens() ? QStringLiteral("&Nächstes") : QStringLiteral("&Weiter"));
    cmdNext->setEnabled(FixedScreens() ? (screen < LastScreen(lesson_) || (!exam && done)) : done);
}

void frmConnect::Positions() {
    const int32_t innerW = PixToTwipsX(width()), innerH = PixToTwipsY(height());
    const int32_t margin = int32_t(std::nearbyint((innerW + innerH) * 0.01));
    int32_t maxW = session_.Opts.Int(Opt_DeskSizeXCon), maxH = session_.Opts.Int(Opt_DeskSizeYCon);
    maxW = maxW > 0 ? PixToTwipsX(maxW) : innerW;
    maxH = maxH > 0 ? PixToTwipsY(maxH) : innerH;
    int32_t L = 0, T = 0, W = 0, H = 0;
    picBox->setVisible(!BoxStatHidden);
    f3dInfo->setVisible(!BoxStatHidden);
    PlaceInfoPanel(this, session_.Opts, session_.Opts.Int(Opt_PosControlCon), innerW, innerH, maxW, maxH, margin,
                   margin, margin, PixToTwipsY(1), margin, PixToTwipsX(240), PixToTwipsY(160),
                   session_.Opts.Int(Opt_PosBoxCon), session_.Opts.Int(Opt_PosStatCon), L, T, W, H);
    if (W <= 0 || H <= 0) {
        picField->setGeometry(8, 8, std::max(width() - 16, 40), std::max(height() - 16, 40));
    } else {
        MoveTwips(picField, L, T, W, H);
    }
    if (isVisible() && CurrentScreen() > 0) DrawPanel();
    picField->update();
}

void frmConnect::Form_Resize() {
    if (!isVisible() || settingUp_) return;
    Positions();
}

// ---- The learner's actions

void frmConnect::AfterJudgement(const ConJudgeResult& r) {
    if (!r.accepted) return;
    if (r.item) lesson_.ConItemPos = r.item;
    if (FixedScreens()) DrawProgressGrid(lesson_, picBox, Grid, lesson_.ConItemCount, lesson_.ConItemPos, false);
    picField->ShowAnswers = Settings.Type == 6 && ScreenDone(lesson_, CurrentScreen());
    UpdateInfo();
    UpdateButtons();
    const bool animate = r.judgedNow && !FixedScreens() && picBox->isVisible();
    if (animate) {
        // The judged fields show their colours at once; the card moves follow.
        picField->repaint();
        const auto& moves = r.booking.moves;
        const float speed = CardMoveSpeed();
        for (size_t k = 0; k < moves.size(); ++k)
            AnimateCardMove(Chart, lesson_.Opts(), session_.Opts, lesson_.BoxCount[0], 0, picBox, moves[k].from,
                            moves[k].to, speed, k + 1 < moves.size());
        DrawLessonBoxes(Chart, lesson_, session_.Opts, picBox, lblInfo[2], false);
    }
    picField->update();
    // A finished screen of a learning lesson gives way to the next one; a multiple
    // choice answered wrong waits for "Weiter" so the right answer can be read.
    if (!FixedScreens() && ScreenDone(lesson_, CurrentScreen())) {
        const bool wait = Settings.Type == 6 && !r.right;
        if (!wait) {
            const int16_t screen = CurrentScreen();
            QTimer::singleShot(600, this, [this, screen] {
                if (!Ending && CurrentScreen() == screen && isVisible()) NextLearningScreen();
            });
        }
    } else if (FixedScreens() && !ExamLesson(lesson_) && ConLessonDone(lesson_)) {
        cmdNext->setEnabled(true);
    }
}

void frmConnect::Link(int32_t left, int32_t right) {
    AfterJudgement(LinkFields(lesson_, sysChange_, session_.Opts, CurrentScreen(), left, right));
}

void frmConnect::Pick(int32_t place) {
    AfterJudgement(PickAlternative(lesson_, sysChange_, session_.Opts, CurrentScreen(), place));
}

void frmConnect::Reveal(int32_t place, int16_t side) {
    const std::vector<int32_t> items = ItemsOfScreen(lesson_, CurrentScreen());
    if (place < 1 || place > int32_t(items.size())) return;
    RevealSide(lesson_, items[size_t(place) - 1], side);
    lesson_.ConItemPos = items[size_t(place) - 1];
    picField->update();
}

void frmConnect::cmdKnown_Click(bool known) {
    if (Settings.Type != 1) return;
    const int32_t item = FirstOpenItem(lesson_, CurrentScreen());
    if (item == 0) return;
    AfterJudgement(MarkViewed(lesson_, sysChange_, session_.Opts, item, known));
}

void frmConnect::cmdTell_Click() {
    int32_t item = 0;
    // The chosen left field is told first, else the first open pair.
    if (picField->Selected != 0) item = FieldAt(lesson_, CurrentScreen(), 1, picField->Selected).item;
    if (item == 0) item = FirstOpenItem(lesson_, CurrentScreen());
    picField->Selected = picField->SelectedRight = 0;
    if (item != 0) AfterJudgement(TellItem(lesson_, sysChange_, session_.Opts, item));
}

void frmConnect::cmdNext_Click() {
    const int16_t screen = CurrentScreen();
    if (!FixedScreens()) {
        if (ScreenDone(lesson_, screen)) NextLearningScreen();
        return;
    }
    if (screen < LastScreen(lesson_)) ShowScreen(int16_t(screen + 1));
    else if (!ExamLesson(lesson_) && ConLessonDone(lesson_)) {
        // Viewing run in the exam mode: its marks become the rows' results, as
        // an evaluated exam's, so the lesson is done and not offered for saving.
        if (ExamMode(lesson_) && lesson_.Opts().Bool(Opt_UnitIsTest)) EvaluateConExam(lesson_);
        mnuCancel_Click();
    }
}

void frmConnect::cmdPrev_Click() {
    if (FixedScreens() && CurrentScreen() > 1) ShowScreen(int16_t(CurrentScreen() - 1));
}

void frmConnect::picBox_Click(int x, int y) {
    if (!FixedScreens()) return;
    const int32_t item = HitProgressGrid(Grid, x, y);
    if (item >= 1 && item <= lesson_.ConItemCount) {
        lesson_.ConItemPos = item;
        ShowScreen(lesson_.ConItems[size_t(item)].Ints[kConScreen]);
        lesson_.ConItemPos = item;
        DrawProgressGrid(lesson_, picBox, Grid, lesson_.ConItemCount, lesson_.ConItemPos, false);
    }
}

void frmConnect::cmdExamEval_Click() {
    if (!ExamLesson(lesson_) || !lesson_.Opts().Bool(Opt_UnitIsTest)) return;
    tmrExam->stop();
    EvaluateConExam(lesson_);
    cmdExamEval->hide();
    DrawProgressGrid(lesson_, picBox, Grid, lesson_.ConItemCount, lesson_.ConItemPos, true);
    UpdateInfo();
    UpdateButtons();
    ShowExamResult();
}

// ---- Commands of the command bar

void frmConnect::Pause() {
    QueryPause p;
    p.timers = {tmrExam, nullptr, nullptr};
    PauseTimers(p, lesson_.Clock);
    ShowPauseDialog();
    ResumeTimers(p, lesson_, nullptr, nullptr, {});
}

void frmConnect::SwitchBoxStat() {
    BoxStatHidden = !BoxStatHidden;
    Positions();
}

void frmConnect::mnuCancel_Click() {
    if (Ending) return;
    try {
        KeepUnit keep = KeepUnit::DontKeep;
        if (!lesson_.SkipRequest) {
            keep = DecideKeepUnit(lesson_, mainState_, file_);
            if (keep == KeepUnit::GoOn) {
                mainState_.NavRequest.clear();
                mainState_.Closing = false;
                return;
            }
        }
        Ending = true;
        tmrExam->stop();
        lesson_.ViewShowMode = picField->ViewMode;
        if (keep == KeepUnit::Keep) {
            QString path = lesson_.UnitFile;
            SaveUnit(lesson_, path, {session_, selection_, file_});
            lesson_.UnitFile = path;
        } else {
            KillUnitFile(lesson_);
        }
        SaveAdaptedSys(lesson_, session_.Opts, systems_);
        if (ExamMode(lesson_) && !lesson_.Opts().Bool(Opt_UnitIsTest)) ConvertExamResults(lesson_);
        unloading_ = true;
        HideFormTracked(this);
        unloading_ = false;
        if (mainState_.Closing) {
            RunMainCommand(QStringLiteral("mnuExit"));
            return;
        }
        if (!MainWindow()) return;
        if (mainState_.NavRequest == QLatin1String("CorrectEntry")) {
            // The editor opens on the entry; closing it resumes the saved lesson.
            RunMainCommand(QStringLiteral("mnuEditVoc"));
            return;
        }
        if (keep != KeepUnit::Keep && gShowEvaluation) {
            gShowEvaluation();
            return;
        }
        MainShowMenu(3, 3);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmConnect.mnuCancel_Click"), QString());
    }
}
