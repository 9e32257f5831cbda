#include "users/frmAskUser.h"
#include "core/hooks/StartQuestion.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "media/Music.h"
#include "media/frmMedNotFound.h"
#include "platform/Dialogs.h"
#include "users/Digest.h"
#include "users/SignIn.h"
#include "users/frmNewUser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>

namespace {

constexpr int32_t kOptWindowMaximize = 72153;  // Integer: 2 maximises the main window at sign-in
const QString kAnonym = "anonym";

// Design size in twips.
constexpr int kWidthTwips = 3825;
constexpr int kHeightTwips = 1065;

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

frmAskUser& frmAskUser::Default() {
    return DefaultWindow<frmAskUser>();
}

bool frmAskUser::Exists() { return WindowExists<frmAskUser>(); }

frmAskUser::~frmAskUser() {
    ForgetWindow(this);
}

frmAskUser::frmAskUser(Session& session, const OpenVocFile& file, StyleTable& styles, MainState& mainState,
                       QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), mainState_(mainState), settingsOf_{session, file, styles} {
    setObjectName("frmAskUser");
    setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);

    lblUser = new QLabel(QStringLiteral("&Anwender:§au0001§"), this);
    lblUser->setObjectName("lblUser");
    lblUser->setGeometry(8, 11, 72, 17);
    txtUser = new QLineEdit(this);
    txtUser->setObjectName("txtUser");
    txtUser->setGeometry(82, 8, 100, 22);
    lblUser->setBuddy(txtUser);

    lblPassword = new QLabel(QStringLiteral("&Passwort:§au0002§"), this);
    lblPassword->setObjectName("lblPassword");
    lblPassword->setGeometry(lblUser->geometry());
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setGeometry(txtUser->geometry());  // same place and size as txtUser
    lblPassword->setBuddy(txtPassword);
    lblPassword->hide();
    txtPassword->hide();

    cmdOK = new QPushButton(QStringLiteral("&OK§au0003§"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(190, 7, 57, 24);
    cmdNewUser = new QPushButton(QStringLiteral("&Neue Anwender bitte hier klicken§au0004§"), this);
    cmdNewUser->setObjectName("cmdNewUser");
    cmdNewUser->setGeometry(8, 40, 239, 24);
    // Enter belongs to the text boxes, not to a default button.
    cmdOK->setAutoDefault(false);
    cmdNewUser->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &frmAskUser::cmdOK_Click);
    connect(cmdNewUser, &QPushButton::clicked, this, &frmAskUser::cmdNewUser_Click);
    txtUser->installEventFilter(this);
    txtPassword->installEventFilter(this);
    LocForm(this);
}

void frmAskUser::Form_Load() {
    LocForm(this);
    // Centred at 500/800 of the title window's width and 12 pixels above its
    // bottom; the title window fills the main window's client area.
    if (MainWindow()) {
        const QWidget* area = MainClientArea()->viewport();
        const QPoint topLeft = area->mapToGlobal(QPoint(0, 0));
        const int32_t centerX = (topLeft.x() + area->width() * 500 / 800) * kTwipsPerPixel;
        const int32_t centerY = (topLeft.y() + area->height() - 12) * kTwipsPerPixel;
        const FormRect r = CalcFormPos(TwipsWidth(this), TwipsHeight(this), centerX, centerY);
        MoveTwips(this, r.left, r.top);
    }
    ApplyColors(this);
    QPalette pal = cmdOK->palette();
    pal.setColor(QPalette::Button, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::ButtonText, pal.color(QPalette::HighlightedText));
    cmdOK->setPalette(pal);
}

void frmAskUser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmAskUser::Form_Activate() {
    try {
        // An empty caption would let the desktop show the executable's lower-case
        // name; the window carries the program's own name instead.
        setWindowTitle(GetPrgTitle(false, 0));
        Form_Load();
        if (!CoPlayerSignIn()) {
            // A sign-in starts afresh: no navigation waits, and the windows of a
            // lesson that may still be loaded are unloaded.
            mainState_.NavRequest.clear();
            SetMouseNormal();
            if (frmMedNotFound::Exists()) UnloadFormSafe(&frmMedNotFound::Default());
        }
        cmdNewUser->setText(CoPlayerSignIn() ? LocText(QStringLiteral("&Mitspieler hat kein Kürzel§au0005§"))
                                          : LocText(QStringLiteral("&Neue Anwender bitte hier klicken§au0004§")));
        ShowNameEntry();
        if (CoPlayerSignIn()) {
            txtUser->clear();
        } else {
            const QString proposal = GetAutoUser();
            txtUser->setText(proposal.isEmpty() ? kAnonym : proposal);
        }
        txtUser->selectAll();
        SetFocusSafe(txtUser);
        // The sign-in's own help topic, so that its short information can show.
        SetDlgHelpTopic(this);
    } catch (...) {
        // The proposed name and the focus are conveniences; the learner types the name as usual.
    }
}

bool frmAskUser::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnterKey(event)) {
        if (watched == txtUser) cmdOK_Click();
        else if (watched == txtPassword) txtPassword_Enter();
        else return QDialog::eventFilter(watched, event);
        return true;  // the key is swallowed
    }
    return QDialog::eventFilter(watched, event);
}

