#include "tutorium/frmCalendar.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "lesson/SysChart.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutPlan.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kMaxDays = 1098;
// The calendar page's layout, in pixels.
constexpr int kPageMargin = 6;
constexpr int kDateFieldWidth = 110;
constexpr int kButtonSpacing = 7;
constexpr int kNoCalendarGap = 14;
constexpr int kButtonWidth = 108;
// The calendar's text: a point below the windows' own, so that a week of days with
// all their marks fits beside the buttons on a screen of 800 x 600.
constexpr qreal kGridPointSize = 8;
constexpr int kGridLineAndRounding = 2;
// The marks of the most intensive day.
constexpr int16_t kMostMarks = 5;

void ClearDayLists(TutRec& t, int32_t from) {
    for (int32_t i = std::max(from, 0); i <= kMaxDays; ++i) {
        if (size_t(i) < t.DayMarks.size()) t.DayMarks[size_t(i)] = 0;
        if (size_t(i) < t.DayTargets.size()) t.DayTargets[size_t(i)] = 0;
        if (size_t(i) < t.DayProgress.size()) t.DayProgress[size_t(i)] = 0;
    }
}
}  // namespace

void TutCurveBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double w = width(), h = height();
    const auto& c = Course.Rec.Curve;
    // The parabola through the start, the middle and the end.
    const double x0 = 0, x1 = (w - 1) / 2, x2 = w - 1;
    const double y0 = (1 - c[0]) * h, y1 = (1 - c[1]) * h, y2 = (1 - c[2]) * h;
    auto at = [&](double x) {
        return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) + y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
               y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
    };
    p.setPen(QPen(Qt::blue, 2));
    QPointF last(0, at(0));
    for (int x = 1; x < width(); ++x) {
        const QPointF next(x, at(x));
        p.drawLine(last, next);
        last = next;
    }
    p.setPen(Qt::gray);
    p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
}

void TutCurveBox::SetAt(QPointF pos) {
    const int i = std::clamp(int(pos.x() / width() * 3), 0, 2);
    Course.Rec.Curve[size_t(i)] = std::clamp(float(1 - pos.y() / height()), 0.0f, 1.0f);
    update();
}

void TutCurveBox::mousePressEvent(QMouseEvent* event) { SetAt(event->position()); }

void TutCurveBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) SetAt(event->position());
}

frmCalendar& frmCalendar::Default() { return DefaultWindow<frmCalendar>(); }

bool frmCalendar::Exists() { return WindowExists<frmCalendar>(); }

frmCalendar::~frmCalendar() { ForgetWindow(this); }

