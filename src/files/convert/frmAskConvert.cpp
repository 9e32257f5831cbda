#include "files/convert/frmAskConvert.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DoEvents.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "files/convert/frmConvert.h"
#include "platform/Dialogs.h"
#include "users/UserFile.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

bool frmAskConvert::ShowWhenDue(const UserRec& user, const OptTable& userOpts) {
    if (!IsDue(user, userOpts)) return false;
    MainShowWithCmdGen(&Default(), QStringLiteral("frmAskConvert"));
    return true;
}

frmAskConvert& frmAskConvert::Default() {
    return DefaultWindow<frmAskConvert>();
}

bool frmAskConvert::Exists() { return WindowExists<frmAskConvert>(); }

frmAskConvert::~frmAskConvert() {
    ForgetWindow(this);
}

bool frmAskConvert::IsDue(const UserRec& user, const OptTable& userOpts) {
    if (user.ShortName.isEmpty() || user.ShortName.startsWith(QLatin1Char('$')) || user.V1Imported) return false;
    QString folder = userOpts.Str(85001);
    if (folder.isEmpty()) return false;
    AddBackslash(folder);
    return FileExists(folder + QStringLiteral("Data/Strings.dat")) ||
           FileExists(folder + QStringLiteral("Data\\Strings.dat"));
}

frmAskConvert::frmAskConvert(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), user_(session.User) {
    setObjectName("frmAskConvert");
    setWindowFlag(Qt::FramelessWindowHint);
    resize(449, 173);
    Label2 = new QLabel(QStringLiteral("Daten aus Version 1 übertragen§ac0003§"), this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(16, 16, 393, 25);
    QFont bold = Label2->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    Label2->setFont(bold);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setGeometry(16, 48, 417, 65);
    lblInfo->setWordWrap(true);
    cmdConvert = new QPushButton(QStringLiteral("&Daten übertragen§ac0002§"), this);
    cmdConvert->setObjectName("cmdConvert");
    cmdConvert->setGeometry(16, 128, 185, 33);
    cmdNoOldVersion = new QPushButton(QStringLiteral("&Keine alte Version installiert§ac0001§"), this);
    cmdNoOldVersion->setObjectName("cmdNoOldVersion");
    cmdNoOldVersion->setGeometry(216, 128, 217, 33);
    connect(cmdConvert, &QPushButton::clicked, this, &frmAskConvert::cmdConvert_Click);
    connect(cmdNoOldVersion, &QPushButton::clicked, this, &frmAskConvert::cmdNoOldVersion_Click);
    LocForm(this);
    lblInfo->setText(LocText(QStringLiteral("Wenn Sie eine alte Version von Quirnbachwerks Glossamarunder auf Ihrem "
                                            "Computer installiert haben,§ac1001§")) +
                     QLatin1Char(' ') +
                     LocText(QStringLiteral("sollten Sie zunächst Vokabeldateien, Einstellungen und Lernergebnisse "
                                            "aus dem alten Programm ins neue übertragen:§ac1002§")));
    // Highlight colours: the window stands out from the main window's steps.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::Button, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    setPalette(pal);
    for (QLabel* l : {Label2, lblInfo}) l->setPalette(pal);
}

void frmAskConvert::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (MainWindow()) CenterInMdi(this);
    setWindowTitle(GetPrgTitle(false, 0));
}

void frmAskConvert::Leave() {
    leaving_ = true;
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    DoEvents();
    leaving_ = false;
}

void frmAskConvert::cmdConvert_Click() {
    Leave();
    frmConvert::Default().SetFromMenu(false);
    MainShowWithCmdGen(&frmConvert::Default(), QStringLiteral("frmConvert"));
}

void frmAskConvert::cmdNoOldVersion_Click() {
    // Asked once: a user without an old version is not asked again.
    user_.V1Imported = true;
    SaveUser(user_, &session_);
    Leave();
    MainSetMenuStep(true, 1);
}

// Closing the question otherwise only asks whether to end the program.
void frmAskConvert::closeEvent(QCloseEvent* event) {
    if (leaving_) {
        event->accept();
        return;
    }
    event->ignore();
    if (MsgBox(LocText(QStringLiteral("Wollen Sie das Programm wirklich beenden?§ac1003§")), vbYesNo | vbQuestion,
               GetPrgTitle(false, 0)) == vbYes) {
        leaving_ = true;
        RunMainCommand(QStringLiteral("mnuExit"));
        leaving_ = false;
    }
}
