#include "training/evaluate/frmExamResult.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "lesson/InfoPanel.h"
#include "training/services/Lesson.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {
QLabel* ValueBox(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}
}  // namespace

QString ExamGradeList() {
    return LocText(QStringLiteral("1/1-/1-2/2+/2/2-/2-3/3+/3/3-/3-4/4+/4/4-/4-5/5+/5/5-/6/§ae1001§"));
}

QString ExamGradeOf(int32_t percent, const QString& gradeList) {
    QStringList items;
    for (const QString& item : gradeList.split(QLatin1Char('/')))
        if (!item.isEmpty()) items << item;
    const int n = int(items.size());
    if (n == 0) return QString();
    if (percent >= 95) return items.first();
    if (percent <= 45 || n < 3) return items.last();
    int k = (n - 1) - static_cast<int>(std::floor((percent - 45) / 50.0 * (n - 2)));
    k = std::clamp(k, 2, n - 1);
    return items[k - 1];
}

frmExamResult& frmExamResult::Default() {
    return DefaultWindow<frmExamResult>(&frmExamResult::Form_Load);
}

bool frmExamResult::Exists() { return WindowExists<frmExamResult>(); }

frmExamResult::~frmExamResult() {
    ForgetWindow(this);
}

frmExamResult::frmExamResult(Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lesson_(lesson) {
    setObjectName("frmExamResult");
    setWindowTitle(QStringLiteral("Prüfungsergebnis"));
    auto* top = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("Prüfungsergebnis"), this);
    lblTitle->setObjectName("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblTitle->setFont(titleFont);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->installEventFilter(this);
    // The info symbol stands in the top right corner: the title keeps clear of it.
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle, 1);
    titleRow->addSpacing(36);
    top->addLayout(titleRow);
    auto* grid = new QGridLayout;
    lblTasks = ValueBox(this, "lblTasks");
    lblProgress = ValueBox(this, "lblProgress");
    lblMarkAvg = ValueBox(this, "lblMarkAvg");
    lblPoints = ValueBox(this, "lblPoints");
    const std::pair<const char*, QLabel*> rows[] = {{"Anzahl der Aufgaben:", lblTasks},
                                                    {"Davon wurden bearbeitet:", lblProgress},
                                                    {"Anteil richtiger Antworten:", lblMarkAvg},
                                                    {"Punktzahl für diese Prüfung:", lblPoints}};
    int r = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        grid->addWidget(value, r++, 1);
    }
    auto* resultCapt = new QLabel(QStringLiteral("Gesamtnote:"), this);
    QFont bold = resultCapt->font();
    bold.setBold(true);
    resultCapt->setFont(bold);
    grid->addWidget(resultCapt, r, 0);
    lblResult = new QLabel(this);
    lblResult->setObjectName("lblResult");
    QFont big = lblResult->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2.2);
    lblResult->setFont(big);
    lblResult->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblResult, r, 1);
    top->addLayout(grid);
    cmdCancel = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setDefault(true);
    top->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExamResult::cmdCancel_Click);
}

void frmExamResult::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
}

void frmExamResult::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmExamResult::Form_Activate() {
    // Back from the short information: the figures stay as they are.
    if (gSkipActivate) return;
    CenterOnMain(this);
    // The lesson progress is computed (and stored as the lesson's rating) on a
    // label of the hidden holder window.
    QLabel hidden(frmTest::Exists() ? static_cast<QWidget*>(&frmTest::Default()) : nullptr);
    hidden.hide();
    ShowUnitProgress(lesson_, 0, &hidden);
    lblProgress->setText(LongToText(std::llround(lesson_.Opts().Sng(Opt_UnitRating))) + '%');
    lblMarkAvg->setText(LongToText(lesson_.ExamPercent) + '%');
    lblPoints->setText(LocaleThousands(std::llround(double(lesson_.Opts().Long(Opt_UnitPoints)))));
    switch (lesson_.Opts().Int(Opt_TrainingType)) {
        case kTrainingQuery:
        case kTrainingDictation: lblTasks->setText(' ' + LongToText(lesson_.Opts().Long(Opt_UnitCount))); break;
        case kTrainingView:
        case kTrainingMatch:
        case kTrainingChoice: lblTasks->setText(' ' + LongToText(lesson_.ConItemCount)); break;
        default: break;  // Superlearning and the rest keep the text
    }
    lblResult->setText(ExamGradeOf(lesson_.ExamPercent, ExamGradeList()));
    lblResult->setToolTip(
        LocText(QStringLiteral("Notenschlüssel: 1 = sehr gut; 2 = gut; 3 = befriedigend; "
                               "4 = ausreichend; 5 = mangelhaft; 6 = ungenügend§ae1002§")));
    SetDlgHelpTopic(this);
    // The texts are in: the window takes the room its layout asks (nothing clipped),
    // and the info symbol goes to the corner of that final width.
    resize(size().expandedTo(sizeHint()));
    PlaceHintImg(this, imgHint);
    imgHint->raise();
}

void frmExamResult::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceHintImg(this, imgHint);
}

// The window is unloaded, so that the next exam loads it anew with the colours
// and texts in force then.
void frmExamResult::cmdCancel_Click() {
    HideFormTracked(this);
    ForgetWindow(this);
    deleteLater();
}

void frmExamResult::imgHint_Click() {
    gSkipActivate = true;
    ShowShortInfo(false);
}

bool frmExamResult::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgHint && event->type() == QEvent::MouseButtonRelease) imgHint_Click();
    return QWidget::eventFilter(watched, event);
}

void frmExamResult::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box closes like OK, which unloads the window.
void frmExamResult::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}

void ShowExamResult() {
    frmExamResult& w = frmExamResult::Default();
    if (MainWindow()) MainShowWithCmdGen(&w, QStringLiteral("frmExamResult"));
    else ShowFormTracked(&w, 1);
}
