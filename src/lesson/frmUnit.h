#pragma once
// The lesson settings window "Einstellungen für die Lektion", shown at step 4
// beside the training-type panel: the settings of the chosen training type on five
// tab pages. Its state is the record F (lesson/UnitForm.h), which the storage,
// visibility and start rules work on; the window mirrors it in its controls.
#include "core/hooks/MainState.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/UnitForm.h"
#include "lesson/UnitStart.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QWidget>
#include <array>

class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

class frmUnit : public QWidget {
    Q_OBJECT
public:
    static frmUnit& Default();
    static bool Exists();
    frmUnit(Lesson& lesson, const LessonStartState& state, Selection& selection);
    ~frmUnit() override;

    UnitForm F;
    // The system editor's selection, set to the chosen learning system, and the
    // flag that the learning system list is to be filled anew.
    SysEditState& SysEdit;
    SysChartState& Chart;  // the box chart state the chart windows share
    Lesson& Unit;          // the lesson the window sets up and starts
    MainState& Main;       // the status line shows the started lesson
    OpenVocFile& File;     // the file whose entries the lesson takes
    // The learner's systems, options, setups and tester level.
    Session& Sess;
    // The selection whose shown count the settings' hints read.
    Selection& Sel;

    QTabWidget* tabUnit = nullptr;
    std::array<QLabel*, 5> lblShpUnit{};
    // Page 0.
    QGroupBox* f3dCont = nullptr;
    std::array<QRadioButton*, 2> optCont{};
    QGroupBox* f3dModusChks = nullptr;
    std::array<QCheckBox*, 2> chkModusUse{};
    std::array<QLabel*, 2> lblModus{}, lblLang1{}, lblLang2{};
    std::array<QPushButton*, 2> cmdDirec{};
    QGroupBox* f3dLearnMode = nullptr;
    QLabel* lblLearnMode = nullptr;
    std::array<QRadioButton*, 2> optLearnMode{};
    QLabel* lblNoOptions = nullptr;
    QCheckBox* chkHAPIUse = nullptr;
    std::array<QRadioButton*, 2> optUKUS{};
    // Page 1.
    QComboBox* cboMod = nullptr;
    std::array<QLabel*, 2> lblMod{};
    std::array<QGroupBox*, 2> f3dModus{};
    std::array<QLabel*, 2> lblShowAdd{}, lblAsk{};
    std::array<QCheckBox*, 2> chkShowForms{}, chkShowOther{}, chkShowOtherF{}, chkAskSeply{}, chkShowRest{};
    std::array<QCheckBox*, 2> chkLimitUse{}, chkLimitFirst{};
    std::array<QLineEdit*, 2> txtLimit{};
    QLabel* lblDispSent = nullptr;
    // Page 2.
    QLabel* lblLearn = nullptr;
    QComboBox* cboLearnSys = nullptr;
    PictureBox* picBox = nullptr;
    // Page 3.
    std::array<QGroupBox*, 2> f3dTime{};
    std::array<QCheckBox*, 2> chkTimeUse{};
    std::array<QRadioButton*, 2> optTimeAllUse{}, optTimePartUse{};
    std::array<QLineEdit*, 2> txtTimeAll{}, txtTimeVoc{}, txtTimeSent{};
    // Page 4.
    QGroupBox *f3dView = nullptr, *f3dSuper = nullptr, *f3dWritten = nullptr, *f3dConnect = nullptr,
              *f3dMChoice = nullptr, *f3dMConnect = nullptr;
    QLineEdit* txtViewPairs = nullptr;
    QWidget* updnView = nullptr;
    std::array<QLineEdit*, 5> txtSuperTime{};
    QCheckBox* chkSuperKeepQu = nullptr;
    std::array<QScrollBar*, 3> hsbGapPerc{};
    std::array<QLabel*, 3> lblGapPerc{};
    QCheckBox *chkGapMisGenUse = nullptr, *chkGapMisGenIfNec = nullptr, *chkGapFixAltNumUse = nullptr,
              *chkGapAddWrongUse = nullptr;
    QLineEdit *txtGapFixAltNum = nullptr, *txtGapAddWrong = nullptr;
    QLineEdit *txtConPairs = nullptr, *txtConWrongL = nullptr, *txtConWrongR = nullptr;
    QWidget* updnConnect = nullptr;
    QCheckBox* chkConOnlyOne = nullptr;
    QLineEdit* txtMCnAlt = nullptr;
    QCheckBox *chkAltWrong = nullptr, *chkAltThisUnit = nullptr;
    QRadioButton *optAltOtherEntries = nullptr, *optAltMisGen = nullptr;
    QLabel* lblCatMatch = nullptr;
    class QListWidget* lstCatMatch = nullptr;
    // Outside the tab strip.
    QPushButton* cmdPrefs = nullptr;
    QPushButton* cmdCheat = nullptr;
    QLabel* lblMisGenWarn = nullptr;
    QLabel* lblWarning = nullptr;

    void Form_Load();
    void Form_Activate();
    void cboLearnSys_Click();
    // The preview chart of the chosen learning system.
    void DrawSysPreview();
    void cmdPrefs_Click();
    void cmdCheat_Click();
    void cmdDirec_Click(int i);
    // The validation of a numeric field (limits, default, then stores).
    void ValidateField(QLineEdit* box);
    // Up (+1) or down (-1) on a spin button of txtConPairs or txtViewPairs.
    void Spin(QLineEdit* box, int step);

public slots:
    void SetTrain(int type);
    void ShowElements();
    void cmdStart_Click();
    void cmdBack_Click();
    void CloseForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPage0(QWidget* page);
    void BuildPage1(QWidget* page);
    void BuildPage2(QWidget* page);
    void BuildPage3(QWidget* page);
    void BuildPage4(QWidget* page);
    void Connect();
    // Controls -> F, and F -> controls (shown flags, captions, values).
    void PullForm();
    void PushForm();
    void Store();
    void Relayout();
    void FillCategoryList();
    void SelectFirstShownPage();
    void ValidatePending();
    bool closingByProgram_ = false;
};
