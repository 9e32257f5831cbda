// The copy window; see frmSaveAs.h.
#include "mainwin/frmSaveAs.h"

#include "core/files/StartPaths.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/VocDb.h"
#include "platform/FocusReturn.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

SaveAsAnswer ShowSaveAs(SaveAsMode mode) {
    frmSaveAs& f = frmSaveAs::Default();
    // The window that asked gets the keyboard back, with the keys typed right after.
    const FocusReturn back(ModalOwner(&f));
    f.Form_Activate(mode);
    ExecHandingOn(f, back);
    return f.Answer();
}

namespace {
int Px(int twips) { return twips / 15; }
}  // namespace

frmSaveAs& frmSaveAs::Default() {
    return DefaultWindow<frmSaveAs>();
}

frmSaveAs::~frmSaveAs() {
    ForgetWindow(this);
}

frmSaveAs::frmSaveAs(const OpenVocFile& file, const UserRec& user) : file_(file), user_(user) {
    setObjectName("frmSaveAs");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(7545), Px(3705));
    setWindowTitle(LocText(QStringLiteral("Kopie speichern")));
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    optPrivate = new QRadioButton(this);
    optPrivate->setObjectName("optPrivate");
    optPrivate->setFont(bold);
    optPrivate->setGeometry(Px(240), Px(240), Px(6855), Px(255) + 4);
    optPrivate->setChecked(true);
    lblPrivateInfo = new QLabel(this);
    lblPrivateInfo->setObjectName("lblPrivateInfo");
    lblPrivateInfo->setWordWrap(true);
    lblPrivateInfo->setTextFormat(Qt::PlainText);
    lblPrivateInfo->move(Px(480), Px(600));
    optPublic = new QRadioButton(this);
    optPublic->setObjectName("optPublic");
    optPublic->setFont(bold);
    optPublic->setGeometry(Px(240), Px(1680), Px(6855), Px(255) + 4);
    lblPublicInfo = new QLabel(this);
    lblPublicInfo->setObjectName("lblPublicInfo");
    lblPublicInfo->setWordWrap(true);
    lblPublicInfo->setTextFormat(Qt::PlainText);
    lblPublicInfo->move(Px(480), Px(2040));
    cmdOK = new QPushButton(LocText(QStringLiteral("&OK")), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Px(6120), Px(3120), Px(1095), Px(375));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(LocText(QStringLiteral("&Abbrechen")), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Px(4920), Px(3120), Px(1095), Px(375));
    connect(cmdOK, &QPushButton::clicked, this, &frmSaveAs::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSaveAs::cmdCancel_Click);
    ApplyColors(this);
}

void frmSaveAs::Form_Activate(SaveAsMode mode) {
    answer_ = SaveAsAnswer{};
    const bool import = mode == SaveAsMode::Import;
    setWindowTitle(import ? QStringLiteral("Vokabeldatei aus Version 2 importieren")
                                 : QStringLiteral("Kopie speichern"));
    optPrivate->setText(import ? QStringLiteral("Zu &privaten Vokabeldateien hinzufügen")
                                      : QStringLiteral("&Private Kopie der Vokabeldatei anfertigen"));
    optPublic->setText(import ? QStringLiteral("Zu &öffentlichen Vokabeldateien hinzufügen")
                                     : QStringLiteral("&Öffentliche Kopie der Vokabeldatei anfertigen"));
    const int w = width() - 2 * lblPrivateInfo->x();
    lblPrivateInfo->setText(
        FormatMsg(QStringLiteral("Private Vokabeldateien sind im Ordner ~1 gespeichert und können nur von Ihnen "
                                 "geöffnet, verwendet und verändert werden."),
                  {PrivateVocRoot(user_)}) +
        " " +
        QStringLiteral("Andere Anwender, die sich beim Starten des Programms mit einem anderen Kürzel identifizieren, "
                       "haben keinen Zugriff auf diese Dateien."));
    lblPublicInfo->setText(FormatMsg(QStringLiteral("Öffentliche Vokabeldateien sind im Ordner ~1 gespeichert und "
                                                    "können von allen Anwendern geöffnet und verwendet werden."),
                                     {PublicVocRoot()}));
    for (QLabel* l : {lblPrivateInfo, lblPublicInfo}) l->resize(w, l->heightForWidth(w));
    // The controls stand below the grown labels; the window keeps its size.
    optPublic->move(optPublic->x(), lblPrivateInfo->y() + lblPrivateInfo->height() + 16);
    lblPublicInfo->move(lblPublicInfo->x(), optPublic->y() + optPublic->height() + 8);
    cmdCancel->move(cmdCancel->x(), lblPublicInfo->y() + lblPublicInfo->height() + 16);
    cmdOK->move(cmdOK->x(), cmdCancel->y());
    (file_.File.Private ? optPrivate : optPublic)->setChecked(true);
    cmdOK->setFocus();
    // Over the main window, not wherever the screen's middle is.
    if (mdiFrame::Exists()) CenterOnMain(this);
}

void frmSaveAs::cmdOK_Click() {
    answer_ = SaveAsAnswer{false, optPrivate->isChecked()};
    hide();
    done(QDialog::Accepted);
}

void frmSaveAs::cmdCancel_Click() {
    answer_ = SaveAsAnswer{true, optPrivate->isChecked()};
    hide();
    done(QDialog::Rejected);
}

void frmSaveAs::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSaveAs::closeEvent(QCloseEvent* event) {
    // A close by the frame counts as Cancel; the window stays loaded.
    cmdCancel_Click();
    event->ignore();
}
