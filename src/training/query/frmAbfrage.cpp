#include "training/query/frmAbfrage.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainState.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DoEvents.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/ShowText.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RunRec.h"
#include "render/draw/DrawVocText.h"
#include "render/styles/Styles.h"
#include "training/query/QueryOptions.h"
#include "training/query/RelaxBreak.h"
#include "training/services/ExamClock.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/services/QuickClicks.h"
#include "training/services/TrainCaption.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The six kinds of information of the info rows, in the order of their pictures.
const char* const kInfoTexts[6] = {"Bearbeitet", "Punkte", "Bewertung", "Restzeit", "Arbeitstempo", "Gesamtwertung"};

QLabel* MakeLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

PictureBox* MakePicture(QWidget* parent, const QString& name) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->SetScaleMode(vbPixels);
    return p;
}

}  // namespace

frmAbfrage& frmAbfrage::Default() {
    return DefaultWindow<frmAbfrage>(&frmAbfrage::Form_Load);
}

bool frmAbfrage::Exists() { return WindowExists<frmAbfrage>(); }

frmAbfrage::~frmAbfrage() {
    ForgetWindow(this);
}

frmAbfrage::frmAbfrage(::Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file,
                       SysChartState& chart, MainState& mainState, StyleTable& styles, QWidget* parent)
    : QWidget(parent), Unit(lesson), Sess(session), Sel(selection), File(file), Systems(session.Systems),
      SysChange(session.Systems.Change), User(session.User), Chart(chart), Main(mainState), Styles(styles) {
    setObjectName(QStringLiteral("frmAbfrage"));
    setWindowTitle(QStringLiteral("Vokabel-Training"));
    BuildControls();
    ConnectLessonHandlers();
}

