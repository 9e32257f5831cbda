#pragma once
// The relaxation break window "Entspannungspause": fills the main window while a
// break runs, recommends closing the eyes for the break's seconds, and lets the
// learner switch further breaks off (saved with the training options at once).
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
struct Session;

class frmBreak : public QWidget {
    Q_OBJECT
public:
    static frmBreak& Default();
    static bool Exists();
    // The break's seconds, its gong and music and the switch of further breaks are
    // the session's training options.
    explicit frmBreak(Session& session, QWidget* parent = nullptr);
    ~frmBreak() override;

    QFrame* f3dBreak = nullptr;
    QLabel* lblHaveABreak = nullptr;
    QCheckBox* chkMoreBreaks = nullptr;
    QLabel* lblMoreBreaksInfo = nullptr;
    // The learner ended the break; cleared when a break begins.
    bool Cancelled = false;

    void Form_Activate();
    void chkMoreBreaks_Click();

public slots:
    // Ends the break early (at the next tick of the break timer).
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void CentreFrame();
    bool settingCheck_ = false;
    Session& session_;  // its training options are saved when the check box changes
};
