// The evaluation window: construction, the activation that computes the
// evaluation, captions by training type, the histograms, the share sliders,
// resizing, keys and OK. The per-entry table is in frmEvaluateTable.cpp.
#include "training/evaluate/frmEvaluate.h"
#include "core/window/DefaultWindows.h"
#include "lesson/TutLessonLink.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DoEvents.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/styles/Styles.h"
#include "selection/ChapterDirectory.h"
#include "training/evaluate/EvalValues.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "training/services/Lesson.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

namespace {
constexpr int kFormWidth = 720, kFormHeight = 600;
constexpr int kColA = 16, kColB = 370;  // the two columns of the overview page
constexpr int kCaptWidth = 262, kValueWidth = 58;
constexpr int kDiaTop = 150, kDiaWidth = 320, kDiaHeight = 190;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h = 20) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    return l;
}

QScrollBar* MakeSlider(QWidget* parent, const QString& name, int value, int x, int y) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, 100);
    s->setPageStep(10);
    s->setSingleStep(1);
    s->setValue(value);
    s->setGeometry(x, y, 300, 17);
    return s;
}

// The number of a share label before its text from the first "%" on.
QString ShareText(int number, const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('%'));
    return QString::number(number) + (at < 0 ? QString() : caption.mid(at));
}

QString WithBlank(int32_t n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

void MoveLeft(QWidget* w, int x) { w->move(x, w->y()); }

// The name of an element of a control array, as "lblAxis(1)".
QString CtlName(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
}  // namespace

void ShowEvaluation() {
    frmEvaluate& w = frmEvaluate::Default();
    w.EvalDone = false;
    if (MainWindow()) {
        MainShowWithCmdGen(&w, QStringLiteral("frmEvaluate"));
    } else {
        w.hide();
        w.show();  // the show event activates it
    }
}

frmEvaluate& frmEvaluate::Default() {
    return DefaultWindow<frmEvaluate>(&frmEvaluate::Form_Load);
}

bool frmEvaluate::Exists() { return WindowExists<frmEvaluate>(); }

frmEvaluate::~frmEvaluate() {
    ForgetWindow(this);
}

frmEvaluate::frmEvaluate(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file,
                         ChapterDirectory& chapters, const StyleTable& styles, QWidget* parent)
    : QWidget(parent), lesson_(lesson), session_(session), selection_(selection), file_(file), chapters_(chapters),
      styles_(styles) {
    setObjectName("frmEvaluate");
    setWindowTitle(QStringLiteral("Auswertung des Vokabel-Trainings"));
    resize(kFormWidth, kFormHeight);
    for (int i = 0; i < 2; ++i) {
        lblShpEval[size_t(i)] = MakeLabel(this, CtlName("lblShpEval", i), QString(), 0, 0, 10, 10);
        lblShpEval[size_t(i)]->setAutoFillBackground(true);
        lblShpEval[size_t(i)]->hide();
    }
    tabEval = new QTabWidget(this);
    tabEval->setObjectName("tabEval");
    tabEval->setGeometry(8, 8, kFormWidth - 16, kFormHeight - 8);
    pageOverview = new QWidget;
    pageOverview->setObjectName("pageOverview");
    pageEntries = new QWidget;
    pageEntries->setObjectName("pageEntries");
    tabEval->addTab(pageOverview, QStringLiteral("Auswertung: Überblick"));
    tabEval->addTab(pageEntries, QStringLiteral("Einzelauswertung und Einstellungen"));
    BuildOverviewPage();
    BuildEntriesPage();
    connect(tabEval, &QTabWidget::currentChanged, this, [this] { tabEval_Click(); });
    setFocusPolicy(Qt::StrongFocus);
}

void frmEvaluate::BuildOverviewPage() {
    QWidget* p = pageOverview;
    lblTitle = MakeLabel(p, "lblTitle", QStringLiteral("Auswertung des Vokabel-Trainings"), kColA, 10, 660, 28);
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblLearnedCapt =
        MakeLabel(p, "lblLearnedCapt", QStringLiteral("Anzahl der gelernten Vokabeln:"), kColA, 52, kCaptWidth);
    lblLearned = MakeLabel(p, "lblLearned", QString(), kColA + kCaptWidth, 52, kValueWidth);
    lblPointsCapt = MakeLabel(p, "lblPointsCapt", QStringLiteral("Punkte in dieser Lektion:"), kColB, 52, kCaptWidth);
    lblPoints = MakeLabel(p, "lblPoints", QString(), kColB + kCaptWidth, 52, kValueWidth);
    lblMisAvgCapt =
        MakeLabel(p, "lblMisAvgCapt", QStringLiteral("Durchschnittlicher Fehlerquotient:"), kColA, 80, kCaptWidth, 34);
    lblMisAvg = MakeLabel(p, "lblMisAvg", QString(), kColA + kCaptWidth, 80, 40, 34);
    lblMisAvg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMisAvgPerc = MakeLabel(p, "lblMisAvgPerc", QStringLiteral("%"), kColA + kCaptWidth + 42, 80, 18, 34);
    lblTimeAvgCapt = MakeLabel(p, "lblTimeAvgCapt", QStringLiteral("Durchschnittliche Beantwortungszeit in Sekunden:"),
                               kColB, 80, kCaptWidth, 34);
    lblTimeAvg = MakeLabel(p, "lblTimeAvg", QString(), kColB + kCaptWidth, 80, kValueWidth, 34);
    for (QLabel* l : {lblLearnedCapt, lblPointsCapt, lblMisAvgCapt, lblTimeAvgCapt}) l->setWordWrap(true);

    lblShpDiagram = MakeLabel(p, "lblShpDiagram", QString(), 8, kDiaTop - 26, 688, kDiaHeight + 72);
    lblShpDiagram->setFrameShape(QFrame::Panel);
    lblShpDiagram->setFrameShadow(QFrame::Sunken);
    const char* titles[2] = {"Fehlerquotient", "Beantwortungszeit"};
    const char* axes[2] = {"X = Fehlerquotient; Y = Vokabeln", "X = Zeit in Sekunden; Y = Vokabeln"};
    for (int d = 0; d < 2; ++d) {
        const int x = d == 0 ? kColA : kColB;
        lblDiagram[size_t(d)] =
            MakeLabel(p, CtlName("lblDiagram", d), QString::fromUtf8(titles[d]), x, kDiaTop - 20, kDiaWidth);
        QFont bold = lblDiagram[size_t(d)]->font();
        bold.setBold(true);
        lblDiagram[size_t(d)]->setFont(bold);
        auto* pic = new PictureBox(p);
        pic->setObjectName(CtlName("picDiagram", d));
        pic->SetScaleMode(vbPixels);
        pic->setGeometry(x, kDiaTop, kDiaWidth, kDiaHeight);
        picDiagram[size_t(d)] = pic;
        lblAxis[size_t(d)] =
            MakeLabel(p, CtlName("lblAxis", d), QString::fromUtf8(axes[d]), x, kDiaTop + kDiaHeight + 4, kDiaWidth, 36);
        lblAxis[size_t(d)]->setWordWrap(true);
        lblAxis[size_t(d)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const int infoTop = kDiaTop + kDiaHeight + 56;
    lblInfoConnect = MakeLabel(p, "lblInfoConnect", QString(), kColA, infoTop, 660, 48);
    lblInfoMemory = MakeLabel(p, "lblInfoMemory", QString(), kColA, infoTop, 660, 48);
    lblInfoSearchPuzzle = MakeLabel(p, "lblInfoSearchPuzzle", QString(), kColA, infoTop, 660, 48);
    lblInfoCrossword = MakeLabel(p, "lblInfoCrossword", QString(), kColA, infoTop, 660, 48);
    for (QLabel* l : {lblInfoConnect, lblInfoMemory, lblInfoSearchPuzzle, lblInfoCrossword}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->hide();
    }
    chkTutSelRepeat = new QCheckBox(QStringLiteral("Tutorium: Noch eine Lektion mit denselben Vokabeln trainieren"), p);
    chkTutSelRepeat->setObjectName("chkTutSelRepeat");
    chkTutSelRepeat->setGeometry(kColA, infoTop + 54, 660, 22);
    chkTutSelRepeat->hide();
    lblShpDiagram->lower();
}

void frmEvaluate::BuildEntriesPage() {
    QWidget* p = pageEntries;
    lblShareCapt1 =
        MakeLabel(p, "lblShareCapt1", QStringLiteral("Die Lektionswertung einer Vokabel setzt sich zusammen aus:"),
                  kColA, 6, 330, 32);
    lblShareCapt1->setWordWrap(true);
    hsbMisTime = MakeSlider(p, "hsbMisTime", kEvalTimeShareDesign, kColA, 40);
    lblMisShare = MakeLabel(p, "lblMisShare", QStringLiteral("90% Fehlerquotient"), kColA, 60, 150);
    lblTimeShare = MakeLabel(p, "lblTimeShare", QStringLiteral("10% Beantwortungszeit"), kColA + 150, 60, 150);
    lblTimeShare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblShareCapt2 = MakeLabel(p, "lblShareCapt2", QStringLiteral("In die Gesamtwertung der Vokabel fließen ein:"),
                              kColB, 6, 320, 32);
    lblShareCapt2->setWordWrap(true);
    hsbThisPrev = MakeSlider(p, "hsbThisPrev", kEvalPrevShareDesign, kColB, 40);
    lblThisShare = MakeLabel(p, "lblThisShare", QStringLiteral("40% diese Lektion"), kColB, 60, 150);
    lblPrevShare = MakeLabel(p, "lblPrevShare", QStringLiteral("60% frühere Lektionen"), kColB + 150, 60, 150);
    lblPrevShare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(hsbMisTime, &QScrollBar::valueChanged, this, [this] { hsbMisTime_Change(); });
    connect(hsbThisPrev, &QScrollBar::valueChanged, this, [this] { hsbThisPrev_Change(); });

    const int headTop = 92, tableTop = 112;
    lblVocID = MakeLabel(p, "lblVocID", QStringLiteral("Nr."), 8, headTop, 40, 18);
    lblVocID->setToolTip(QStringLiteral("Nummer der Vokabel [Klick = sortieren]"));
    lblBook = MakeLabel(p, "lblBook", QStringLiteral("LZ"), 8 + kEvalBookLeft, headTop, 20, 18);
    lblBook->setToolTip(QStringLiteral("Lesezeichen; Klick in die Spalte setzt oder löscht es [Klick = sortieren]"));
    for (int k = 1; k <= 2; ++k) {
        lblLang[size_t(k)] = MakeLabel(p, CtlName("lblLang", k), QString(), 0, headTop, 150, 18);
        lblLang[size_t(k)]->setToolTip(QStringLiteral("[Klick = sortieren]"));
    }
    const char* heads[6] = {"Fehler", "Zeit", "Lekt.", "Alt", "Neu", "Tutor"};
    const char* tips[6] = {"Fehlerquotient der Vokabel in dieser Lektion [Klick = sortieren]",
                           "Beantwortungszeit, die Sie bis zum Anzeigen der Lösung durchschnittlich benötigt haben (in "
                           "Sekunden) [Klick = sortieren]",
                           "Wertung der Vokabel in dieser Lektion [Klick = sortieren]",
                           "Bisherige Gesamtwertung der Vokabel [Klick = sortieren]",
                           "Neue Gesamtwertung der Vokabel [Klick = sortieren]",
                           "Tutoriumsfach vorher und nachher [Klick = sortieren]"};
    for (int c = 0; c < 6; ++c) {
        lblColumn[size_t(c)] = MakeLabel(p, CtlName("lblColumn", c), QString::fromUtf8(heads[c]), 0, headTop, 44, 18);
        lblColumn[size_t(c)]->setAlignment(Qt::AlignCenter);
        lblColumn[size_t(c)]->setToolTip(QString::fromUtf8(tips[c]));
    }
    for (QLabel* l : {lblVocID, lblBook, lblLang[1], lblLang[2], lblColumn[0], lblColumn[1], lblColumn[2], lblColumn[3],
                      lblColumn[4], lblColumn[5]}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    picEvalDir = new PictureBox(p);
    picEvalDir->setObjectName("picEvalDir");
    picEvalDir->SetScaleMode(vbPixels);
    picEvalDir->setGeometry(8, tableTop, 660, 300);
    picEvalDir->setMouseTracking(true);
    picEvalDir->installEventFilter(this);
    vsbEvalDir = new QScrollBar(Qt::Vertical, p);
    vsbEvalDir->setObjectName("vsbEvalDir");
    vsbEvalDir->setGeometry(8 + 660, tableTop, 17, 300);
    vsbEvalDir->setRange(1, 1);
    vsbEvalDir->hide();
    connect(vsbEvalDir, &QScrollBar::valueChanged, this, [this] { vsbEvalDir_Change(); });
}

void frmEvaluate::Form_Load() {
    LocForm(this);
    picDiagram[0]->setToolTip(LocText(QStringLiteral(
        "Diese Grafik fasst zusammen, wie viele Fehler Sie beim Trainieren der Vokabeln gemacht haben.")));
    picDiagram[1]->setToolTip(LocText(QStringLiteral(
        "Diese Grafik fasst zusammen, wie lange Sie die Vokabeln während der Lektion bearbeitet haben.")));
    lblAxis[0]->setToolTip(
        LocText(QStringLiteral("Diese Grafik fasst zusammen, wie viele Fehler Sie beim Training gemacht haben.")) +
        " " +
        LocText(QStringLiteral("Ein Balken bei 20%, der '12 Vokabeln hoch' ist, zeigt z.B. an, dass Sie 12 der "
                               "trainierten Vokabeln zu 20% falsch beantwortet haben.")));
    lblInfoConnect->setText(LocText(QStringLiteral(
        "Ein Fehler wird jedes Mal gezählt, wenn Sie eine Vokabel entweder falsch oder gar nicht verbunden haben "
        "oder wenn Sie auf 'Vorsagen' geklickt haben.")));
    lblInfoMemory->setText(LocText(QStringLiteral(
        "Je häufiger Sie eine Karte mit einer falschen Karte umgedreht haben, obwohl die richtige Karte bereits "
        "bekannt war, desto mehr Fehler erhalten Sie für dieses Kartenpaar.")));
    lblInfoSearchPuzzle->setText(LocText(QStringLiteral(
        "Jeder fehlende, überzählige oder falsche Buchstabe in den von Ihnen markierten Wörtern zählt als ein "
        "Fehler. Bei vorgesagten Wörtern ist die Fehlerzahl gleich der Buchstabenzahl.")));
    lblInfoCrossword->setText(LocText(QStringLiteral(
        "Nur vollständig eingetragene Wörter werden gewertet. Jeder falsche oder vorgesagte Buchstabe zählt als "
        "ein Fehler.")));
    ApplyColors(this);
    tabClickIgnored_ = true;
    tabEval->setCurrentIndex(0);
    tabClickIgnored_ = false;
    PlaceTabBackLabel();
    EvalReady = false;
    for (int d = 0; d < 2; ++d) {
        picDiagram[size_t(d)]->SetBackColor(SchemeColors()[clrEvalBack]);
        picDiagram[size_t(d)]->SetForeColor(SchemeColors()[clrEvalAxes]);
        FitDiaToPic(Dia, d, picDiagram[size_t(d)]);
    }
    Hist[0].BinWeight = 1;
    Hist[1].BinWeight = 100;
    picEvalDir->SetBackColor(SchemeColors()[clrChapBack]);
    SetEvalDirFont();
    loading_ = false;
}

// Centred at the top of the main window's client area with its full height. A
// child window that is being shown for the first time may not have its width yet.
void frmEvaluate::PlaceInMain() {
    if (!MainWindow()) return;
    QWidget* placed = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (placed->width() < kFormWidth / 2) placed->resize(kFormWidth, std::max(placed->height(), kFormHeight));
    PlaceCenterFull(this);
}

void frmEvaluate::PlaceTabBackLabel() {
    const int i = std::clamp(tabEval->currentIndex(), 0, 1);
    lblShpEval[size_t(1 - i)]->hide();
    PlaceTabBack(lblShpEval[size_t(i)], tabEval);
}

void frmEvaluate::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowingWindow showing;
    Form_Activate();
}

void frmEvaluate::Form_Activate() {
    // Only a new lesson end builds the table anew; a later activation keeps the
    // table and the preview on show, so the sliders still act on them.
    if (!EvalDone) {
        Table.Count = 0;
        EvalReady = false;
    }
    tabClickIgnored_ = true;
    tabEval->setCurrentIndex(0);
    tabClickIgnored_ = false;
    PlaceInMain();
    PlaceTabBackLabel();
    if (EvalDone) return;
    EvalDone = true;
    booked_ = false;
    SetMouseBusy();
    try {
        ComputeEvaluation();
    } catch (const RunTimeError& e) {
        SetMouseNormal();
        ReportError(1, e.number(), QStringLiteral("frmEvaluate.Form_Activate"),
                    LocText(QStringLiteral("Fehler beim Auswerten der Lektion")));
        return;
    }
    SetMouseNormal();
}

void frmEvaluate::ComputeEvaluation() {
    const int type = lesson_.Opts().Int(Opt_TrainingType);
    lblLearned->clear();
    lblPoints->clear();
    for (PictureBox* pic : picDiagram) pic->Cls();
    LoadEvalShares();
    if (MainWindow()) UpdateStatusLine();
    SetCaptions(type);
    repaint();
    DoEvents();

    const int32_t learned = CollectEvalResults(lesson_);
    Stats = CalcLessonStats(lesson_, type);
    lblLearned->setText(WithBlank(learned));
    lblPoints->setText(WithBlank(lesson_.Opts().Long(Opt_UnitPoints)));
    lblMisAvg->setText(DblToText(std::floor(double(Stats.ShownErr) * 10) / 10));
    lblTimeAvg->setText(DblToText(std::floor(double(Stats.ShownTime)) / 100));

    DrawHistograms();

    FillEvalDir();
    CalcNewValues();
    CalcRowOffsets();
    SetTableScroll();
    Table.Scrolling = true;
    vsbEvalDir->setValue(vsbEvalDir->minimum());
    Table.Scrolling = false;
    DrawEvalDir();
    EvalReady = true;
}

void frmEvaluate::SetCaptions(int type) {
    QString caption = QStringLiteral("Auswertung des Vokabel-Trainings");
    QString title = caption;
    QString learnedCapt = QStringLiteral("Anzahl der gelernten Vokabeln:");
    switch (type) {
        case 1:
        case 2: caption = QStringLiteral("Auswertung Vokabeln ansehen"); break;
        case 4: caption = QStringLiteral("Auswertung Vokabeln zuordnen"); break;
        case 7:
            caption = title = QStringLiteral("Auswertung des Memo-Spiels");
            learnedCapt = QStringLiteral("Anzahl der gefundenen Vokabeln:");
            break;
        case 8:
            caption = title = QStringLiteral("Auswertung des Suchrätsels");
            learnedCapt = QStringLiteral("Anzahl der gefundenen Vokabeln:");
            break;
        case 9:
            caption = title = QStringLiteral("Auswertung des Kreuzworträtsels");
            learnedCapt = QStringLiteral("Anzahl der eingetragenen Vokabeln:");
            break;
        default: break;
    }
    setWindowTitle(LocText(caption));
    lblTitle->setText(LocText(title));
    lblLearnedCapt->setText(LocText(learnedCapt));

    // The averages: a view lesson has no error average; its time average takes
    // the error average's place, else the time average stands under the points.
    const bool view = type == 1;
    for (QWidget* w :
         {static_cast<QWidget*>(lblMisAvgCapt), static_cast<QWidget*>(lblMisAvg), static_cast<QWidget*>(lblMisAvgPerc)})
        w->setVisible(!view);
    MoveLeft(lblTimeAvgCapt, view ? lblMisAvgCapt->x() : lblPointsCapt->x());
    MoveLeft(lblTimeAvg, view ? lblMisAvg->x() + lblMisAvg->width() - lblTimeAvg->width() : lblPoints->x());

    const bool viewing = type == 1 || type == 2;
    lblTimeAvgCapt->setText(LocText(viewing ? QStringLiteral("Durchschnittliche Ansichtszeit in Sekunden:")
                                            : QStringLiteral("Durchschnittliche Beantwortungszeit in Sekunden:")));
    lblDiagram[1]->setText(LocText(viewing ? QStringLiteral("Ansichtszeit") : QStringLiteral("Beantwortungszeit")));
    lblColumn[1]->setToolTip(LocText(
        viewing ? QStringLiteral("Trainingszeit, die in der Lektion auf diese Vokabel verwendet wurde (in Sekunden) "
                                 "[Klick = sortieren]")
                : QStringLiteral("Beantwortungszeit, die Sie bis zum Anzeigen der Lösung durchschnittlich benötigt "
                                 "haben (in Sekunden) [Klick = sortieren]")));
    for (QWidget* w : {static_cast<QWidget*>(lblDiagram[1]), static_cast<QWidget*>(picDiagram[1]),
                       static_cast<QWidget*>(lblAxis[1])})
        MoveLeft(w, lblTimeAvgCapt->x());

    lblInfoConnect->setVisible(type == 4);
    lblInfoMemory->setVisible(type == 7);
    lblInfoSearchPuzzle->setVisible(type == 8);
    lblInfoCrossword->setVisible(type == 9);

    Stats.DiaShown = EvalDiaShownOf(type);
    for (int d = 0; d < 2; ++d) {
        const bool shown = Stats.DiaShown[size_t(d)];
        lblDiagram[size_t(d)]->setVisible(shown);
        picDiagram[size_t(d)]->setVisible(shown);
        lblAxis[size_t(d)]->setVisible(shown);
    }
    lblShpDiagram->setVisible(Stats.DiaShown[0] || Stats.DiaShown[1]);

    // The Tutorium check box and column belong to Tutorium lessons.
    const bool tut = lesson_.Opts().Bool(Opt_UnitIsTut);
    chkTutSelRepeat->setVisible(tut);
    chkTutSelRepeat->setChecked(false);
    Table.ColumnShown = {Stats.DiaShown[0], Stats.DiaShown[1], true, true, true, tut};
}

void frmEvaluate::DrawHistograms() {
    SetDiaAxes(Dia);
    for (int d = 0; d < 2; ++d) FitDiaToPic(Dia, d, picDiagram[size_t(d)]);
    const DiaAxisRec errAxis = EvalErrorAxis(picDiagram[0]->Image().width());
    DiaAxisRec timeAxis = Dia.X[1][size_t(EvalTimePresetRow(lesson_, Dia))];
    timeAxis.scale = timeAxis.length > 0 ? (timeAxis.max - timeAxis.min) / float(timeAxis.length) : 0;
    Dia.X[0][0] = errAxis;
    Dia.X[1][0] = timeAxis;
    LimitEvalToAxes(lesson_, Stats, errAxis.max, timeAxis.max);
    Hist[1].XPreset = EvalTimePresetRow(lesson_, Dia);
    for (int d = 0; d < 2; ++d) {
        picDiagram[size_t(d)]->Cls();
        BuildEvalHistogram(Hist[size_t(d)], lesson_, Dia, d, picDiagram[size_t(d)], Stats, d == 0 ? errAxis : timeAxis);
    }
}

void frmEvaluate::LoadEvalShares() {
    const int type = lesson_.Opts().Int(Opt_TrainingType);
    hsbMisTime->setValue(EvalTimeShareOf(session_.Opts, type));
    hsbThisPrev->setValue(EvalPrevShareOf(session_.Opts, type));
}

void frmEvaluate::SaveEvalShares() {
    StoreEvalShares(session_.Opts, lesson_.Opts().Int(Opt_TrainingType), hsbMisTime->value(), hsbThisPrev->value());
}

void frmEvaluate::hsbMisTime_Change() {
    const int v = hsbMisTime->value();
    lblMisShare->setText(ShareText(100 - v, lblMisShare->text()));
    lblTimeShare->setText(ShareText(v, lblTimeShare->text()));
    CalcNewValues();
    DrawEvalDir();
}

void frmEvaluate::hsbThisPrev_Change() {
    const int p = hsbThisPrev->value();
    lblThisShare->setText(ShareText(100 - p, lblThisShare->text()));
    lblPrevShare->setText(ShareText(p, lblPrevShare->text()));
    CalcNewValues();
    DrawEvalDir();
}

void frmEvaluate::CalcNewValues() {
    if (Table.Count < 1) return;
    CalcLessonValues(lesson_, hsbMisTime->value(), Stats);
    // The Tutorium's preview of where each entry would move (100: it does not).
    for (int32_t i = 1; i <= lesson_.ResultCount; ++i) lesson_.Results[size_t(i)].TutBoxNew = 100;
    if (lesson_.Opts().Bool(Opt_UnitIsTut) && gTutPreviewHook) gTutPreviewHook();
    const float s = float(hsbThisPrev->value()) / 100.0f;
    for (int32_t i = 1; i <= Table.Count && i <= lesson_.ResultCount; ++i) {
        EvalDirRow& row = Table.Row(i);
        const ResultRec& r = lesson_.Results[size_t(i)];
        row.LessonValue = r.LessonValue;
        row.NewValue = row.Finished ? EvalNewValue(row.OldValue, r.LessonValue, s) : row.OldValue;
        if (row.Finished && Table.ColumnShown[5]) row.TutAfter = r.TutBoxNew == 100 ? row.TutBefore : r.TutBoxNew;
    }
}

void frmEvaluate::tabEval_Click() {
    if (loading_ || tabClickIgnored_) return;
    PlaceTabBackLabel();
}

void frmEvaluate::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmEvaluate::Form_Resize() {
    if (isMinimized() || !tabEval) return;
    tabEval->setGeometry(tabEval->x(), tabEval->y(), width() - 2 * tabEval->x(), height() - tabEval->y());
    const int top = picEvalDir->mapTo(this, QPoint(0, 0)).y();
    const int h = std::max(8, height() - top - 12);
    picEvalDir->setGeometry(picEvalDir->x(), picEvalDir->y(), std::max(100, tabEval->width() - 44), h);
    vsbEvalDir->setGeometry(picEvalDir->x() + picEvalDir->width(), picEvalDir->y(), vsbEvalDir->width(), h);
    PlaceTabBackLabel();
    update();
    if (isVisible() && EvalReady) {
        SetTableScroll();
        DrawEvalDir();
    }
}

void frmEvaluate::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    else if (!event->text().isEmpty()) key = event->text().at(0).unicode();
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (MainWindow()) MainGenKey(key, false);
    else if (key == 13) cmdOK_Click();
}

// A close other than the program's own unload books as OK does; the window stays.
// A hidden window has nothing to book.
void frmEvaluate::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!isVisible()) return;
    cmdOK_Click();
}

void frmEvaluate::cmdOK_Click() {
    SetMouseBusy();
    // One booking per lesson end, however often OK or the close box is used.
    if (!booked_) {
        booked_ = true;
        try {
            BookEvaluation(lesson_, selection_, session_, file_, hsbMisTime->value(), hsbThisPrev->value(), Stats);
            if (lesson_.Opts().Bool(Opt_UnitIsTut) && gTutBookHook) gTutBookHook(chkTutSelRepeat->isChecked());
        } catch (const RunTimeError& e) {
            SetMouseNormal();
            ReportError(1, e.number(), QStringLiteral("frmEvaluate.cmdOK_Click"),
                        LocText(QStringLiteral("Fehler beim Aktualisieren der Lernergebnisse")));
            SetMouseBusy();
        }
    }
    SaveEvalShares();
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    QApplication::processEvents();
    RequestTutCompose();
    MainShowMenu(3, 3);
    SetMouseNormal();
}