frmCalendar::frmCalendar(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, Session& session,
                         QWidget* parent)
    : QWidget(parent), Course(course), Unit(lesson), VocFile(file), Chart(chart), Sess(session) {
    setObjectName("frmCalendar");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
    lblCalendarCapt = new QLabel(this);
    lblCalendarCapt->setObjectName("lblCalendarCapt");
    QFont big = lblCalendarCapt->font();
    big.setPointSize(13);
    big.setBold(true);
    lblCalendarCapt->setFont(big);
    lblCalendarCapt->setGeometry(8, 6, 444, 28);
    tabCalendar = new QTabWidget(this);
    tabCalendar->setObjectName("tabCalendar");
    tabCalendar->setGeometry(4, 40, 452, 556);

    auto* tab0 = new QWidget;
    lblDateInfo = new QLabel(LocText(QStringLiteral("Angestrebtes &Ende des Tutoriums:")), tab0);
    lblDateInfo->setObjectName("lblDateInfo");
    txtEndDate = new QLineEdit(tab0);
    txtEndDate->setObjectName("txtEndDate");
    txtEndDate->setFixedWidth(kDateFieldWidth);
    lblDateInfo->setBuddy(txtEndDate);
    txtEndDate->installEventFilter(this);
    OnKeyDown(txtEndDate, [this](int16_t& keyCode, int16_t shift) {
        const int16_t before = keyCode;
        SpinDateKey(*txtEndDate, keyCode, shift, Course.Rec.StartDay + 1, Course.Rec.StartDay + 1096, 1, 1,
                    Course.Rec.EndDay);
        if (keyCode != before) ValidateEndDate();
    });
    lblCalendar = new QLabel(
        LocText(QStringLiteral("Wie intensiv möchten Sie an den einzelnen Tagen des Tutoriums lernen?")), tab0);
    lblCalendar->setObjectName("lblCalendar");
    lblCalendar->setWordWrap(true);
    grdCalendar = new QTableWidget(tab0);
    grdCalendar->setObjectName("grdCalendar");
    grdCalendar->setColumnCount(8);
    grdCalendar->horizontalHeader()->hide();
    grdCalendar->verticalHeader()->hide();
    grdCalendar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCalendar->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdCalendar->installEventFilter(this);
    static const char* const kCaptions[] = {"&Gar nicht", "&Sehr wenig", "&Wenig", "&Normal", "&Viel", "Se&hr viel"};
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(LocText(QString::fromUtf8(kCaptions[i])), tab0);
        b->setObjectName(QStringLiteral("cmdIntensity%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdIntensity_Click(i); });
        cmdIntensity[size_t(i)] = b;
        b->setFixedWidth(kButtonWidth);
        buttons->addWidget(b);
    }
    cmdNoCalendar = new QPushButton(LocText(QStringLiteral("Keine &Zeitplanung")), tab0);
    cmdNoCalendar->setObjectName("cmdNoCalendar");
    connect(cmdNoCalendar, &QPushButton::clicked, this, &frmCalendar::cmdNoCalendar_Click);
    cmdNoCalendar->setFixedWidth(kButtonWidth);
    buttons->addSpacing(kNoCalendarGap);
    buttons->addWidget(cmdNoCalendar);
    buttons->addStretch();

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(lblDateInfo);
    dateRow->addWidget(txtEndDate);
    dateRow->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(grdCalendar, 1);
    body->addLayout(buttons);
    auto* page0 = new QVBoxLayout(tab0);
    page0->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    page0->addLayout(dateRow);
    page0->addWidget(lblCalendar);
    page0->addLayout(body, 1);
    tabCalendar->addTab(tab0, LocText(QStringLiteral("&Terminkalender")));

    auto* tab1 = new QWidget;
    auto* lblCurve = new QLabel(LocText(QStringLiteral("Menge des Lernstoffs im Verlauf des Tutoriums:")), tab1);
    lblCurve->setObjectName("lblCurve");
    lblCurve->setGeometry(6, 8, 436, 22);
    picCurve = new TutCurveBox(Course, tab1);
    picCurve->setObjectName("picCurve");
    picCurve->setGeometry(6, 36, 360, 200);
    const char* below[] = {"Anfang", "Mitte", "Ende"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(LocText(QString::fromLatin1(below[i])), tab1);
        l->setGeometry(6 + i * 150, 240, 80, 20);
    }
    const char* right[] = {"+ 50%", "-----", "- 50%"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(LocText(QString::fromLatin1(right[i])), tab1);
        l->setGeometry(372, 36 + i * 90, 60, 20);
    }
    lblCurveInfo = new QLabel(tab1);
    lblCurveInfo->setObjectName("lblCurveInfo");
    lblCurveInfo->setWordWrap(true);
    lblCurveInfo->setGeometry(6, 270, 436, 100);
    lblCurveInfo->setText(
        LocText(QStringLiteral("Wenn Sie gerade begonnen haben, diese Sprache zu lernen, ist es ratsam, die Menge des "
                               "Lernstoffs für den Anfang des Tutoriums etwas herabzusetzen.")) +
        QStringLiteral(" ") +
        LocText(QStringLiteral(
            "In der Mitte des Tutoriums werden Sie dann in der Lage sein, mehr Lernstoff aufzunehmen.")));
    tabCalendar->addTab(tab1, LocText(QStringLiteral("&Lernstoff")));
    LocForm(this);
    FitCalendarColumns();
    // At the right edge, from the top, at least 6900 twips high.
    if (MainWindow()) PlaceRightPanel(this, 6900);
    ApplyColors(this);
}

void frmCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    // The tab strip fills the height below its top.
    tabCalendar->resize(tabCalendar->width(), std::max(420, height() - tabCalendar->y()));
}