void frmAbfrage::BuildControls() {
    resize(800, 560);
    for (int i : {0, 1, 3, 4}) {
        picText[size_t(i)] = MakePicture(this, QStringLiteral("picText(%1)").arg(i));
        picText[size_t(i)]->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    for (int i : {0, 1, 3}) {
        auto* bar = new QScrollBar(Qt::Vertical, picText[size_t(i)]->parentWidget());
        bar->setObjectName(QStringLiteral("vsbText(%1)").arg(i));
        bar->hide();
        vsbText[size_t(i)] = bar;
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { vsbText_Change(i); });
    }
    picText[4]->hide();
    picText[3]->hide();
    rtfInput = new RichTextBox(this);
    rtfInput->setObjectName(QStringLiteral("rtfInput"));
    rtfInput->setGeometry(8, 480, 400, 28);
    rtfInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtfInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line of text, as the editor's line boxes: a narrow margin inside the frame.
    rtfInput->document()->setDocumentMargin(1);
    rtfInput->hide();
    picSpecialChar = MakePicture(this, QStringLiteral("picSpecialChar"));
    picSpecialChar->setGeometry(420, 480, 200, 28);
    picSpecialChar->hide();
    picSpecialChar->installEventFilter(this);
    lblAnswerLines = MakeLabel(this, QStringLiteral("lblAnswerLines"));
    lblAnswerLines->setToolTip(QStringLiteral("Anzahl der gesuchten Begriffe"));
    lblAnswerLines->setGeometry(0, 480, 40, 20);
    lblAnswerLines->setAlignment(Qt::AlignCenter);

    // The statistics field: five info rows and the evaluation button.
    MakeInfoField(this);

    // The button block: judgement, second row, learning aids and recording.
    f3dControls = new QFrame(this);
    f3dControls->setObjectName(QStringLiteral("f3dControls"));
    f3dControls->setGeometry(0, 0, 150, 250);
    cmdSolve = MakeButton(f3dControls, QStringLiteral("cmdSolve"), QStringLiteral("&Lösung"));
    cmdRight = MakeButton(f3dControls, QStringLiteral("cmdRight"), QStringLiteral("&Richtig"));
    cmdWrong = MakeButton(f3dControls, QStringLiteral("cmdWrong"), QStringLiteral("&Falsch"));
    cmdLearned = MakeButton(f3dControls, QStringLiteral("cmdLearned"), QStringLiteral("&Gelernt"));
    int y = 8;
    for (QPushButton* b : {cmdSolve, cmdRight, cmdWrong, cmdLearned}) {
        b->setGeometry(8, y, 134, 26);
        y += 30;
    }
    cmdSolve2 = MakeButton(f3dControls, QStringLiteral("cmdSolve2"), QStringLiteral("L*"),
                           QStringLiteral("Ganze Lösung zeigen"));
    cmdRight2 =
        MakeButton(f3dControls, QStringLiteral("cmdRight2"), QStringLiteral("R*"), QStringLiteral("Alles richtig"));
    cmdWrong2 =
        MakeButton(f3dControls, QStringLiteral("cmdWrong2"), QStringLiteral("F*"), QStringLiteral("Alles falsch"));
    cmdLearned2 =
        MakeButton(f3dControls, QStringLiteral("cmdLearned2"), QStringLiteral("G*"), QStringLiteral("Alles gelernt"));
    int x = 8;
    for (QPushButton* b : {cmdSolve2, cmdRight2, cmdWrong2, cmdLearned2}) {
        b->setGeometry(x, 130, 31, 24);
        x += 34;
    }
    const QString infoTips[4] = {
        QStringLiteral("Nächste Lernhilfe der Frage"), QStringLiteral("Nächste Lernhilfe der Lösung"),
        QStringLiteral("Alle Lernhilfen der Frage"), QStringLiteral("Alle Lernhilfen der Lösung")};
    const QString sentTips[4] = {
        QStringLiteral("Nächster Beispielsatz der Frage"), QStringLiteral("Nächster Beispielsatz der Lösung"),
        QStringLiteral("Alle Beispielsätze der Frage"), QStringLiteral("Alle Beispielsätze der Lösung")};
    for (int k = 0; k < 4; ++k) {
        cmdAddInfo[size_t(k)] = MakeButton(f3dControls, QStringLiteral("cmdAddInfo(%1)").arg(k),
                                           k < 2 ? QStringLiteral("i") : QStringLiteral("i*"), infoTips[k]);
        cmdAddInfo[size_t(k)]->setGeometry(8 + 34 * k, 160, 31, 24);
        cmdAddSent[size_t(k)] = MakeButton(f3dControls, QStringLiteral("cmdAddSent(%1)").arg(k),
                                           k < 2 ? QStringLiteral("S") : QStringLiteral("S*"), sentTips[k]);
        cmdAddSent[size_t(k)]->setGeometry(8 + 34 * k, 188, 31, 24);
        cmdAddInfo[size_t(k)]->setEnabled(false);
        cmdAddSent[size_t(k)]->setEnabled(false);
    }
    cmdRecord = MakeButton(f3dControls, QStringLiteral("cmdRecord"), QStringLiteral("Aufnahme"));
    cmdRecord->setGeometry(8, 218, 65, 24);
    cmdReplay = MakeButton(f3dControls, QStringLiteral("cmdReplay"), QStringLiteral("Anhören"));
    cmdReplay->setGeometry(77, 218, 65, 24);

    // The Superlearning buttons stand outside the block, over its buttons' places.
    cmdSuperRight = MakeButton(this, QStringLiteral("cmdSuperRight"), QStringLiteral("&Vor"));
    cmdSuperWrong = MakeButton(this, QStringLiteral("cmdSuperWrong"), QStringLiteral("&Zurück"));
    cmdSuperLearned = MakeButton(this, QStringLiteral("cmdSuperLearned"), QStringLiteral("&Gelernt"));
    cmdSuperPauseResume = MakeButton(this, QStringLiteral("cmdSuperPauseResume"), QStringLiteral("Anhalten"));
    for (QPushButton* b : {cmdSuperRight, cmdSuperWrong, cmdSuperLearned, cmdSuperPauseResume}) {
        b->resize(134, 26);
        b->hide();
    }

    picBox = MakePicture(this, QStringLiteral("picBox"));
    picBox->setGeometry(0, 0, kInfoPanelPixels, 200);
    imgBitmap = MakeLabel(this, QStringLiteral("imgBitmap"));
    imgBitmap->setScaledContents(true);
    imgBitmap->hide();
    picAvi = MakePicture(this, QStringLiteral("picAvi"));
    picAvi->hide();
    rtfDisplay = new RichTextBox(this);
    rtfDisplay->setObjectName(QStringLiteral("rtfDisplay"));
    rtfDisplay->setReadOnly(true);
    rtfDisplay->hide();

    tmrExam = new QTimer(this);
    tmrExam->setObjectName(QStringLiteral("tmrExam"));
    tmrSuper = new QTimer(this);
    tmrSuper->setObjectName(QStringLiteral("tmrSuper"));
    mnuSelStyle = new QMenu(QStringLiteral("Stil"), this);
    mnuSelStyle->setObjectName(QStringLiteral("mnuSelStyle"));
    InstallSuperExamHooks();
}

