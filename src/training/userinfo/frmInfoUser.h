#pragma once
// The user information window "Anwender-Info": the signed-in user's totals, the
// figures of one training type and the learning state per language folder on
// the tab "&Aktueller Stand", the diagram of the day history on "&Entwicklung",
// the change of name and password, the milestone congratulations and the notice
// of a failed sign-in. A child window of the main window with OK in its bar.
#include <QWidget>
#include <array>
#include <vector>

#include "training/services/UserDiagram.h"
#include "users/InfoUserStats.h"

struct OpenVocFile;
struct Selection;
struct Session;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;

class frmInfoUser : public QWidget {
    Q_OBJECT
public:
    static frmInfoUser& Default();
    static bool Exists();
    frmInfoUser(Session& session, OpenVocFile& file, Selection& selection, QWidget* parent = nullptr);
    ~frmInfoUser() override;

    QLabel* lblName = nullptr;
    QGroupBox* f3dPassword = nullptr;
    QLineEdit *txtName = nullptr, *txtPassword = nullptr, *txtPassword2 = nullptr, *txtOldPassword = nullptr;
    QLabel* lblOldPassword = nullptr;
    QPushButton *cmdChange = nullptr, *cmdChangeName = nullptr, *cmdCheat = nullptr;
    QTabWidget* tabStatistic = nullptr;
    QLabel *lblFirstLogin = nullptr, *lblSit = nullptr, *lblUnit = nullptr, *lblWordsAvg = nullptr, *lblTime = nullptr,
           *lblPoints = nullptr, *lblVoc = nullptr, *lblVocPoints = nullptr, *lblPointsSum = nullptr,
           *lblUnit2 = nullptr, *lblWordsAvg2 = nullptr, *lblTime2 = nullptr, *lblnVoc = nullptr, *lblLearned = nullptr,
           *lblVal = nullptr, *lblAge = nullptr, *lblUnits = nullptr;
    QComboBox *cboTrainType = nullptr, *cboFolder = nullptr;
    PictureBox* picDiagram = nullptr;
    QTabBar *tabPeriod = nullptr, *tabGraphType = nullptr;
    std::array<QRadioButton*, 6> optYAxis{};
    QCheckBox* chkWeekly = nullptr;

    void cmdOK_Click();
    void cmdChangeName_Click();
    void cmdChange_Click();
    void cmdCheat_Click();
    void DiaCalc();
    const UserDiagram& Diagram() const { return dia_; }
    const std::vector<FolderStat>& Folders() const { return folders_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session of the signed-in user whose figures are shown and changed.
    Session& session_;
    // The open file: its personal data is saved before the folders are scanned and
    // loaded again after, with the selection it is loaded into.
    OpenVocFile& file_;
    Selection& selection_;
    void Form_Load();
    void Form_Activate();
    void StatCalc();
    void ShowChangeFrame(bool shown);
    void OptionsSet();
    void OptionsGet();
    void cboTrainType_Click();
    void cboFolder_Click();
    void DiaDraw();
    int YAxisIndex() const;
    void Milestones();
    void FailedLoginNotice();

    std::vector<FolderStat> folders_;
    UserDiagram dia_;
    int busyDepth_ = 0;
    bool loaded_ = false;
    bool unloadByCode_ = false;
};