void frmCalendar::FitCalendarColumns() {
    // The widest texts of the grid in its own font: a day of two digits (the 28th of
    // any month) with all its marks, and a month with its year.
    QFont font = grdCalendar->font();
    if (font.pointSizeF() > kGridPointSize) font.setPointSizeF(kGridPointSize);
    grdCalendar->setFont(font);
    const QFontMetrics fm(font);
    // A cell draws its text within the focus frame's margin on either side and left
    // of the grid line, and the text's width may round up by a pixel.
    const int margin = 2 * (grdCalendar->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdCalendar) + 1) +
                       kGridLineAndRounding;
    const QString day = TutCalendarCellText(int32_t(DateToDayNumber(QDate(2000, 1, 28))), 1, 1, 0, kMostMarks);
    int monthWidth = 0;
    constexpr int kAnyYear = 2000;  // the digits of every year are as wide
    for (int month = 1; month <= 12; ++month)
        monthWidth = std::max(monthWidth, fm.horizontalAdvance(TutCalendarMonthText(month, kAnyYear)));
    const int dayColumn = fm.horizontalAdvance(day) + margin;
    const int monthColumn = monthWidth + margin;
    grdCalendar->setColumnWidth(0, monthColumn);
    for (int c = 1; c <= 7; ++c) grdCalendar->setColumnWidth(c, dayColumn);
    const int frame = 2 * grdCalendar->frameWidth();
    const int bar = grdCalendar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdCalendar);
    grdCalendar->setMinimumWidth(monthColumn + 7 * dayColumn + frame + bar);
    // The window grows to the width its calendar page needs, never below its own.
    // The page's layouts measure again with the grid's new width.
    tabCalendar->widget(0)->layout()->invalidate();
    tabCalendar->widget(0)->layout()->activate();
    const int tabWidth = std::max(tabCalendar->width(), tabCalendar->minimumSizeHint().width());
    if (tabWidth > tabCalendar->width()) {
        const int grow = tabWidth - tabCalendar->width();
        tabCalendar->resize(tabWidth, tabCalendar->height());
        lblCalendarCapt->resize(lblCalendarCapt->width() + grow, lblCalendarCapt->height());
        hintWidth_ += grow;
    }
}

void frmCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmCalendar::Form_Activate() {
    if (!Course.CalendarInitPending) return;
    Course.CalendarInitPending = false;
    // The schedule converts day numbers into dates: a day the calendar cannot show
    // ends in the date-format message, and the window is cancelled.
    try {
        InitSchedule();
    } catch (const RunTimeError&) {
        ShowDateFormatError();
        cmdCancel_Click();
    }
}

void frmCalendar::InitSchedule() {
    lblCalendarCapt->setText(Course.CalendarChangeMode ? LocText(QStringLiteral("Zeitplan ändern"))
                                                       : LocText(QStringLiteral("Tutorium beginnen: 2. Zeitplanung")));
    CountTutBoxes(Course, Unit, VocFile, Chart);
    CalcTutProgress(Course, Unit);
    Today = int32_t(TodayDayNumber());
    TutRec& t = Course.Rec;
    if (!Course.BeingStarted && t.PlanDays > 0) {
        int32_t D = t.EndDay - t.StartDay + 1;
        if (D > 1097) {
            D = 1097;
            t.EndDay = t.StartDay + 1096;
        }
        t.PlanDays = int16_t(std::max(D, 1));
        Past = std::max(Today - t.StartDay, 0);
        ClearDayLists(t, t.PlanDays + 1);
    } else {
        t.StartDay = Today;
        Past = 0;
        t.PlanDays = int16_t(EstimateTutPlanDays(Unit));
        t.EndDay = Today + t.PlanDays - 1;
        ClearDayLists(t, 0);
        t.Curve = {0.6f, 0.7f, 0.4f};
    }
    FillCalendarGrid();
    ShowSchedule();
    txtEndDate->setFocus();
}