void frmAbfrage::Form_Load() {
    LocForm(this);
    FitToMdi(this);
    ApplyColors(this);
    ColorInfoLines();
    HomeLeft = TwipsLeft(rtfInput);
    HomeTop = TwipsTop(rtfInput);
    HomeWidth = TwipsWidth(rtfInput);
    HomeHeight = TwipsHeight(rtfInput);
    // Texts with media show the media pointer over the question and solution.
    const QPixmap& cursor = frmTest::Default().imgMediaCursor;
    if (!cursor.isNull()) {
        picText[0]->setCursor(QCursor(cursor, 0, 0));
        picText[1]->setCursor(QCursor(cursor, 0, 0));
    }
}

bool frmAbfrage::eventFilter(QObject* watched, QEvent* event) {
    if (LessonEventFilter(watched, event)) return true;
    if (watched == picSpecialChar && IsClickPress(event)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const int16_t button = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 4;
        const Qt::KeyboardModifiers m = me->modifiers();
        const int16_t shift = int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                      (m & Qt::AltModifier ? 4 : 0));
        picSpecialChar_MouseDown(button, shift, picSpecialChar->FromPixels(me->position().x()),
                                 picSpecialChar->FromPixels(me->position().y()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAbfrage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowingWindow showing;
    Form_Activate();
}

void frmAbfrage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Coming back from a dialog only refreshes captions and buttons.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !settingUp_) Form_Activate();
}

void frmAbfrage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmAbfrage::closeEvent(QCloseEvent* event) {
    if (unloading_ || !Form_QueryUnload(event->spontaneous() ? 0 : 1)) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
}

// The next lesson makes a new window, which localises itself, takes the colours and
// pictures in force then and installs its hooks. This one is deleted once control
// is back in the event loop, since the caller may still be inside one of its members.
void frmAbfrage::Unload() {
    Ending = true;
    EntryShown = false;
    tmrExam->stop();
    tmrSuper->stop();
    if (isVisible()) {
        unloading_ = true;
        HideFormTracked(this);
        unloading_ = false;
    }
    ForgetWindow(this);
    FormUnloaded(objectName());
    // Its frame in the main window goes with it.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->widget() == this) frame->deleteLater();
    else deleteLater();
}

