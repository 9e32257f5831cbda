#pragma once
// The sign-in window: a user signs in by short name and, when the user has one,
// password (three tries). It also signs in a co-player of the memory game
// (SignInCoPlayer): then it only loads the co-player into the game's record of
// that player and closes; the signed-in user stays as it is.
#include "users/UserFile.h"

#include <QDialog>

struct MainState;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAskUser : public QDialog {
    Q_OBJECT
public:
    // The one sign-in window of the program (created on first use).
    static frmAskUser& Default();
    static bool Exists();
    frmAskUser(Session& session, const OpenVocFile& file, StyleTable& styles, MainState& mainState,
               QWidget* parent = nullptr);
    ~frmAskUser() override;

    QLabel* lblUser = nullptr;
    QLineEdit* txtUser = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNewUser = nullptr;

    // Localises the window, places it over the title window and sets its colours;
    // the main window calls it again after placing the title window.
    void Form_Load();
    void cmdOK_Click();
    void cmdNewUser_Click();
    // The user closes the window: ends a co-player's sign-in, else the whole
    // program. True when the window may close.
    bool Form_QueryUnload();
    // Asks for a co-player of the memory game and fills player with the one who
    // signs in: a known user, "anonym" or a guest ("$" and the typed name).
    // player keeps its contents when the sign-in is cancelled.
    void SignInCoPlayer(UserRec& player);
    // Puts the window into the co-player's sign-in for player, without showing it
    // (SignInCoPlayer shows it). The mode ends when the window closes, so that the
    // next sign-in is the main player's again.
    void BeginCoPlayerSignIn(UserRec& player);
    bool CoPlayerSignIn() const { return coPlayer_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session the sign-in starts: its user, counters and tester level.
    Session& session_;
    // The main window's state, whose waiting navigation a sign-in drops.
    MainState& mainState_;
    // Where the signed-in user's settings are loaded (a co-player loads none).
    const UserSettingsTarget settingsOf_;
    void Form_Activate();
    void Form_KeyPressEscape();
    void txtPassword_Enter();
    void StartPasswordEntry();
    void ShowNameEntry();
    void LoginDone();
    void CloseSignIn();
    void WrongPassword();
    // Shows the new-user window in the main window.
    void ShowNewUser();

    bool TesterSignIn = false;
    int TriesLeft = 0;
    UserLoad pending_;           // the user read for the password check, not yet the signed-in user
    bool unloadByCode_ = false;  // the window is closed by the program, not by the user
    UserRec* coPlayer_ = nullptr;  // while a co-player signs in: the record it fills
    // The record a sign-in fills: the co-player's while one signs in, else the session's user.
    UserRec& SignedIn();
};