void frmCalendar::FillCalendarGrid() {
    const TutRec& t = Course.Rec;
    Grid = BuildTutCalendarGrid(t.StartDay, t.PlanDays, Past, t.DayMarks);
    grdCalendar->setUpdatesEnabled(false);
    grdCalendar->clearContents();
    grdCalendar->setRowCount(Grid.RowCount);
    const int rowHeight = grdCalendar->verticalHeader()->defaultSectionSize();
    // Half way between the text's colour and the cells' (the colour scheme may give
    // disabled text the colour of any other).
    const QColor text = grdCalendar->palette().color(QPalette::Text);
    const QColor base = grdCalendar->palette().color(QPalette::Base);
    const QColor faded((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                       (text.blue() + base.blue()) / 2);
    for (int r = 0; r < Grid.RowCount; ++r) {
        const bool gap = size_t(r + 1) < Grid.GapAbove.size() && Grid.GapAbove[size_t(r + 1)];
        grdCalendar->setRowHeight(r, gap ? 2 * rowHeight : rowHeight);
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(Grid.Text[size_t(r) * 8 + size_t(c)]);
            const bool fixed = r == 0 || c == 0;
            item->setTextAlignment(fixed ? (Qt::AlignBottom | Qt::AlignLeft) : (Qt::AlignTop | Qt::AlignLeft));
            if (fixed) item->setBackground(palette().button());
            // Only the days still to come of the plan can be marked, so only they
            // show as selected: the names of the days and months, past days, days
            // outside the plan and empty cells never do, and the days among them
            // are greyed. They stay enabled, so that a drag or a Shift+click from
            // one of them still spans the days between.
            const int32_t p = Grid.DayAt(r, c);
            const bool notToCome = p <= Past || p > Course.Rec.PlanDays;
            if (fixed || notToCome) item->setFlags(Qt::ItemIsEnabled);
            if (!fixed && notToCome) item->setForeground(faded);
            grdCalendar->setItem(r, c, item);
        }
    }
    grdCalendar->clearSelection();
    grdCalendar->setRangeSelected(QTableWidgetSelectionRange(Grid.SelTop, 1, Grid.SelBottom, 7), true);
    grdCalendar->setCurrentCell(Grid.SelTop, 1, QItemSelectionModel::NoUpdate);
    grdCalendar->setUpdatesEnabled(true);
}

void frmCalendar::ShowDayCell(int32_t p, int16_t intensity) {
    int32_t r = 0, c = 0;
    if (!Grid.CellOf(p, r, c) || r >= grdCalendar->rowCount()) return;
    const QString text = TutCalendarCellText(Course.Rec.StartDay + p - 1, p, Course.Rec.PlanDays, Past, intensity);
    if (QTableWidgetItem* item = grdCalendar->item(r, c)) item->setText(text);
    else grdCalendar->setItem(r, c, new QTableWidgetItem(text));
}

void frmCalendar::ShowSchedule() {
    const TutRec& t = Course.Rec;
    txtEndDate->setText(DateToText(t.EndDay));
    picCurve->update();
    grdCalendar->setUpdatesEnabled(false);
    for (int32_t p = Past + 1; p <= t.PlanDays; ++p)
        ShowDayCell(p, size_t(p) < t.DayMarks.size() ? t.DayMarks[size_t(p)] : 0);
    grdCalendar->setUpdatesEnabled(true);
}

void frmCalendar::cmdIntensity_Click(int index) {
    TutRec& t = Course.Rec;
    const auto ranges = grdCalendar->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges)
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
                const int32_t p = Grid.DayAt(r, c);
                if (p <= Past || p > t.PlanDays || size_t(p) >= t.DayMarks.size()) continue;
                t.DayMarks[size_t(p)] = int16_t(index);
                ShowDayCell(p, int16_t(index));
            }
    grdCalendar->setFocus();
}

