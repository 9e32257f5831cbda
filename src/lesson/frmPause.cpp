#include "lesson/frmPause.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmPause& frmPause::Default() {
    return DefaultWindow<frmPause>([] { return new frmPause(MainWindow()); }, &frmPause::Form_Load);
}

bool frmPause::Exists() { return WindowExists<frmPause>(); }

frmPause::~frmPause() {
    ForgetWindow(this);
}

frmPause::frmPause(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmPause");
    setWindowTitle(QStringLiteral("Pause"));
    lblPause = new QLabel(
        QStringLiteral("Die Lektion wurde angehalten. Bitte klicken Sie auf OK, um sie fortzusetzen."), this);
    lblPause->setObjectName("lblPause");
    lblPause->setWordWrap(true);
    lblPause->setGeometry(240 / 15, 120 / 15, 3255 / 15, 600 / 15);
    cmdCancel = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setDefault(true);
    cmdCancel->setGeometry(1200 / 15, 720 / 15, 1215 / 15, 375 / 15);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPause::cmdCancel_Click);
    setFixedSize(3675 / 15, 1260 / 15);
}

void frmPause::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
}

void frmPause::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CenterOnMain(this);
}

void frmPause::cmdCancel_Click() { HideFormTracked(this); }

void frmPause::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box ends the pause like OK; the window itself is only hidden.
void frmPause::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}

void ShowPauseDialog() {
    frmPause& dlg = frmPause::Default();
    if (MainWindow()) MainShowWithCmdGen(&dlg, QStringLiteral("frmPause"));
    else ShowFormTracked(&dlg, 1);
}
