#pragma once
// The short-information window: shows the title and text of the current help
// topic (gHelpTopic), two switches for the automatic display, a button that opens
// the full help of the topic, and OK. It is always shown modally by ShowShortInfo.
#include <QWidget>

struct OptTable;
struct UserRec;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class frmHint : public QWidget {
    Q_OBJECT
public:
    // The one short-information window (created on first use).
    static frmHint& Default();
    static bool Exists();
    frmHint(UserRec& user, OptTable& opts, QWidget* parent = nullptr);
    ~frmHint() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblHint = nullptr;
    QFrame* f3dOptions = nullptr;
    QLabel* lblLinLine = nullptr;
    QCheckBox* chkHintAuto = nullptr;
    QCheckBox* chkHintOff = nullptr;
    QPushButton* cmdShowHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Sets the two check boxes from the options.
    void LoadSwitches();
    // Writes the check boxes back into the options.
    void SaveSwitches();
    // Saves the switches, hides the window and shrinks it to its empty size.
    void CloseHint();

    void cmdOK_Click();
    void cmdShowHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The signed-in user (an empty short name before the sign-in), whose help
    // calls are counted.
    UserRec& user_;
    // The session's option store, which the sign-in hint's mark must leave as it was.
    OptTable& opts_;
    void Form_Load();
    void Form_Activate();
    void FitWidth();
    // Marks the sign-in hint as shown in the program's copy of the window options.
    void KeepLoginHintOff();
};