void frmAbfrage::Form_Activate() {
    InstallChoiceMouse();
    if (settingUp_) return;
    try {
        FitToMdi(this);
        SkipResize = false;
        SetCmdBarAndMode();
        ShowTrainCaption(File, Unit, Sess.Opts, 0);
        for (int i : {0, 1}) picText[size_t(i)]->unsetCursor();

        // Style menu of the answer box: one item per user style but the last.
        StyleTable& styles = Styles;
        CheckBackStyles(styles);
        const QList<QAction*> items = mnuSelStyle->actions();
        LastMenuStyle = int16_t(std::max<int32_t>(styles.Count - 1, 0));
        for (int32_t i = 1; i <= LastMenuStyle && i < int32_t(styles.Styles.size()); ++i) {
            QAction* a = i <= items.size() ? items[i - 1] : mnuSelStyle->addAction(QString());
            a->setText(QStringLiteral("&") + styles.Styles[size_t(i)].Shortcut + QStringLiteral(" = ") +
                       LocBuiltinName(styles.Styles[size_t(i)].StyleName, kBuiltinStyle));
            a->setVisible(true);
        }
        for (qsizetype i = LastMenuStyle; i < mnuSelStyle->actions().size(); ++i)
            mnuSelStyle->actions()[i]->setVisible(false);
        StyleItems = int32_t(mnuSelStyle->actions().size());

        const bool exam = Unit.Opts().Int(Opt_UnitMode) == 1;
        FontSpec chartFont;
        chartFont.Name = QStringLiteral("Arial");
        chartFont.Size = exam ? 8 : 9.5;
        chartFont.Bold = !exam;
        SetShowFont(picBox, chartFont);

        if (!Unit.UnitNew && !Unit.UnitResumed) {
            SetModeCaptions(false);
            InitTrainButtons();
            // A dialog over the window may have covered the exam's grid.
            if (exam) DrawProgressGrid(Unit, picBox, Grid, Unit.Opts().Long(Opt_UnitCount), 0, true);
            SetMouseNormal();
            return;
        }
        settingUp_ = true;
        for (int i : {0, 1, 3, 4}) picText[size_t(i)]->Cls();
        picBox->Cls();
        rtfInput->hide();
        SuperStampDay.fill(0);
        SuperStampSeconds.fill(-1);
        for (int i = 1; i <= 5; ++i) {
            QLabel* l = lblInfo[size_t(i)];
            l->setAutoFillBackground(true);
            SetColorProp(l, ColorProp::BackColor, GetTrainBackColor(Sess.Opts));
            SetColorProp(l, ColorProp::ForeColor, MapSysColor(kSysButtonText, false));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (Hooks.showPercent) Hooks.showPercent(false, -1, -1);
        Positions();
        SetModeCaptions(false);
        InitTrainButtons();

        if (Unit.UnitResumed) {
            Unit.UnitResumed = false;
            Unit.Opts().SetInt(Opt_UnitSaved, 0);
            Unit.Opts().SetLong(Opt_UnitLastPos, 0);
            Unit.Opts().SetLong(Opt_UnitExamPos,
                                ClampLong(Unit.Opts().Long(Opt_UnitExamPos), 1, Unit.Opts().Long(Opt_UnitCount)));
        } else {
            Gaps.Base = Unit.GapUsed = 0;
            for (int32_t key : {Opt_UnitDrawn, Opt_UnitLearned, Opt_UnitPoints, Opt_UnitGameValue, Opt_UnitQueueLen,
                                Opt_UnitLastPos, Opt_UnitAdded})
                Unit.Opts().SetLong(key, 0);
            Unit.Opts().SetSng(Opt_UnitRating, 0);
            Unit.Opts().SetStr(Opt_UnitAddedList, QString());
            std::fill(Unit.UnitQueue.begin(), Unit.UnitQueue.end(), 0);
            if (exam) Unit.Opts().SetLong(Opt_UnitExamPos, 1);
        }
        Unit.UnitNew = false;

        if (!exam) {
            DrawSysChart(Chart, Unit.UnitSys[0], 0, picBox, true);
            DrawLessonBoxes(Chart, Unit, Sess.Opts, picBox, lblInfo[size_t(InfoRowPoints)], false);
        }
        cmdExamEval->setVisible(exam && Unit.Opts().Bool(Opt_UnitIsTest));
        Relax()->MarkBreakEnd();
        // The session starts on the lesson clock, which the time limit reads.
        const LessonInstant opened = LessonClockNow();
        Unit.Opts().SetLong(Opt_UnitSessionDate, opened.day);
        Unit.Opts().SetLong(Opt_UnitSessionTime, int32_t(opened.secondsOfDay));
        tmrExam->setInterval(100);
        const bool clock = Unit.Opts().Int(Opt_TrainingType) == kTrainingSuper ||
                           (Unit.Opts().Bool(Opt_UnitTimeUse) && Unit.Opts().Bool(Opt_UnitIsTest));
        if (clock) tmrExam->start();
        else tmrExam->stop();
        Work.DrawBusy = false;
        settingUp_ = false;

        DoEvents();
        if (!Unit.SkipRequest) {
            if (isVisible()) {
                Ending = false;
                QueryState = -1;
                AskNextVoc();
                SetMouseNormal();
            }
            return;
        }
        // The tester's path: results made up without asking anything.
        const int32_t count = Unit.Opts().Long(Opt_UnitCount);
        Unit.Opts().SetLong(Opt_UnitDrawn, count);
        Randomize();
        const int32_t c = int32_t(std::floor(10 * Rnd())) + 2;
        const int32_t d = int32_t(std::floor(400 * Rnd())) + 120;
        const int32_t n = Unit.UnitSys[0].BoxCount;
        for (int32_t i = 1; i <= count && i < int32_t(Unit.UnitList.size()); ++i) {
            UnitEntry& e = Unit.UnitList[size_t(i)];
            if (Rnd() >= 0.8f) {
                e.Box = 1;
                continue;
            }
            Unit.Opts().SetLong(Opt_UnitLearned, Unit.Opts().Long(Opt_UnitLearned) + 1);
            e.Box = int16_t(n + 1);
            e.ErrSum = int32_t(std::floor(c * Rnd())) * 75;
            e.AskCount = int32_t(std::floor(c * Rnd())) * 3 + CLng(e.ErrSum / 100.0);
            e.TimeSum = int32_t(std::floor(Rnd() * e.AskCount * d));
            Unit.Opts().SetLong(Opt_UnitGameValue, Unit.Opts().Long(Opt_UnitGameValue) + e.TimeSum);
        }
        Unit.Opts().SetLong(Opt_UnitPoints, 7 * Unit.Opts().Long(Opt_UnitLearned));
        mnuCancel_Click();
    } catch (const RunTimeError& e) {
        settingUp_ = false;
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.Form_Activate"), QString());
    }
}

void frmAbfrage::Form_Resize() {
    if (!isVisible() || settingUp_ || Unit.UnitNew || Unit.UnitResumed) return;
    if (SkipResize) {
        SkipResize = false;
        return;
    }
    RestorePictures();
}

bool frmAbfrage::Form_QueryUnload(int16_t unloadMode) {
    if (unloadMode == 1) return false;
    mnuCancel_Click();
    return true;
}

void frmAbfrage::mnuCancel_Click() {
    if (Hooks.lessonEnd) {
        Hooks.lessonEnd();
        return;
    }
    // Until the lesson end is built: stop asking and close the window.
    Ending = true;
    EntryShown = false;
    tmrExam->stop();
    tmrSuper->stop();
    unloading_ = true;
    hide();
    unloading_ = false;
}

void frmAbfrage::SetCmdBarAndMode() {
    if (picBox->isVisible()) picBox->raise();
    if (f3dControls->isVisible()) f3dControls->raise();
    const int16_t type = Unit.Opts().Int(Opt_TrainingType);
    const bool typed = Sess.Opts.Bool(Opt_InputOn);
    if (type == kTrainingQuery && MainWindow()) {
        MainShowCmdGen(typed ? QStringLiteral("BZSIWT MX") : QStringLiteral("BZSI MX"));
        // A new bar code hides the bookmark and correction buttons; the entry on
        // display keeps them.
        if (EntryShown) {
            ShowBookmark(Unit.CurEntry.VocNr);
            ShowCorrectButton(Unit.CurEntry.VocNr);
        }
    }

    const StyleTable& styles = Styles;
    float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    const int16_t baseIndex = GetFontSizeIndex(base);
    float smallest = Sess.Opts.Sng(Opt_ExpMinAbf), largest = Sess.Opts.Sng(Opt_ExpMaxAbf);
    SizeStepMin = int16_t(GetFontSizeIndex(smallest) - baseIndex);
    SizeStepMax = int16_t(GetFontSizeIndex(largest) - baseIndex);
    SizeStepStart = int16_t(std::nearbyint((SizeStepMin + SizeStepMax) / 2.0));
    const int16_t question = Sess.Opts.Int(Opt_AlignQuestionAbf), answer = Sess.Opts.Int(Opt_AlignAnswerAbf);
    AlignHor = {0, GetAlignHor(question), GetAlignHor(answer), GetAlignHor(question), 0};
    AlignVer = {0, GetAlignVer(question), GetAlignVer(answer), GetAlignVer(question), 0};

    if (type == kTrainingQuery) WindowMode = typed ? -2 : -1;
    else WindowMode = type;
}

void frmAbfrage::SetModeCaptions(bool refresh) {
    for (int i = 1; i <= 5; ++i) lblInfo[size_t(i)]->setToolTip(QString());
    InfoRowDone = InfoRowPoints = InfoRowRating = ClockRows.rest = ClockRows.tempo = InfoRowTotal = 0;
    const bool timeTest = Unit.Opts().Bool(Opt_UnitTimeUse) && Unit.Opts().Bool(Opt_UnitIsTest);
    const QString solve = QStringLiteral("&Lösung");
    if (Unit.Opts().Int(Opt_UnitMode) == 0) {
        int16_t row = 1;
        InfoRowDone = 1;
        if (WindowMode != 2) InfoRowPoints = ++row;
        if (WindowMode == -2 || WindowMode == 5) InfoRowRating = ++row;
        if (timeTest) {
            ClockRows.rest = ++row;
            ClockRows.tempo = ++row;
        }
        if (WindowMode == 2) ClockRows.rest = ++row;
        const bool backFwd = Sess.Opts.Bool(Opt_ControlsBackFwd);
        cmdRight->setText(backFwd ? QStringLiteral("&Vor") : QStringLiteral("&Richtig"));
        cmdWrong->setText(backFwd ? QStringLiteral("&Zurück") : QStringLiteral("&Falsch"));
        cmdLearned->setText(QStringLiteral("&Gelernt"));
    } else {
        InfoRowDone = 1;
        if (Unit.Opts().Bool(Opt_UnitIsTest)) {
            if (Unit.Opts().Bool(Opt_UnitTimeUse)) {
                ClockRows.tempo = 2;
                ClockRows.rest = 3;
            }
            cmdRight->setText(QStringLiteral("Ü&brig ->"));
            cmdWrong->setText(QStringLiteral("<- Üb&rig"));
        } else {
            InfoRowPoints = 2;
            InfoRowRating = 3;
            InfoRowTotal = 4;
            cmdRight->setText(QStringLiteral("&Falsch ->"));
            cmdWrong->setText(QStringLiteral("<- F&alsch"));
        }
        cmdLearned->setText(QStringLiteral("&Voriges"));
        cmdSolve->setText(QStringLiteral("&Nächstes"));
        for (QPushButton* b : {cmdRight, cmdWrong, cmdLearned, cmdSolve}) b->setEnabled(true);
    }
    if (cmdSolve->text().isEmpty()) cmdSolve->setText(solve);
    ShowRows();
    if (ClockRows.stop != 0) ClockRows.stop = ClockRows.rest;
    if (!refresh) return;
    if (InfoRowDone > 0) ShowUnitProgress(Unit, 0, lblInfo[size_t(InfoRowDone)]);
    if (InfoRowPoints > 0) ShowCountLabel(lblInfo[size_t(InfoRowPoints)], Unit.Opts().Long(Opt_UnitPoints));
    if (InfoRowRating > 0 && Hooks.showPercent) Hooks.showPercent(false, -1, -1);
    if (InfoRowTotal > 0) ShowInfoPercent(lblInfo[size_t(InfoRowTotal)], Unit.ExamPercent);
}

// Captions, pictures and visibility of the info rows for the rows handed out.
void frmAbfrage::ShowRows() {
    const std::array<int16_t, 6> rows = {InfoRowDone,    InfoRowPoints,   InfoRowRating,
                                         ClockRows.rest, ClockRows.tempo, InfoRowTotal};
    const bool symbols = Sess.Opts.Bool(Opt_InfoSymbols);
    std::array<QString, 6> texts;
    std::array<int, 6> kinds{};
    for (QLabel* l : lblInfo) l->clear();
    for (int kind = 0; kind < 6; ++kind) {
        const int16_t row = rows[size_t(kind)];
        if (row < 1 || row > 5) continue;
        texts[size_t(row)] = LocText(QString::fromUtf8(kInfoTexts[kind]));
        kinds[size_t(row)] = kind;
    }
    const frmTest& pictures = frmTest::Default();
    for (int row = 1; row <= 5; ++row)
        ShowInfoRow(row, texts[size_t(row)], &pictures.imgInfo[size_t(kinds[size_t(row)])], symbols);
}

void frmAbfrage::InitTrainButtons() {
    const int16_t type = Unit.Opts().Int(Opt_TrainingType);
    if (type != kTrainingQuery && type != kTrainingDictation) return;
    for (QPushButton* b : {cmdRecord, cmdSolve2, cmdRight2, cmdWrong2, cmdLearned2}) b->setEnabled(true);
    SetTrainButtons(this, Sess.Opts, AidVisible, 2, true);
}
