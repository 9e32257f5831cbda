#pragma once
// The notice "Pause" that a running lesson shows while it is paused: the training
// window stops its clocks, shows it modally and goes on when the learner
// confirms (OK, Enter, Escape or the close box).
#include <QWidget>

class QLabel;
class QPushButton;

class frmPause : public QWidget {
    Q_OBJECT
public:
    static frmPause& Default();
    static bool Exists();
    ~frmPause() override;

    QLabel* lblPause = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmPause(QWidget* parent = nullptr);
    void Form_Load();
};

// Shows the notice modally and returns when the learner has confirmed it.
void ShowPauseDialog();
