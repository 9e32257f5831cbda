#pragma once
// The new-user window: full name, short name and an optional password. A
// borderless child of the main window that works with its command bar (Next runs
// cmdOK_Click, Back cmdBack_Click). A short name that exists can be taken over
// with its password, or overwritten.
#include "users/UserFile.h"

#include <QWidget>

struct Session;
class QLabel;
class QLineEdit;

class frmNewUser : public QWidget {
    Q_OBJECT
public:
    // The one new-user window of the program (created on first use).
    static frmNewUser& Default();
    static bool Exists();
    frmNewUser(Session& session, const OpenVocFile& file, StyleTable& styles, QWidget* parent = nullptr);
    ~frmNewUser() override;

    QLabel* lblNewUserWelcome = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblNameAsterisk = nullptr;
    QLabel* lblShortcut = nullptr;
    QLineEdit* txtShortcut = nullptr;
    QLabel* lblShortcutAsterisk = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* lblPassword2 = nullptr;
    QLineEdit* txtPassword2 = nullptr;
    QLabel* lblProceed = nullptr;

    // Next: checks the input and creates, takes over or overwrites the user.
    void cmdOK_Click();
    // Back: abandons the input and returns to the sign-in.
    void cmdBack_Click();
    // The user closes the window: acts as Back and keeps the window from closing.
    bool Form_QueryUnload();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The session a new or taken-over user starts.
    Session& session_;
    // Where the new user's settings are loaded.
    const UserSettingsTarget settingsOf_;
    void Form_Load();
    void Form_Activate();
    void txt_Change();
    void ClearBoxes();
    void Unload();
    // Escape goes to the main window's command keys; true when the key was taken.
    bool Form_KeyPress(int key);
    // Moves the main window to the step (0 sign-in, 1 language folders).
    void SetMenuStep(int step);

    bool unloadByCode_ = false;
};