void frmCalendar::ValidateEndDate() {
    TutRec& t = Course.Rec;
    double day = 0;
    if (TextToDate(txtEndDate->text().trimmed(), day)) {
        const int32_t d = ClampLong(int32_t(std::nearbyint(day - t.StartDay)), 1, 1096);
        t.EndDay = t.StartDay + d;
    }
    try {
        txtEndDate->setText(DateToText(t.EndDay));
        t.PlanDays = int16_t(t.EndDay - t.StartDay + 1);
        FillCalendarGrid();
    } catch (const RunTimeError&) {
        ShowDateFormatError();
        cmdCancel_Click();
    }
}

bool frmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEndDate && event->type() == QEvent::FocusOut) ValidateEndDate();
    if (watched == txtEndDate && event->type() == QEvent::FocusIn) txtEndDate->selectAll();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == grdCalendar && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_5) {
            cmdIntensity_Click(key->key() - Qt::Key_0);
            return true;
        }
        if (watched == txtEndDate) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ValidateEndDate();
                grdCalendar->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCalendar::cmdOK_Click() {
    if (txtEndDate->hasFocus()) ValidateEndDate();
    TutRec& t = Course.Rec;
    if (t.PlanDays != 0) {
        CountTutBoxes(Course, Unit, VocFile, Chart);
        CalcTutProgress(Course, Unit);
        if (!CalcTutDayTargets(t, Past)) {
            MsgBox(
                LocText(QStringLiteral("Bitte markieren Sie mit der Maus die Tage im Kalender, an denen Sie lernen "
                                       "möchten, und geben Sie mit den Schaltflächen ein, wie intensiv Sie an diesen "
                                       "Tagen lernen wollen!")),
                vbOKOnly, LocText(QStringLiteral("Zeitplan für das Tutorium")));
            return;
        }
    }
    Course.ChangedStates.clear();
    // The course runs before the file is saved and the courses are checked, so that
    // a new one gets its remark, its blinking and its picture at once.
    VocFile.Opts().SetBool(Opt_FiTutRunning, true);
    VocFile.Opts().SetInt(Opt_FiVal, int16_t(VocFile.Opts().Int(Opt_FiVal) | 2));
    SaveTutorium(Course, Unit, VocFile);
    SaveFi(VocFile);
    CheckTuts(Course.Statuses, Sess.User, VocFile.Opts());
    Course.ComposePending = true;
    Unload();
    QCoreApplication::processEvents();
    if (QWidget* unit = FormByName(QStringLiteral("frmTutUnit"))) MainShowWithCmdGen(unit, "frmTutUnit");
}

void frmCalendar::cmdNoCalendar_Click() {
    Course.Rec.PlanDays = 0;
    cmdOK_Click();
}

void frmCalendar::cmdCancel_Click() {
    if (Course.BeingStarted) {
        LoadMaxVocNr(VocFile);
        for (int32_t nr = 1; nr <= VocFile.MaxVocNr; ++nr) VocFile.List.SetSysPos(nr, 0);
        VocFile.Opts().SetBool(Opt_FiTutRunning, false);
        SaveFi(VocFile);
        Unload();
        MainShowMenu(1, 4);
        return;
    }
    // A change of a running Tutorium is dropped: the entries get back the states
    // the creation window changed, and the lesson window reloads the record.
    for (const auto& [nr, state] : Course.ChangedStates) VocFile.List.SetSysPos(nr, state);
    Course.ChangedStates.clear();
    SaveFi(VocFile);
    Course.ComposePending = true;
    Unload();
    QCoreApplication::processEvents();
    VocFile.Opts().SetInt(Opt_FiVal, int16_t(VocFile.Opts().Int(Opt_FiVal) | 2));
    if (QWidget* unit = FormByName(QStringLiteral("frmTutUnit"))) MainShowWithCmdGen(unit, "frmTutUnit");
}

void frmCalendar::Unload() {
    unloadByCode_ = true;
    MainHideTracked(this);
    close();
}

void frmCalendar::closeEvent(QCloseEvent* event) {
    if (unloadByCode_) {
        event->accept();
        return;
    }
    // The window's own way out; when that unloaded it, this closing goes on.
    cmdCancel_Click();
    if (unloadByCode_) event->accept();
    else event->ignore();
}

void frmCalendar::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    MainGenKey(key, false);
    if (key) QWidget::keyPressEvent(event);
}