void frmAskUser::ShowNameEntry() {
    lblUser->show();
    txtUser->show();
    lblPassword->hide();
    txtPassword->hide();
}

void frmAskUser::StartPasswordEntry() {
    txtUser->clear();
    lblUser->hide();
    txtUser->hide();
    lblPassword->show();
    txtPassword->show();
    TriesLeft = 3;
    SetFocusSafe(txtPassword);
}

void frmAskUser::cmdOK_Click() {
    if (txtPassword->isVisible()) {
        txtPassword_Enter();
        return;
    }
    const QString n = txtUser->text();
    // A co-player signs in with the user's own password only: no tester sign-in.
    if (!CoPlayerSignIn() && IsTesterName(n)) {
        TesterSignIn = true;
        pending_ = UserLoad{};
        StartPasswordEntry();
        return;
    }
    // The short name is outside input: it must name one folder inside the users folder.
    if (!n.isEmpty() && !IsSafeShortName(n)) {
        MsgBox(LocText(QStringLiteral("Dieses Kürzel ist nicht zulässig. Ein Kürzel hat höchstens 8 Zeichen, "
                                      "ohne Schrägstriche und Steuerzeichen und ohne Leerzeichen am Anfang oder "
                                      "Ende, und es ist weder \".\" noch \"..\".§au0006§")),
               vbExclamation);
        SetFocusSafe(txtUser);
        return;
    }
    if (!n.isEmpty() && UserFileExists(n)) {
        // Read into a record of its own: the signed-in user takes it only when the password passes.
        pending_ = ReadUserRec(FindUserFolder(n));
        if (pending_.rec.ShortName.isEmpty()) return;
        if (!pending_.rec.PasswordDigest.isEmpty()) {
            TesterSignIn = false;
            StartPasswordEntry();
            return;
        }
        TakeUserRec(SignedIn(), std::move(pending_), true, CoPlayerSignIn() ? nullptr : &settingsOf_);
        pending_ = UserLoad{};
        LoginDone();
        return;
    }
    if (n == kAnonym) {
        // A co-player's "anonym" leaves the main player's options in the store.
        MakeUserRec(SignedIn(), kAnonym, kAnonym, QString(), CoPlayerSignIn() ? nullptr : &session_);
        LoginDone();
        return;
    }
    if (CoPlayerSignIn() && !n.isEmpty()) {
        QString msg = LocText(QStringLiteral("Ein Anwender mit diesem Kürzel ist dem ~1 noch nicht bekannt.§au0007§"));
        FormatMsg(msg, {GetPrgTitle(false, 0)});
        msg += ' ' + LocText(QStringLiteral("Wenn Sie dennoch mitspielen möchten, klicken Sie bitte auf die "
                                            "Schaltfläche 'Mitspieler hat kein Kürzel'!§au0008§"));
        MsgBox(msg, vbOKOnly);
        return;
    }
    const bool coPlayer = CoPlayerSignIn();
    CloseSignIn();
    if (coPlayer) return;  // the record stays empty: the memory game takes it as cancelled
    ShowNewUser();
}

void frmAskUser::ShowNewUser() { MainShowWithCmdGen(&frmNewUser::Default(), "frmNewUser"); }

