#include "users/frmNewUser.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "users/Digest.h"
#include "users/SignIn.h"
#include "users/UserFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTimer>
#include <QValidator>

namespace {

// The short-name box takes no character that a folder name on the original
// system could not hold, and no control character: typed or pasted.
class ShortcutValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        static const QString refused = QStringLiteral("?\\/:*<>|\"");
        for (QChar c : input)
            if (refused.contains(c) || c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control)
                return Invalid;
        return Acceptable;
    }
};

QString Title() { return LocText(QStringLiteral("Neuer Anwender§nu0001§")); }

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, bool password) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (password) box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

frmNewUser& frmNewUser::Default() {
    return DefaultWindow<frmNewUser>();
}

bool frmNewUser::Exists() { return WindowExists<frmNewUser>(); }

frmNewUser::~frmNewUser() {
    ForgetWindow(this);
}

frmNewUser::frmNewUser(Session& session, const OpenVocFile& file, StyleTable& styles, QWidget* parent)
    : QWidget(parent), session_(session), settingsOf_{session, file, styles} {
    setObjectName("frmNewUser");
    setWindowTitle(QStringLiteral("Neuer Anwender§nu0001§"));
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(480, 330);

    lblNewUserWelcome = MakeLabel(this, "lblNewUserWelcome", QStringLiteral("Herzlich willkommen zum ~1 !§nu0002§"));
    QFont big = lblNewUserWelcome->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblNewUserWelcome->setFont(big);
    lblNewUserWelcome->setAlignment(Qt::AlignCenter);
    lblInfo = MakeLabel(this, "lblInfo", QString());
    lblInfo->setWordWrap(true);

    lblName = MakeLabel(this, "lblName", QStringLiteral("&Name:§nu0003§"));
    txtName = MakeBox(this, "txtName", false);
    lblNameAsterisk = MakeLabel(this, "lblNameAsterisk", QStringLiteral("* "));
    lblNameAsterisk->setToolTip(QStringLiteral("Eingabe erforderlich§nu0004§"));
    lblShortcut = MakeLabel(this, "lblShortcut", QStringLiteral("&Kürzel:§nu0005§"));
    txtShortcut = MakeBox(this, "txtShortcut", false);
    txtShortcut->setMaxLength(kShortNameMax);
    txtShortcut->setValidator(new ShortcutValidator(txtShortcut));
    lblShortcutAsterisk = MakeLabel(this, "lblShortcutAsterisk", QStringLiteral("* "));
    lblShortcutAsterisk->setToolTip(QStringLiteral("Eingabe erforderlich§nu0004§"));
    lblPassword = MakeLabel(this, "lblPassword", QStringLiteral("&Passwort:§nu0006§"));
    txtPassword = MakeBox(this, "txtPassword", true);
    lblPassword2 = MakeLabel(this, "lblPassword2", QStringLiteral("Pass&wort:§nu0007§"));
    txtPassword2 = MakeBox(this, "txtPassword2", true);
    lblProceed = MakeLabel(this, "lblProceed",
                           QStringLiteral("Wenn Sie Ihre Eingabe beendet haben, klicken Sie bitte in der Statusleiste "
                                          "auf die 'Weiter'- Schaltfläche ( > )§nu0008§"));
    lblProceed->setWordWrap(true);
    lblProceed->hide();
    lblName->setBuddy(txtName);
    lblShortcut->setBuddy(txtShortcut);
    lblPassword->setBuddy(txtPassword);
    lblPassword2->setBuddy(txtPassword2);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 14, 20, 14);
    grid->addWidget(lblNewUserWelcome, 0, 0, 1, 3);
    grid->addWidget(lblInfo, 1, 0, 1, 3);
    const std::tuple<QLabel*, QLineEdit*, QLabel*> rows[] = {
        {lblName, txtName, lblNameAsterisk},
        {lblShortcut, txtShortcut, lblShortcutAsterisk},
        {lblPassword, txtPassword, nullptr},
        {lblPassword2, txtPassword2, nullptr},
    };
    int row = 2;
    for (const auto& [label, box, mark] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (mark) grid->addWidget(mark, row, 2);
        box->installEventFilter(this);
        ++row;
    }
    grid->addWidget(lblProceed, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    connect(txtName, &QLineEdit::textChanged, this, &frmNewUser::txt_Change);
    connect(txtShortcut, &QLineEdit::textChanged, this, &frmNewUser::txt_Change);
    Form_Load();
}

