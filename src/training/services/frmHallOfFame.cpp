#include "training/services/frmHallOfFame.h"

#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "users/UserFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

namespace {
constexpr int kFormWidth = 400, kFormHeight = 380;  // the window's size in pixels
constexpr int kRowHeight = 24;                      // pixels between rank rows
constexpr int kBoardLeft = 24, kBoardTop = 60, kBoardWidth = 352;
constexpr int kCaptTop = kBoardTop + 10;
constexpr int kFirstRowTop = kCaptTop + 30;
constexpr int kNumLeft = kBoardLeft + 12, kNameLeft = kBoardLeft + 64, kScoreLeft = kBoardLeft + 232;

QLabel* MakeLabel(QWidget* parent, const QString& name, int left, int top, int width, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(left, top, width, 20);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
}  // namespace

frmHallOfFame& frmHallOfFame::Default() { return DefaultWindow<frmHallOfFame>(&frmHallOfFame::Form_Load); }

bool frmHallOfFame::Exists() { return WindowExists<frmHallOfFame>(); }

frmHallOfFame::~frmHallOfFame() {
    ForgetWindow(this);
}

frmHallOfFame::frmHallOfFame(OptTable& userOpts, QWidget* parent) : QWidget(parent), userOpts_(userOpts) {
    setObjectName("frmHallOfFame");
    setWindowTitle(QStringLiteral("Bestenliste"));
    resize(kFormWidth, kFormHeight);
    cboHallOfFame = new QComboBox(this);
    cboHallOfFame->setObjectName("cboHallOfFame");
    cboHallOfFame->setGeometry(kBoardLeft, 20, kBoardWidth, 24);
    lblShpBoard = new QLabel(this);
    lblShpBoard->setObjectName("lblShpBoard");
    lblShpBoard->setFrameShape(QFrame::Panel);
    lblShpBoard->setFrameShadow(QFrame::Sunken);
    lblShpBoard->setGeometry(kBoardLeft, kBoardTop, kBoardWidth, 60);
    QFont bold = font();
    bold.setBold(true);
    lblNumCapt = MakeLabel(this, "lblNumCapt", kNumLeft, kCaptTop, 48, Qt::AlignRight);
    lblNumCapt->setText(QStringLiteral("Rang"));
    lblNameCapt = MakeLabel(this, "lblNameCapt", kNameLeft, kCaptTop, 160, Qt::AlignLeft);
    lblNameCapt->setText(QStringLiteral("Name"));
    lblScoreCapt = MakeLabel(this, "lblScoreCapt", kScoreLeft, kCaptTop, 104, Qt::AlignRight);
    for (QLabel* l : {lblNumCapt, lblNameCapt, lblScoreCapt}) l->setFont(bold);
    MakeRankRows(1);
    connect(cboHallOfFame, &QComboBox::currentIndexChanged, this, [this] { cboHallOfFame_Click(); });
    setFocusPolicy(Qt::StrongFocus);
}

void frmHallOfFame::MakeRankRows(int count) {
    while (int(lblNum.size()) < count) {
        const int r = int(lblNum.size());
        const int top = kFirstRowTop + r * kRowHeight;
        lblNum.push_back(MakeLabel(this, QStringLiteral("lblNum_%1").arg(r), kNumLeft, top, 48, Qt::AlignRight));
        lblName.push_back(MakeLabel(this, QStringLiteral("lblName_%1").arg(r), kNameLeft, top, 160, Qt::AlignLeft));
        lblScore.push_back(MakeLabel(this, QStringLiteral("lblScore_%1").arg(r), kScoreLeft, top, 104, Qt::AlignRight));
        for (QLabel* l : {lblNum.back(), lblName.back(), lblScore.back()}) {
            l->raise();
            l->setVisible(isVisible());
        }
    }
}

void frmHallOfFame::Form_Load() {
    LocForm(this);
    CenterInMdi(this);
    ApplyColors(this);
    settingCombo_ = true;
    QString list = LocText(
        QStringLiteral("Die höchste Punktzahl#Am längsten gelernt#Am meisten trainiert#Die meisten Vokabeln gelernt#"
                       "Die meisten Wertungspunkte#Die meisten Vokabeln eingegeben§hf1000§"));
    FillComboList(cboHallOfFame, list, 0);
    settingCombo_ = false;
}

void frmHallOfFame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmHallOfFame::Form_Activate() {
    // A child window shown for the first time may not have its size yet.
    QWidget* placed = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (placed->width() < kFormWidth / 2 || placed->height() < kFormHeight / 2) placed->resize(kFormWidth, kFormHeight);
    CenterInMdi(this);
    settingCombo_ = true;
    SetComboIndex(cboHallOfFame, userOpts_.Int(Opt_HallOfFameCat));
    settingCombo_ = false;
    if (ListUserFolders().isEmpty() && QDir(Program().Paths.UserRoot).isEmpty()) {
        // Nobody to rank: back to the menu at once.
        cmdOK_Click();
        return;
    }
    table_ = CalcHallOfFame(ReadFameRecs());
    MakeRankRows(table_.ranks);
    ShowHallOfFame();
}

void frmHallOfFame::ShowHallOfFame() {
    const int c = std::max(0, cboHallOfFame->currentIndex());
    lblScoreCapt->setText(FameScoreHeading(c));
    for (int r = 0; r < int(lblNum.size()); ++r) {
        const bool shown = r < table_.ranks && !table_.name[c][r].isEmpty();
        lblNum[r]->setText(shown ? QString::number(r + 1) + '.' : QString());
        // A name of any length is cut to the width of its column.
        const QString name = shown ? table_.name[c][r] : QString();
        lblName[r]->setText(lblName[r]->fontMetrics().elidedText(name, Qt::ElideRight, lblName[r]->width()));
        lblScore[r]->setText(shown ? table_.score[c][r] : QString());
        for (QLabel* l : {lblNum[r], lblName[r], lblScore[r]}) l->setVisible(shown);
    }
    // The board reaches as far below the last rank as the captions lie below its top.
    if (table_.ranks >= 1 && int(lblNum.size()) >= table_.ranks) {
        const int lastBottom = lblNum[table_.ranks - 1]->geometry().bottom();
        lblShpBoard->setGeometry(kBoardLeft, kBoardTop, kBoardWidth, lastBottom + (kCaptTop - kBoardTop) - kBoardTop);
    }
    lblShpBoard->lower();
}

void frmHallOfFame::cboHallOfFame_Click() {
    if (settingCombo_) return;
    ShowHallOfFame();
}

void frmHallOfFame::cmdOK_Click() {
    userOpts_.SetInt(Opt_HallOfFameCat, static_cast<int16_t>(std::max(0, cboHallOfFame->currentIndex())));
    // The window stays loaded, hidden: every activation reads the users again.
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    MainShowMenu(1, 4);
}

void frmHallOfFame::keyPressEvent(QKeyEvent* event) {
    if (MainWindow()) {
        int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13
                  : event->key() == Qt::Key_Escape                                ? 27
                                                                                  : 0;
        if (key) {
            MainGenKey(key, false);
            return;
        }
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing by the user acts as OK.
void frmHallOfFame::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdOK_Click();
}