void frmAskUser::txtPassword_Enter() {
    const QString typed = txtPassword->text();
    if (TesterSignIn) {
        const int16_t level = TesterCodeLevel(typed);
        if (level > 0) {
            // The tester sign-in is no way past a password: it signs in only the
            // automatically chosen user when that user has none.
            const QString name = GetAutoUser();
            UserLoad load = name.isEmpty() ? UserLoad{} : ReadUserRec(name);
            if (!load.rec.ShortName.isEmpty() && load.rec.PasswordDigest.isEmpty()) {
                if (!CoPlayerSignIn()) session_.TesterLevel = level;
                txtPassword->clear();
                txtPassword->hide();
                TakeUserRec(SignedIn(), std::move(load), false, CoPlayerSignIn() ? nullptr : &settingsOf_);
                QApplication::processEvents();
                LoginDone();
                return;
            }
        }
    } else if (!pending_.rec.ShortName.isEmpty() && PasswordMatches(pending_.rec.PasswordDigest, typed)) {
        txtPassword->clear();
        txtPassword->hide();
        TakeUserRec(SignedIn(), std::move(pending_), true, CoPlayerSignIn() ? nullptr : &settingsOf_);
        pending_ = UserLoad{};
        LoginDone();
        return;
    }
    WrongPassword();
}

void frmAskUser::WrongPassword() {
    if (!CoPlayerSignIn()) session_.TesterLevel = 0;
    MsgBox(LocText(QStringLiteral("Falsches Passwort!§au0009§")), vbCritical);
    txtPassword->clear();
    --TriesLeft;
    if (TriesLeft > 0) {
        SetFocusSafe(txtPassword);
        return;
    }
    txtUser->clear();
    ShowNameEntry();
    update();
    // The refused user's file keeps the time of the refusal (the user information
    // window reports it); nothing else of the account changes.
    if (!TesterSignIn && !pending_.rec.ShortName.isEmpty()) StoreFailedLogin(pending_.rec.ShortName, NowDayNumber());
    pending_ = UserLoad{};
    SetFocusSafe(txtUser);
}

void frmAskUser::LoginDone() {
    txtPassword->hide();
    lblPassword->hide();
    txtUser->hide();
    lblUser->hide();
    update();
    const bool coPlayer = CoPlayerSignIn();
    if (coPlayer) SignedIn().LoginAt = NowDayNumber();
    else StartUserSession(session_);
    CloseSignIn();
    if (coPlayer) return;
    if (MainWindow()) {
        if (session_.Opts.Int(kOptWindowMaximize) == 2) MainWindow()->showMaximized();
        // The question about version-1 data leads to the next step itself.
        if (!AskConvertAtStart(session_.User, session_.Opts)) MainSetMenuStep(false, 1);
    }
    PlayMusic(kMusicRest);
}

void frmAskUser::cmdNewUser_Click() {
    if (CoPlayerSignIn()) {
        // A guest without a user folder: nothing is read or written for it.
        UserRec& guest = SignedIn();
        guest = gUserTemplate;
        guest.ShortName = '$' + txtUser->text();
        LoginDone();
        return;
    }
    CloseSignIn();
    ShowNewUser();
}

void frmAskUser::reject() { Form_KeyPressEscape(); }

UserRec& frmAskUser::SignedIn() { return coPlayer_ ? *coPlayer_ : session_.User; }

void frmAskUser::BeginCoPlayerSignIn(UserRec& player) {
    coPlayer_ = &player;
    txtUser->clear();
}

void frmAskUser::SignInCoPlayer(UserRec& player) {
    BeginCoPlayerSignIn(player);
    MainShowWithCmdGen(this, QStringLiteral("frmAskUser"));
    coPlayer_ = nullptr;  // the window returns when it is closed: the mode ends with it
}

void frmAskUser::Form_KeyPressEscape() {
    if (txtPassword->isVisible()) {
        if (!CoPlayerSignIn()) session_.TesterLevel = 0;
        txtUser->clear();
        txtPassword->clear();
        pending_ = UserLoad{};
        ShowNameEntry();
        update();
        SetFocusSafe(txtUser);
    } else if (CoPlayerSignIn()) {
        SignedIn() = gUserTemplate;
        CloseSignIn();
    }
}

void frmAskUser::CloseSignIn() {
    pending_ = UserLoad{};
    coPlayer_ = nullptr;
    unloadByCode_ = true;
    HideFormTracked(this);
    done(QDialog::Accepted);
    unloadByCode_ = false;
    QApplication::processEvents();
}

void frmAskUser::closeEvent(QCloseEvent* event) {
    // A close by the program passes; only the user's close (from the window
    // system) is a request to end the sign-in.
    if (unloadByCode_ || !event->spontaneous()) {
        pending_ = UserLoad{};
        event->accept();
        return;
    }
    if (Form_QueryUnload()) event->accept();
    else event->ignore();
}

bool frmAskUser::Form_QueryUnload() {
    if (CoPlayerSignIn()) {
        CloseSignIn();
        return true;
    }
    RunMainCommand(QStringLiteral("mnuExit"));
    return false;
}
