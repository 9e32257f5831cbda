#pragma once
// The best list window "Bestenliste": a category chosen in a combo box and up to
// ten ranks with the user's name and score, on a board. Every activation reads
// all user files again; OK (the command bar's) stores the category and returns to
// the main window's menu.
#include "training/services/HallOfFame.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
struct OptTable;

class frmHallOfFame : public QWidget {
    Q_OBJECT
public:
    // userOpts: the session's options, which keep the category shown.
    explicit frmHallOfFame(OptTable& userOpts, QWidget* parent = nullptr);
    static frmHallOfFame& Default();
    static bool Exists();
    ~frmHallOfFame() override;

    QComboBox* cboHallOfFame = nullptr;
    QLabel* lblShpBoard = nullptr;
    QLabel* lblNumCapt = nullptr;
    QLabel* lblNameCapt = nullptr;
    QLabel* lblScoreCapt = nullptr;
    // Rank rows; row 0 exists from the start, further rows are made as needed.
    std::vector<QLabel*> lblNum, lblName, lblScore;

    // Shows the ranks of the chosen category.
    void ShowHallOfFame();
    void cboHallOfFame_Click();
    const FameTable& Table() const { return table_; }

public slots:
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void MakeRankRows(int count);

    OptTable& userOpts_;
    FameTable table_;
    bool settingCombo_ = false;
};