void frmNewUser::Form_Load() {
    LocForm(this);
    lblInfo->setText(
        LocText(
            QStringLiteral("Damit das Programm Ihre persönlichen Lernergebnisse für Sie festhalten kann,§nu0009§")) +
        ' ' +
        LocText(QStringLiteral("geben Sie bitte Ihren Namen und ein Kürzel ein (z.B. Ihre Initialen), mit dem Sie "
                               "sich bei jedem Programmstart identifizieren können!§nu000A§")) +
        ' ' +
        LocText(QStringLiteral("Wenn Sie Ihre Ergebnisse vor dem Zugriff anderer schützen wollen, geben Sie "
                               "außerdem ein Passwort ein und wiederholen Sie es im zweiten Feld zur "
                               "Bestätigung.§nu000B§")));
    setProperty("HelpContextID", 16);
    if (MainWindow()) CenterInMdi(this);
    ApplyColors(this);
}

void frmNewUser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->installEventFilter(this);
    Form_Activate();
}

void frmNewUser::Form_Activate() {
    // The child window's frame takes the window's own fixed size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->resize(frame->sizeHint());
    if (MainWindow()) {
        CenterInMdi(this);
        if (auto* info = MainWindow()->findChild<ImageControl*>(QStringLiteral("imgInfo"))) info->show();
    }
    QString welcome = LocText(QStringLiteral("Herzlich willkommen zum ~1 !§nu0002§"));
    lblNewUserWelcome->setText(FormatMsg(welcome, {GetPrgTitle(false, 0)}));
    update();
    SetFocusSafe(txtName);
    SetMouseNormal();
}

void frmNewUser::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event->key())) return;
    QWidget::keyPressEvent(event);
}

bool frmNewUser::Form_KeyPress(int key) {
    // Escape goes to the main window's command keys: Back while Back is on the bar.
    if (key != Qt::Key_Escape || !MainWindow()) return false;
    int code = 27;
    MainGenKey(code, true);
    return true;
}

