#pragma once
// The question window at the start: has an old version been installed? It opens
// the import window or goes on to the language-folder list. It is shown after the
// sign-in while the user has not imported version-1 data and a version-1 folder
// is set up (the folder last chosen in the import window).
#include <QWidget>

struct OptTable;
struct Session;
struct UserRec;
class QLabel;
class QPushButton;

class frmAskConvert : public QWidget {
    Q_OBJECT
public:
    static frmAskConvert& Default();
    static bool Exists();
    explicit frmAskConvert(Session& session, QWidget* parent = nullptr);
    ~frmAskConvert() override;

    QLabel *Label2 = nullptr, *lblInfo = nullptr;
    QPushButton *cmdConvert = nullptr, *cmdNoOldVersion = nullptr;

    // True when the question is due for the signed-in user (userOpts: the user's
    // settings, which hold the version-1 folder).
    static bool IsDue(const UserRec& user, const OptTable& userOpts);
    // Shows the question through the main window when it is due for the signed-in
    // user (the main window's answer to AskConvertAtStart); true when it was shown.
    static bool ShowWhenDue(const UserRec& user, const OptTable& userOpts);

public slots:
    void cmdConvert_Click();
    void cmdNoOldVersion_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The signed-in user, whose answer is kept in the record.
    Session& session_;
    UserRec& user_;
    void Leave();
    bool leaving_ = false;
};
