#include "selection/ChapterDirectory.h"
#include "core/window/DefaultWindows.h"
#include "tutorium/frmTutUnit.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WrappedCombo.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "lesson/SysChart.h"
#include "training/services/Lesson.h"
#include "tutorium/TutBooking.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutCompose.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutSchedule.h"
#include "tutorium/TutStore.h"
#include "tutorium/TutorPic.h"
#include "selection/ChapDir.h"
#include "selection/ChapterCombos.h"
#include "selection/UprightButton.h"
#include "selection/frmFilter.h"
#include "tutorium/frmTutRemark.h"
#include "vocdb/FieldNames.h"
#include "vocdb/LoadFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
QColor SchemeColor(int slot, bool buttonMode = false) {
    return PictureBox::ToQColor(MapSysColor(SchemeColors()[size_t(slot)], buttonMode));
}
const QString kCrLf = QStringLiteral("\r\n");

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

void SetBack(QLabel* l, const QColor& c) {
    l->setAutoFillBackground(c.isValid());
    l->setStyleSheet(c.isValid() ? QStringLiteral("background-color: %1").arg(c.name()) : QString());
}

// The progress page: the lesson's description at the top, the box chart beside the
// column of commands below it, and the way of composing the lessons along the
// bottom, across the page. The chart takes the height the page has to spare.
void LayOutProgressPage(QWidget* page, QPlainTextEdit* description, PictureBox* chart,
                        std::initializer_list<QPushButton*> commands, QComboBox* mode) {
    constexpr int kMargin = 6, kBottomMargin = 12, kCommandGap = 2, kDescriptionHeight = 150;
    description->setFixedHeight(kDescriptionHeight);
    auto* column = new QVBoxLayout;
    column->setSpacing(kCommandGap);
    column->addStretch(1);
    for (QPushButton* command : commands) column->addWidget(command);
    auto* chartRow = new QHBoxLayout;
    chartRow->setSpacing(kMargin);
    chartRow->addWidget(chart, 1);
    chartRow->addLayout(column);
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(kMargin, kMargin, kMargin, kBottomMargin);
    rows->setSpacing(kMargin);
    rows->addWidget(description);
    rows->addLayout(chartRow, 1);
    rows->addSpacing(kMargin);
    rows->addWidget(mode);
}

// The plan days that carry a mark on the bar, last day first: a target above 0
// and not above the target of the day marked before it.
template <class Visit>
void ForEachBarDay(const TutRec& t, Visit visit) {
    int32_t last = kTutProgressFull + 1;
    for (int32_t i = t.PlanDays; i >= 1; --i) {
        if (size_t(i) >= t.DayTargets.size()) continue;
        const int32_t v = t.DayTargets[size_t(i)];
        if (v <= 0 || v > last) continue;
        last = v;
        visit(i, v);
    }
}
}  // namespace

void TutStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    BarLeft = 1;
    BarWidth = float(width() - 3);
    const TutRec& t = Course.Rec;
    const int h = height();
    const float right = float(t.Progress) / kTutProgressFull * BarWidth + BarLeft;
    p.fillRect(QRectF(BarLeft, 1, right - BarLeft, h - 3), QColor(0, 0, 255).lighter(160));
    const int32_t today = int32_t(TodayDayNumber()) - t.StartDay + 1;
    ForEachBarDay(t, [&](int32_t i, int32_t v) {
        const bool isToday = i == today;
        const float f = isToday ? 0.25f : 0.44f;
        const float x = float(v) / kTutProgressFull * BarWidth + BarLeft;
        p.setPen(isToday ? QColor(255, 0, 0) : QColor(Qt::black));
        p.drawLine(QPointF(x, h * f - 1), QPointF(x, h * f - 1 + (1 - 2 * f) * h));
    });
}