bool frmNewUser::eventFilter(QObject* watched, QEvent* event) {
    // The user's close of the child window's frame reaches the frame, not this window.
    if (event->type() == QEvent::Close && watched == parentWidget() && event->spontaneous() && !unloadByCode_) {
        event->ignore();
        Form_QueryUnload();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // Each box selects its whole text when it gets the focus.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() == QEvent::KeyPress && watched != parentWidget() &&
        Form_KeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (IsEnterKey(event)) {
        if (watched == txtName) SetFocusSafe(txtShortcut);
        else if (watched == txtPassword) SetFocusSafe(txtPassword2);
        else if (watched == txtShortcut || watched == txtPassword2) cmdOK_Click();
        else return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmNewUser::txt_Change() { lblProceed->setVisible(!txtName->text().isEmpty() && !txtShortcut->text().isEmpty()); }

void frmNewUser::ClearBoxes() {
    txtName->clear();
    txtShortcut->clear();
    txtPassword->clear();
    txtPassword2->clear();
}

void frmNewUser::Unload() {
    unloadByCode_ = true;
    HideFormTracked(this);
    QApplication::processEvents();
    UnloadFormSafe(this);
    unloadByCode_ = false;
}

void frmNewUser::cmdBack_Click() {
    ClearBoxes();
    session_.TesterLevel = 0;
    Unload();
    SetMenuStep(0);
}

void frmNewUser::SetMenuStep(int step) { MainSetMenuStep(false, step); }

void frmNewUser::cmdOK_Click() {
    QString s = txtShortcut->text();
    if (s.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie ein Kürzel (z.B. Ihre Initialen) ein!§nu000C§")), vbExclamation,
               Title());
        return;
    }
    if (IsTesterName(s)) {
        MsgBox(LocText(QStringLiteral("Dieses Kürzel ist leider nicht erlaubt! Bitte verwenden Sie ein anderes "
                                      "Kürzel.§nu000D§")),
               vbExclamation, Title());
        return;
    }
    // The short name becomes a folder name: one check for every way it comes in.
    if (!IsSafeShortName(s)) {
        MsgBox(LocText(QStringLiteral("Dieses Kürzel ist nicht zulässig. Ein Kürzel hat höchstens 8 Zeichen, "
                                      "ohne Schrägstriche und Steuerzeichen und ohne Leerzeichen am Anfang oder "
                                      "Ende, und es ist weder \".\" noch \"..\".§nu000E§")),
               vbExclamation, Title());
        return;
    }
    if (txtPassword->text() != txtPassword2->text()) {
        MsgBox(LocText(QStringLiteral("Die beiden Passwort-Felder stimmen nicht überein! Bitte geben Sie zweimal "
                                      "dasselbe Passwort ein.§nu000F§")),
               vbOKOnly, LocText(QStringLiteral("Passwort§nu0010§")));
        return;
    }
    bool checkName = true;
    if (const QString existing = FindUserFolder(s); !existing.isEmpty()) {
        // The existing account is read into a record of its own: a refused
        // take-over leaves the signed-in user and the account as they were.
        UserLoad load = ReadUserRec(existing);
        if (!load.rec.PasswordDigest.isEmpty() && !PasswordMatches(load.rec.PasswordDigest, txtPassword->text())) {
            MsgBox(LocText(QStringLiteral("Dieses Kürzel existiert bereits! Sie können nur mit dem richtigen "
                                          "Passwort darauf zugreifen.§nu0011§")),
                   vbOKOnly);
            return;
        }
        const int answer =
            MsgBox(LocText(QStringLiteral("Dieses Kürzel existiert bereits! Soll es überschrieben werden?§nu0012§")),
                   vbYesNoCancel, LocText(QStringLiteral("Warnung§nu0013§")));
        if (answer == vbCancel) return;
        if (answer == vbNo) {
            TakeUserRec(session_.User, std::move(load), true, &settingsOf_);
            StartUserSession(session_);
            txtShortcut->clear();
            txtName->clear();
            Unload();
            SetMenuStep(1);
            return;
        }
        s = existing;
        checkName = false;
    }
    if (checkName && txtName->text().trimmed().isEmpty()) return;
    if (!txtPassword->text().isEmpty()) {
        const QString question =
            LocText(QStringLiteral("Warnung§nu0013§")) + "\n\n" +
            LocText(QStringLiteral("Sie haben ein Passwort eingegeben, um Ihre Ergebnisse zu schützen.§nu0014§")) +
            ' ' +
            LocText(QStringLiteral("Notieren Sie sich dieses Passwort an sicherer Stelle. Wenn Sie es vergessen, "
                                   "können Sie nicht mehr auf Ihre Lernergebnisse und Einstellungen "
                                   "zugreifen.§nu0015§")) +
            "\n\n" + LocText(QStringLiteral("Sind Sie sicher, dass Sie dieses Passwort verwenden möchten?§nu0016§"));
        if (MsgBox(question, vbYesNo + vbExclamation + vbDefaultButton2, Title()) != vbYes) {
            txtPassword->clear();
            txtPassword2->clear();
            return;
        }
    }
    MouseBusyScope busy;
    MakeUserRec(session_.User, s, txtName->text(), txtPassword->text(), &session_);
    ClearBoxes();
    StartUserSession(session_);
    SetUserFolders(session_.User);
    SaveUser(session_.User, &session_);
    LoadUser(session_.User, session_.User.ShortName, false, &settingsOf_);
    SetDlgHelpTopic(this);
    Unload();
    SetMenuStep(1);
}

void frmNewUser::closeEvent(QCloseEvent* event) {
    if (unloadByCode_ || !event->spontaneous() || Form_QueryUnload()) QWidget::closeEvent(event);
    else event->ignore();
}

bool frmNewUser::Form_QueryUnload() {
    cmdBack_Click();
    return false;
}
