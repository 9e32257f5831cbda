#include "training/query/frmBreak.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "training/query/RelaxBreak.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace {
constexpr int kSpacing = 16;  // pixels between the label, the check box and the info
}  // namespace

frmBreak& frmBreak::Default() { return DefaultWindow<frmBreak>(&frmBreak::Form_Load); }

bool frmBreak::Exists() { return WindowExists<frmBreak>(); }

frmBreak::~frmBreak() {
    ForgetWindow(this);
}

frmBreak::frmBreak(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("frmBreak");
    setWindowTitle(QStringLiteral("Entspannungspause"));
    f3dBreak = new QFrame(this);
    f3dBreak->setObjectName("f3dBreak");
    f3dBreak->setFrameShape(QFrame::Panel);
    f3dBreak->setFrameShadow(QFrame::Raised);
    f3dBreak->setAutoFillBackground(true);
    f3dBreak->resize(420, 160);
    lblHaveABreak = new QLabel(f3dBreak);
    lblHaveABreak->setObjectName("lblHaveABreak");
    lblHaveABreak->setWordWrap(true);
    QFont big = lblHaveABreak->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    lblHaveABreak->setFont(big);
    chkMoreBreaks = new QCheckBox(QStringLiteral("&Weitere Entspannungspausen einlegen"), f3dBreak);
    chkMoreBreaks->setObjectName("chkMoreBreaks");
    lblMoreBreaksInfo = new QLabel(f3dBreak);
    lblMoreBreaksInfo->setObjectName("lblMoreBreaksInfo");
    lblMoreBreaksInfo->setWordWrap(true);
    connect(chkMoreBreaks, &QCheckBox::toggled, this, [this] { chkMoreBreaks_Click(); });
    setFocusPolicy(Qt::StrongFocus);
    f3dBreak->hide();
}

void frmBreak::Form_Load() {
    LocForm(this);
    lblMoreBreaksInfo->setText(
        LocText(
            QStringLiteral("Nach dieser Pause werden keine weiteren Pausen mehr automatisch vorgeschlagen.§ab1001§")) +
        ' ' +
        LocText(QStringLiteral("Um die Lernpausen wieder zu aktivieren, verwenden Sie bitte das Menü 'Einstellungen / "
                               "Optionen', Register 'Funktionen'.§ab1002§")));
    if (MainWindow()) FitToMdi(this);
    ApplyColors(this);
}

void frmBreak::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmBreak::Form_Activate() {
    if (MainWindow()) FitToMdi(this);
    const int seconds = static_cast<int>(std::floor(session_.Opts.Sng(Opt_BreakSec)));
    QString text = FormatMsg(
        LocText(QStringLiteral("Der Trainer empfiehlt Ihnen eine Entspannungspause von ~1 Sekunden.§ab1003§")),
        {seconds});
    text += ' ';
    if (session_.Opts.Bool(Opt_BreakGong))
        text += LocText(
            QStringLiteral("Schließen Sie Ihre Augen und entspannen Sie sich. Mit dem Gong geht es weiter.§ab1004§"));
    else if (session_.Opts.Bool(Opt_MusicBreak))
        text += LocText(
            QStringLiteral("Schließen Sie Ihre Augen und entspannen Sie sich, während die Musik spielt.§ab1005§"));
    lblHaveABreak->setText(text);
    // From top to bottom: the recommendation, the check box, the info.
    const int inner = f3dBreak->width() - 32;
    lblHaveABreak->setGeometry(16, 12, inner, lblHaveABreak->heightForWidth(inner));
    chkMoreBreaks->setGeometry(16, lblHaveABreak->geometry().bottom() + 1 + kSpacing, inner,
                               chkMoreBreaks->sizeHint().height());
    lblMoreBreaksInfo->setGeometry(16, chkMoreBreaks->geometry().bottom() + 1 + kSpacing, inner,
                                   lblMoreBreaksInfo->heightForWidth(inner));
    f3dBreak->resize(f3dBreak->width(), lblMoreBreaksInfo->geometry().bottom() + 1 + 8);
    settingCheck_ = true;
    chkMoreBreaks->setChecked(true);
    settingCheck_ = false;
    lblMoreBreaksInfo->setVisible(false);
    CentreFrame();
    f3dBreak->show();
}

void frmBreak::CentreFrame() { f3dBreak->move((width() - f3dBreak->width()) / 2, (height() - f3dBreak->height()) / 2); }

void frmBreak::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() > f3dBreak->width() && height() > f3dBreak->height()) CentreFrame();
}

void frmBreak::chkMoreBreaks_Click() {
    if (settingCheck_) return;
    session_.Opts.SetBool(Opt_BreakOn, chkMoreBreaks->isChecked());
    lblMoreBreaksInfo->setVisible(!chkMoreBreaks->isChecked());
    SaveOptTrain(session_.Opts, true);
}

void frmBreak::cmdCancel_Click() { Cancelled = true; }

void frmBreak::keyPressEvent(QKeyEvent* event) {
    if (MainWindow()) {
        int key = event->key() == Qt::Key_Escape                                      ? 27
                  : (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ? 13
                                                                                      : 0;
        if (key) {
            MainGenKey(key, false);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Closing the window ends the break at the next tick; the window itself stays.
void frmBreak::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}