void TutStatusBar::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMoved(int(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

frmTutUnit& frmTutUnit::Default() {
    return DefaultWindow<frmTutUnit>();
}

bool frmTutUnit::Exists() { return WindowExists<frmTutUnit>(); }

frmTutUnit::~frmTutUnit() {
    ForgetWindow(this);
}

frmTutUnit::frmTutUnit(TutCourse& course, Lesson& lesson, Selection& selection, SysChartState& chart, Session& session,
                       OpenVocFile& file, ChapterDirectory& chapters, QWidget* parent)
    : QWidget(parent), Chart(chart), Course(course), Unit(lesson), Sel(selection), Sess(session), VocFile(file),
      Chapters(chapters) {
    setObjectName("frmTutUnit");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(sizeHint());
    lblShpBackground = MakeLabel(this, "lblShpBackground", QString(), {128, 4, 388, 64});
    lblShpBackground->setFrameShape(QFrame::StyledPanel);
    lblNextUnit = MakeLabel(this, "lblNextUnit", LocText(QStringLiteral("Tutoriums-Lektion")), {136, 6, 372, 60});
    QFont title = lblNextUnit->font();
    title.setPointSize(18);
    title.setBold(true);
    lblNextUnit->setFont(title);
    lblNextUnit->setWordWrap(true);
    imgTutPic = MakeLabel(this, "imgTutPic", QString(), {8, 8, 112, 200});
    imgTutPic->setProperty("Tag", QStringLiteral("120,120,1680,3000"));
    imgTutPic->installEventFilter(this);
    imgTutPic->setCursor(Qt::PointingHandCursor);
    cmdCheat = MakeButton(this, "cmdCheat", LocText(QStringLiteral("Abfrage überspringen")), {356, 40, 150, 24});
    cmdCheat->hide();
    tabTutUnit = new QTabWidget(this);
    tabTutUnit->setObjectName("tabTutUnit");
    tabTutUnit->setGeometry(128, 72, 388, 480);
    tabTutUnit->installEventFilter(this);
    // The same tall buttons as on the selection window; this window's own one stays plain.
    const QSize upright(33, 112);
    cmdTutor = MakeUprightButton(this, "cmdTutor", UprightPicture::Tutor, LocText(QStringLiteral("Tutorium")),
                                 LocText(QStringLiteral("Mit dem Tutorium lernen")), upright);
    cmdChapDir = MakeUprightButton(this, "cmdChapDir", UprightPicture::Chapters, LocText(QStringLiteral("Kapitel")),
                                   LocText(QStringLiteral("Vokabeln aus dem Inhaltsverzeichnis auswählen")), upright);
    cmdCrit = MakeUprightButton(this, "cmdCrit", UprightPicture::Criteria, LocText(QStringLiteral("Filter")),
                                LocText(QStringLiteral("Vokabeln nach Kriterien auswählen")), upright);
    // They stand left of the tab strip, overlapping its edge by one pixel.
    cmdTutor->move(96, 440);
    cmdChapDir->move(96, 329);
    cmdCrit->move(96, 218);

    auto* tab0 = new QWidget;
    lblShpTutUnit[0] = MakeLabel(tab0, "lblShpTutUnit0", QString(), {0, 0, 10, 10});
    picChapDir = new PictureBox(tab0);
    picChapDir->setObjectName("picChapDir");
    picChapDir->SetScaleMode(vbPixels);
    picChapDir->setGeometry(6, 6, 354, 200);
    picChapDir->setMouseTracking(true);
    picChapDir->installEventFilter(this);
    vsbChapDir = new QScrollBar(Qt::Vertical, tab0);
    vsbChapDir->setObjectName("vsbChapDir");
    vsbChapDir->setRange(1, 1);
    vsbChapDir->setValue(1);
    vsbChapDir->setGeometry(360, 6, 16, 200);
    vsbChapDir->hide();
    connect(vsbChapDir, &QScrollBar::valueChanged, this, &frmTutUnit::vsbChapDir_Change);
    lblProgress = MakeLabel(tab0, "lblProgress", LocText(QStringLiteral("Bisher bearbeitet:")), {6, 212, 120, 20});
    lblDone = MakeLabel(tab0, "lblDone", QString(), {130, 212, 80, 20});
    lblDone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCalendar = MakeLabel(tab0, "lblCalendar", LocText(QStringLiteral("Laut Zeitplan")), {6, 236, 370, 54});
    lblCalendar->setWordWrap(true);
    lblCalendar->setMouseTracking(true);
    lblCalendar->installEventFilter(this);
    f3dCalendarUsed = new QFrame(tab0);
    f3dCalendarUsed->setObjectName("f3dCalendarUsed");
    f3dCalendarUsed->setFrameShape(QFrame::StyledPanel);
    f3dCalendarUsed->setGeometry(6, 292, 370, 80);
    f3dCalendarUsed->setMouseTracking(true);
    f3dCalendarUsed->installEventFilter(this);
    lblDoTodayCapt =
        MakeLabel(f3dCalendarUsed, "lblDoTodayCapt", LocText(QStringLiteral("Soll für heute:")), {6, 4, 220, 20});
    lblDoToday = MakeLabel(f3dCalendarUsed, "lblDoToday", QString(), {264, 4, 96, 20});
    lblDoNextCapt = MakeLabel(f3dCalendarUsed, "lblDoNextCapt", LocText(QStringLiteral("Soll für nächstes Mal:")),
                              {6, 28, 220, 20});
    lblDoNext = MakeLabel(f3dCalendarUsed, "lblDoNext", QString(), {264, 28, 96, 20});
    lblDayMove =
        MakeLabel(f3dCalendarUsed, "lblDayMove", LocText(QStringLiteral("Ende des Tutoriums:")), {6, 52, 220, 20});
    lblDoMove = MakeLabel(f3dCalendarUsed, "lblDoMove", QString(), {264, 52, 96, 20});
    for (QLabel* l : {lblDoToday, lblDoNext, lblDoMove}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picStatus = new TutStatusBar(Course, tab0);
    picStatus->setObjectName("picStatus");
    picStatus->setGeometry(6, 376, 370, 22);
    picStatus->setMouseTracking(true);
    connect(picStatus, &TutStatusBar::MouseMoved, this, &frmTutUnit::BarMouseMove);
    tabTutUnit->addTab(tab0, LocText(QStringLiteral("&Aktuelle Lektion")));

    auto* tab1 = new QWidget;
    lblShpTutUnit[1] = MakeLabel(tab1, "lblShpTutUnit1", QString(), {0, 0, 10, 10});
    txtBoxCapt = new QPlainTextEdit(tab1);
    txtBoxCapt->setObjectName("txtBoxCapt");
    txtBoxCapt->setReadOnly(true);
    picBox = new PictureBox(tab1);
    picBox->setObjectName("picBox");
    picBox->SetScaleMode(vbPixels);
    picBox->setMouseTracking(true);
    picBox->installEventFilter(this);
    cmdSkip = new QPushButton(LocText(QStringLiteral("Lektion &überspringen")), tab1);
    cmdSkip->setObjectName("cmdSkip");
    cmdChangeCalendar = new QPushButton(LocText(QStringLiteral("Zeit&plan ändern")), tab1);
    cmdChangeCalendar->setObjectName("cmdChangeCalendar");
    cmdChangeTut = new QPushButton(LocText(QStringLiteral("Tutor &wechseln")), tab1);
    cmdChangeTut->setObjectName("cmdChangeTut");
    cmdGiveUp = new QPushButton(LocText(QStringLiteral("Tut&orium aufgeben")), tab1);
    cmdGiveUp->setObjectName("cmdGiveUp");
    // The way of composing the lessons: a long choice, wrapped where the page is narrow.
    cboTutUnitCont = new WrappedCombo(tab1);
    cboTutUnitCont->setObjectName("cboTutUnitCont");
    cboTutUnitCont->addItems(
        {LocText(QStringLiteral("Die anstehenden Vokabeln aller Felder gemeinsam abfragen (ohne Unterlektionen)")),
         LocText(QStringLiteral("Unterlektion a) für Vokabeln vom Vorrat;  b) für alle anderen Vokabeln")),
         LocText(QStringLiteral("Unterlektion a) für Vokabeln von Vorrat und Fläche 1;  b) für alle anderen Flächen")),
         LocText(QStringLiteral("Eigene Unterlektion für jede einzelne Fläche"))});
    cboTutUnitCont->setCurrentIndex(0);
    LayOutProgressPage(tab1, txtBoxCapt, picBox, {cmdSkip, cmdChangeCalendar, cmdChangeTut, cmdGiveUp}, cboTutUnitCont);
    tabTutUnit->addTab(tab1, LocText(QStringLiteral("&Lernfortschritt")));
    for (QLabel* l : lblShpTutUnit) l->lower();
    connect(tabTutUnit, &QTabWidget::currentChanged, this,
            [this](int tab) { FitTabShape(lblShpTutUnit[size_t(std::clamp(tab, 0, 1))], tabTutUnit); });

    connect(cmdSkip, &QPushButton::clicked, this, &frmTutUnit::cmdSkip_Click);
    connect(cmdGiveUp, &QPushButton::clicked, this, &frmTutUnit::cmdGiveUp_Click);
    connect(cmdChangeTut, &QPushButton::clicked, this, &frmTutUnit::cmdChangeTut_Click);
    connect(cmdChangeCalendar, &QPushButton::clicked, this, &frmTutUnit::cmdChangeCalendar_Click);
    connect(cmdChapDir, &QPushButton::clicked, this, &frmTutUnit::cmdChapDir_Click);
    connect(cmdCrit, &QPushButton::clicked, this, &frmTutUnit::cmdCrit_Click);
    connect(cmdCheat, &QPushButton::clicked, this, &frmTutUnit::cmdCheat_Click);
    LocForm(this);
    if (MainWindow()) PlaceRightFull(this);
    ApplyColors(this);
    const QString chapButtons = QStringLiteral("background-color: %1").arg(SchemeColor(clrChapButtons, true).name());
    cmdChapDir->setStyleSheet(chapButtons);
    cmdCrit->setStyleSheet(chapButtons);
    picChapDir->SetBackColor(SchemeColors()[clrChapBack]);
    FitTabShape(lblShpTutUnit[0], tabTutUnit);
    GrowTutPosTable(Course, 10);
}

void frmTutUnit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    resizeEvent(nullptr);
    Form_Activate();
}

void frmTutUnit::resizeEvent(QResizeEvent* event) {
    if (event) QWidget::resizeEvent(event);
    if (isMinimized()) return;
    ++busyDepth_;
    // The tab strip fills the height; its contents keep to its bottom.
    tabTutUnit->resize(tabTutUnit->width(), std::max(8, height() - tabTutUnit->y() + 1));
    QWidget* page = tabTutUnit->currentWidget();
    // A tab strip not yet on screen has not laid out its pages: their height is
    // estimated from the tab row then.
    const int inner = page && tabTutUnit->isVisible()
                          ? page->height()
                          : tabTutUnit->height() - tabTutUnit->tabBar()->sizeHint().height() - 4;
    FitTabShape(lblShpTutUnit[size_t(std::clamp(tabTutUnit->currentIndex(), 0, 1))], tabTutUnit);
    const int bottom = tabTutUnit->y() + tabTutUnit->height();
    cmdTutor->move(cmdTutor->x(), bottom - cmdTutor->height() + 1);
    cmdChapDir->move(cmdChapDir->x(), cmdTutor->y() - cmdChapDir->height() + 1);
    cmdCrit->move(cmdCrit->x(), cmdChapDir->y() - cmdCrit->height() + 1);
    // The picture takes the room left of the title and above the buttons (in twips).
    imgTutPic->setProperty("Tag", QStringLiteral("120,120,%1,%2")
                                      .arg(std::max(1, lblShpBackground->x() - 16) * 15)
                                      .arg(std::max(1, cmdCrit->y() - 15) * 15));
    LoadTutorPic();
    picStatus->move(picStatus->x(), inner - 12 - picStatus->height());
    f3dCalendarUsed->move(f3dCalendarUsed->x(), picStatus->y() - 1 - f3dCalendarUsed->height());
    lblCalendar->move(lblCalendar->x(), f3dCalendarUsed->y() - 2 - lblCalendar->height());
    lblProgress->move(lblProgress->x(), lblCalendar->y() - 24);
    lblDone->move(lblDone->x(), lblProgress->y());
    const int dirHeight = std::max(16, lblProgress->y() - 13 - picChapDir->y());
    picChapDir->resize(picChapDir->width(), dirHeight);
    vsbChapDir->resize(vsbChapDir->width(), dirHeight);
    lblNextUnit->raise();
    --busyDepth_;
    if (ScheduleShown) DrawTutBoxes();
    if (UnitShown && Chapters.TutMode) {
        ++busyDepth_;
        frmFilter& filter = frmFilter::Default();
        filter.SetTutDirTarget(picChapDir, vsbChapDir);
        filter.RefreshVsb(true, -1);
        filter.ChapDirShow(true);
        --busyDepth_;
    }
}

void frmTutUnit::FitTabShape(QLabel* label, QTabWidget* tab) {
    // The background fills the page below the tab row.
    if (!label || !tab) return;
    QWidget* page = label->parentWidget();
    const QSize size =
        page && tab->isVisible() ? page->size() : tab->size() - QSize(4, tab->tabBar()->sizeHint().height() + 4);
    label->setGeometry(0, 0, size.width(), size.height());
    label->lower();
}

void frmTutUnit::Form_Activate() {
    Activated = true;
    ScheduleShown = false;
    UnitShown = false;
    SkipCount = 0;
    if (MainWindow()) PlaceRightFull(this);
    MouseBusyScope busy;
    cmdCheat->setVisible(Sess.TesterLevel >= 100);
    Unit.SkipRequest = false;
    setWindowTitle(FormatMsg(LocText(QStringLiteral("Tutorium ~1")), {VocFile.File.Name}));
    tabTutUnit->setCurrentIndex(0);
    SetFocusSafe(picChapDir);
    if (Course.ComposePending) {
        lblNextUnit->setText(LocText(QStringLiteral("Tutoriums-Lektion")));
        lblDone->clear();
    }
    repaint();
    cmdCrit->setVisible(Sess.Opts.Int(Opt_UserLevel) == 3);
    if (!LoadTutorium(Course, Unit, VocFile, Chart)) {
        // Leaving hides this window: not while it is still being shown, which would
        // show it (and the messages) a second time and leave the work area empty.
        QTimer::singleShot(0, this, [this] { LeaveDamagedCourse(); });
        return;
    }
    LoadTutorPic();
    if (VocFile.Opts().Long(Opt_TutRemarkSignIn) < Sess.StartCount) ShowDailyRemark();
    SaveTutorium(Course, Unit, VocFile);
    ShowSchedule();
    if (Course.ComposePending) {
        ComposeUnit();
        Course.ComposePending = false;
    }
}

void frmTutUnit::LeaveDamagedCourse() {
    MsgBox(
        LocText(QStringLiteral("Das Tutorium dieser Vokabeldatei ist beschädigt und kann nicht fortgesetzt werden.")) +
            kCrLf + kCrLf +
            LocText(QStringLiteral("Die Datei bleibt unverändert. Sie können die Vokabeln selbst auswählen.")),
        vbExclamation, LocText(QStringLiteral("Tutorium")));
    Course.ComposePending = false;
    HideUnit();
    // The selection window takes this one's place; the file's choice of the Tutorium
    // view stays as it is, only this step passes it by.
    const int16_t view = VocFile.Opts().Int(Opt_FiVal);
    VocFile.Opts().SetInt(Opt_FiVal, int16_t(view & ~2));
    MainSetMenuStep(false, 3);
    VocFile.Opts().SetInt(Opt_FiVal, view);
}

void frmTutUnit::LoadTutorPic() { ShowTutorPicRef(VocFile.Opts().Str(Opt_TutPic), Sess.User, imgTutPic); }

void frmTutUnit::ShowDailyRemark() {
    const TutStatusTable& statuses = Course.Statuses;
    const int32_t row = FindTutStatus(statuses, VocFile.File.LangFolder, VocFile.File.Name);
    if (row > 0 && size_t(row) < statuses.Rows.size()) {
        if (QWidget* remark = FormByName(QStringLiteral("frmTutRemark"))) {
            if (auto* window = qobject_cast<frmTutRemark*>(remark))
                window->RemarkText = statuses.Rows[size_t(row)].Message;
            MainShowWithCmdGen(remark, "frmTutRemark");
        }
    }
    VocFile.Opts().SetLong(Opt_TutRemarkSignIn, Sess.StartCount);
}

void frmTutUnit::ShowSchedule() {
    const TutRec& t = Course.Rec;
    lblDone->setText(TutPercentText(t.Progress));
    const bool hasPlan = t.PlanDays >= 1;
    if (!hasPlan) {
        SetBack(lblDone, QColor());
        lblCalendar->clear();
    } else {
        const int32_t today = int32_t(TodayDayNumber());
        const TutScheduleView v = CalcTutSchedule(t, Unit, today);
        lblDoToday->setText(TutPercentText(v.TodayTarget));
        const QColor met = SchemeColor(clrTutMet);
        const QColor c = t.Progress < v.TodayTarget ? SchemeColor(clrTutNotMet) : met;
        SetBack(lblDone, c);
        SetBack(lblDoToday, c);
        SetBack(lblDoNext, v.NextTarget < t.Progress ? met : QColor());
        lblDoNext->setText(TutPercentText(v.NextTarget));
        lblDoNextCapt->setText(TutDoNextCaption(today, t.StartDay + v.NextPlanDay - 1));
        lblCalendar->setText(v.Message);
        ShowEndDate();
        picStatus->update();
    }
    f3dCalendarUsed->setVisible(hasPlan);
    picStatus->setVisible(hasPlan);
    DrawTutBoxes();
    ScheduleShown = true;
}

void frmTutUnit::DrawTutBoxes() {
    // The chart of the tutor system with the course's cards in each box.
    const Lesson& lesson = Unit;
    const SysRec& tutorSys = lesson.UnitSys[1];
    DrawSysChart(Chart, tutorSys, 1, picBox, false);
    const int32_t n = std::clamp<int32_t>(tutorSys.BoxCount, 0, kSysChartBoxes - 2);
    for (int32_t b = 0; b <= n + 1; ++b)
        UpdateSysBoxCards(Chart, Sess.Opts, tutorSys, 1, picBox, b, lesson.BoxCount[1][size_t(b)], false);
    picBox->SetToolTipText(LocBuiltinName(tutorSys.Name, kBuiltinLearnSys));
}

void frmTutUnit::ShowEndDate() {
    lblDayMove->setText(LocText(QStringLiteral("Ende des Tutoriums:")));
    lblDoMove->setText(DateToText(Course.Rec.EndDay));
}

void frmTutUnit::BarMouseMove(int x) {
    if (picStatus->BarWidth <= 0) return;
    const int32_t v = int32_t(std::lround((x - picStatus->BarLeft) / picStatus->BarWidth * kTutProgressFull));
    int32_t best = Course.Rec.PlanDays, bestDist = -1;
    ForEachBarDay(Course.Rec, [&](int32_t i, int32_t target) {
        const int32_t d = std::abs(target - v);
        // The walk runs from the last day back: an equal distance takes the earlier day.
        if (bestDist < 0 || d <= bestDist) best = i, bestDist = d;
    });
    if (best < 1 || size_t(best) >= Course.Rec.DayTargets.size()) {
        ShowEndDate();
        return;
    }
    lblDayMove->setText(
        FormatMsg(LocText(QStringLiteral("Soll für den ~1:")), {DateToText(Course.Rec.StartDay + best - 1)}));
    lblDoMove->setText(TutPercentText(Course.Rec.DayTargets[size_t(best)]));
}

void frmTutUnit::ComposeUnit() {
    ++busyDepth_;
    const TutUnitView v = ComposeTutUnit(Course, Unit, Sel, Sess.Systems, Sess.Opts, VocFile, Chart,
                                         int16_t(cboTutUnitCont->currentIndex()));
    --busyDepth_;
    if (v.Failed) return;
    if (v.StockJoined) DrawTutBoxes();
    if (v.Finished) {
        HideUnit();
        if (QWidget* end = FormByName(QStringLiteral("frmTutEnd"))) MainShowWithCmdGen(end, "frmTutEnd");
        return;
    }
    lblNextUnit->setText(v.Title);
    txtBoxCapt->setPlainText(v.Description);
    cmdChangeTut->setVisible(v.ChangeTutVisible);
    ShowChapDir();
    UnitShown = true;
}

void frmTutUnit::ShowChapDir() {
    // The chapter directory of the lesson's entries (they are the selected ones
    // now), built and drawn by the selection window's own code into this window.
    frmFilter& filter = frmFilter::Default();
    ++busyDepth_;
    filter.OptionsSet();  // with the display options (ExecOptions)
    ChapState& state = filter.ReadChapState();
    CboChapterRefresh(filter.cboChapter, VocFile, &state);
    CboChapterSet(filter.cboChapter, VocFile, Sess.Opts, VocFile.Opts().Str(Opt_FiChapter), &state);
    ChapDirCreate(Chapters, VocFile, Sess.User, 0, 100, 0, 9999, true, state.ShowID);
    CalcChapDirPos(Chapters, true);
    vsbChapDir->setValue(vsbChapDir->minimum());
    // The selection window's own directory must be built anew before it is used.
    Sel.dirReady = false;
    --busyDepth_;
    filter.SetTutDirTarget(picChapDir, vsbChapDir);
    filter.RefreshVsb(true, -1);
    filter.ChapDirShow(true);
}

void frmTutUnit::vsbChapDir_Change() {
    if (busyDepth_ > 0 || Chapters.Busy || !frmFilter::Exists() || frmFilter::Default().SuppressEvents()) return;
    if (Chapters.TutMode) {
        frmFilter& filter = frmFilter::Default();
        filter.SetTutDirTarget(picChapDir, vsbChapDir);
        filter.ChapDirShow(true);
    }
}

void frmTutUnit::picChapDir_Click() {
    MsgBox(
        LocText(QStringLiteral("Anders als bei der 'Kapitelauswahl' müssen Sie in einem Tutorium die Vokabeln nicht "
                               "selbst auswählen: diese Auswahl trifft Ihr Tutor für Sie!")) +
            QStringLiteral(" ") +
            LocText(QStringLiteral("Er sorgt dabei automatisch für eine gute Mischung aus neuen Vokabeln und "
                                   "Wiederholungslektionen.")) +
            kCrLf + kCrLf +
            LocText(QStringLiteral("Wenn Sie die vom Tutor ausgewählten Vokabeln trainieren möchten, klicken Sie bitte "
                                   "auf Weiter (>) und wählen Sie einen Trainingstyp für die Vokabeln aus.")) +
            QStringLiteral(" ") +
            LocText(QStringLiteral("Um selbst Vokabeln für eine Lektion auszuwählen, klicken Sie auf "
                                   "'Kapitelauswahl'!")),
        vbOKOnly);
}

void frmTutUnit::picChapDir_MouseMove(int y) {
    ShowEndDate();
    // A row whose name is cut in the view shows it in full as the tool tip.
    QString tip;
    if (UnitShown && Chapters.TutMode) {
        for (const ChapDirHit& hit : Chapters.Hits) {
            if (hit.Row < 1 || hit.Row > Chapters.Count) continue;
            const ChapDirRow& row = Chapters.Rows[size_t(hit.Row)];
            const DirStyleRec& style = ChapRowStyle(Chapters, row.Depth);
            const int dy = y - row.DrawY;
            if (dy + style.SpaceAbove > 0 && dy < style.RowHeight) {
                if (row.FitLen >= 0 && row.FitLen < row.Text.size()) tip = row.Text;
                break;
            }
        }
    }
    picChapDir->SetToolTipText(tip);
}

void frmTutUnit::HideUnit() {
    MainHideTracked(this);
    hide();
    lblNextUnit->setText(LocText(QStringLiteral("Tutoriums-Lektion")));
    picBox->Cls();
    picBox->Refresh();
    picChapDir->Cls();
    picChapDir->Refresh();
    ScheduleShown = false;
    UnitShown = false;
}

void frmTutUnit::CloseForm() {
    SaveFi(VocFile);
    Course.ComposePending = false;
    HideUnit();
}

void frmTutUnit::cmdStart_Click() {
    Sel.shownCount = Course.UnitCount;
    UpdateStatusLine();
    const int32_t saved = Unit.Opts().Int(Opt_UnitSaved);
    if (saved == 2 || saved == 4) Unit.Opts().SetInt(Opt_UnitSaved, 0);
    Unit.UnitResumed = false;
    Unit.Opts().SetBool(Opt_UnitIsTut, true);
    HideUnit();
    MainSetMenuStep(true, 4);
}

void frmTutUnit::cmdBack_Click() {
    CloseForm();
    CloseVocFile(VocFile, Sel);
    MainSetMenuStep(false, 2);
}

void frmTutUnit::cmdSkip_Click() {
    if (busyDepth_ > 0) return;
    if (SkipCount < 2) {
        const QString q =
            LocText(
                QStringLiteral("Wenn Sie eine Lektion überspringen, geht der Tutor davon aus, dass Sie alle Vokabeln "
                               "dieser Lektion gut beherrschen, und rückt diese Vokabeln im Tutorsystem jeweils ein "
                               "Feld weiter.")) +
            kCrLf + kCrLf +
            LocText(QStringLiteral("Sind Sie sicher, dass Sie die anstehende Tutoriums-Lektion überspringen möchten?"));
        if (MsgBox(q, vbYesNoCancel, LocText(QStringLiteral("Lektion überspringen"))) != vbYes) return;
    }
    ++SkipCount;
    LoadMaxVocNr(VocFile);
    Unit.ResultCount = 0;
    for (int32_t nr = 1; nr <= VocFile.MaxVocNr; ++nr) {
        if (VocFile.List.Sel(nr) != 1) continue;
        ++Unit.ResultCount;
        if (size_t(Unit.ResultCount) >= Unit.Results.size()) GrowUnitVocs(Unit, Unit.ResultCount + 100);
        Unit.Results[size_t(Unit.ResultCount)] = ResultRec{};
        Unit.Results[size_t(Unit.ResultCount)].VocNr = nr;
    }
    MakeTutUnit(Course, Unit, VocFile, Chart, false, 1, false);
    SaveTutorium(Course, Unit, VocFile);
    const int32_t saved = Unit.Opts().Int(Opt_UnitSaved);
    if (saved == 2 || saved == 4) Unit.Opts().SetInt(Opt_UnitSaved, 0);
    ShowSchedule();
    ComposeUnit();
}

void frmTutUnit::cmdGiveUp_Click() {
    if (busyDepth_ > 0) return;
    const QString q =
        LocText(QStringLiteral("Warnung: Mit dieser Funktion wird das Tutorium endgültig abgeschlossen und "
                               "ausgewertet.")) +
        QStringLiteral(" ") + LocText(QStringLiteral("Es kann später nicht mehr fortgesetzt werden!")) + kCrLf + kCrLf +
        LocText(QStringLiteral("Möchten Sie das Tutorium wirklich aufgeben?"));
    if (MsgBox(q, vbYesNo | vbDefaultButton2, LocText(QStringLiteral("Tutorium aufgeben"))) != vbYes) return;
    if (!LoadTutorium(Course, Unit, VocFile, Chart)) {
        LeaveDamagedCourse();
        return;
    }
    HideUnit();
    QCoreApplication::processEvents();
    if (QWidget* end = FormByName(QStringLiteral("frmTutEnd"))) MainShowWithCmdGen(end, "frmTutEnd");
}

void frmTutUnit::cmdChangeTut_Click() {
    if (busyDepth_ > 0) return;
    if (!LoadTutorium(Course, Unit, VocFile, Chart)) {
        LeaveDamagedCourse();
        return;
    }
    LoadMaxVocNr(VocFile);
    int32_t count = 0;
    for (int32_t nr = 1; nr <= VocFile.MaxVocNr; ++nr) {
        const bool in = VocFile.List.SysPos(nr) > 0;
        VocFile.List.SetSel(nr, in ? 1 : 0);
        count += in;
    }
    VocFile.Opts().SetLong(FilterOpt::LastSelCount, count);
    Sel.made = true;
    Sel.shownCount = count;
    UpdateStatusLine();
    Course.BeingStarted = false;
    Course.IsNew = false;
    if (QWidget* start = FormByName(QStringLiteral("frmTutStart"))) MainShowWithCmdGen(start, "frmTutStart");
    HideUnit();
}

void frmTutUnit::cmdChangeCalendar_Click() {
    if (busyDepth_ > 0) return;
    if (!LoadTutorium(Course, Unit, VocFile, Chart)) {
        LeaveDamagedCourse();
        return;
    }
    Course.CalendarInitPending = true;
    Course.BeingStarted = false;
    tabTutUnit->setCurrentIndex(0);
    HideUnit();
    QCoreApplication::processEvents();
    Course.CalendarChangeMode = true;
    if (QWidget* cal = FormByName(QStringLiteral("frmCalendar"))) MainShowWithCmdGen(cal, "frmCalendar");
}

void frmTutUnit::cmdChapDir_Click() {
    if (busyDepth_ > 0) return;
    CloseForm();
    VocFile.Opts().SetInt(Opt_FiVal, 0);
    Sess.Opts.SetInt(FilterOpt::ModeDefault, 0);
    Sel.filterSlide = false;
    Sel.dirReady = false;
    MainSetMenuStep(false, 3);
}

void frmTutUnit::cmdCrit_Click() {
    if (busyDepth_ > 0) return;
    CloseForm();
    VocFile.Opts().SetInt(Opt_FiVal, 1);
    Sess.Opts.SetInt(FilterOpt::ModeDefault, 1);
    Sel.filterSlide = false;
    MainSetMenuStep(false, 3);
}

void frmTutUnit::cmdCheat_Click() {
    Unit.SkipRequest = true;
    cmdStart_Click();
}

void frmTutUnit::closeEvent(QCloseEvent* event) {
    if (unloadByCode_) {
        event->accept();
        return;
    }
    // The window's own way out; when that unloaded it, this closing goes on.
    cmdBack_Click();
    if (unloadByCode_) event->accept();
    else event->ignore();
}

bool frmTutUnit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == imgTutPic && type == QEvent::MouseButtonRelease) {
        ShowDailyRemark();
        return true;
    }
    // The page's layout sizes the chart: it is drawn again at its new size.
    if (watched == picBox && type == QEvent::Resize && ScheduleShown) DrawTutBoxes();
    if (watched == picChapDir && type == QEvent::MouseButtonRelease) {
        picChapDir_Click();
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (watched == picChapDir) picChapDir_MouseMove(int(static_cast<QMouseEvent*>(event)->position().y()));
        else if (watched == tabTutUnit || watched == lblCalendar || watched == f3dCalendarUsed || watched == picBox)
            ShowEndDate();
    }
    return QWidget::eventFilter(watched, event);
}

void frmTutUnit::mouseMoveEvent(QMouseEvent* event) {
    ShowEndDate();
    QWidget::mouseMoveEvent(event);
}

void frmTutUnit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    MainGenKey(key, false);
    if (key) QWidget::keyPressEvent(event);
}
