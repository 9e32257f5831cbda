#pragma once
// The training options dialog "Optionen zum Vokabeltraining": six tabs over the
// training options (option group 7) and the switch that highlights the important
// ones. The controls hold the edited values; only OK takes them into the option
// store and the user's OptTrain-A.dat. Cancel, Escape and the close box reload
// the user's file. The music tab also imports a title into the user's music folder.
#include "core/window/OkCancelDialog.h"

struct Session;

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class frmOptions : public OkCancelDialog {
    Q_OBJECT
public:
    static frmOptions& Default();
    static bool Exists();
    explicit frmOptions(Session& session, QWidget* parent = nullptr);
    ~frmOptions() override;

    QTabWidget* tabOpt = nullptr;
    std::array<QLabel*, 6> lblShpOpt{};
    QCheckBox* chkHighlight = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPrefs = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Tab 0 "&Layout".
    QComboBox *cboPosQA = nullptr, *cboStyleQA = nullptr, *cboPosRTF = nullptr, *cboStyleRTF = nullptr,
              *cboPosMC = nullptr, *cboStyleMC = nullptr, *cboPosControl = nullptr, *cboPosBox = nullptr,
              *cboStyleBox = nullptr, *cboPosStat = nullptr, *cboStyleStat = nullptr, *cboMCLayout = nullptr;
    QLabel *lblColQA = nullptr, *lblColRTF = nullptr, *lblColMC = nullptr, *lblColBox = nullptr, *lblColStat = nullptr,
           *lblColHead = nullptr, *lblColClick = nullptr;
    QLineEdit *txtMCSizeH = nullptr, *txtMCSizeV = nullptr;
    QCheckBox *chkShowBox = nullptr, *chkShowStat = nullptr, *chkPosQADict = nullptr;
    // Tab 1 "&Anzeige".
    std::array<QComboBox*, 4> cboAlign{};
    std::array<QLineEdit*, 2> txtExpMin{}, txtExpMax{};
    std::array<QToolButton*, 2> updExpMinUp{}, updExpMinDown{}, updExpMaxUp{}, updExpMaxDown{};
    QLineEdit *txtDeskSizeXAbf = nullptr, *txtDeskSizeYAbf = nullptr, *txtDeskSizeXCon = nullptr,
              *txtDeskSizeYCon = nullptr;
    QComboBox *cboDispInfoAbf = nullptr, *cboDispInfoCon = nullptr, *cboDispSentAbf = nullptr,
              *cboDispSentCon = nullptr, *cboEqualizeScale = nullptr;
    QCheckBox *chkBoxShowNums = nullptr, *chkBoxAnim = nullptr, *chkSlowScrollUse = nullptr, *chkShowChapter = nullptr,
              *chkAlignSent = nullptr, *chkInfoSymbols = nullptr;
    QLineEdit *txtBoxAnimLen = nullptr, *txtSlowScrollTime = nullptr;
    QLabel* lblBoxAnimUnit = nullptr;
    // Tab 2 "&Steuerung".
    QCheckBox *chkInputOn = nullptr, *chkInputMarkPerm = nullptr, *chkInputMarkShEnter = nullptr,
              *chkShowSpecialChar = nullptr, *chkAnswerLinesShow = nullptr, *chkRateCapitals = nullptr,
              *chkRateAccents = nullptr, *chkRateLimitUse = nullptr, *chkRatePart = nullptr;
    QComboBox *cboRateStyle = nullptr, *cboAbfMisMode = nullptr, *cboControlVis = nullptr;
    QLineEdit* txtRateLimit = nullptr;
    // Tab 3 "Media".
    std::array<QComboBox*, 12> cboAudioPlayMode{};
    std::array<QComboBox*, 4> cboPlayMode{};  // 1 to 3
    QComboBox* cboFrmMedShowPos = nullptr;
    QLineEdit *txtPlayAudioDelay = nullptr, *txtPlayAudioDelayClick = nullptr, *txtFrmMedShowSize = nullptr;
    // Tab 4 "&Funktionen".
    QCheckBox *chkSysChange = nullptr, *chkSysChangeShow = nullptr, *chkSysChangeSave = nullptr, *chkBreakOn = nullptr,
              *chkBreakGong = nullptr;
    QLineEdit *txtSysChangeGoal = nullptr, *txtSpellMisMin = nullptr, *txtSpellMisMax = nullptr, *txtBreakMin = nullptr,
              *txtBreakSec = nullptr, *txtAutoSaveUnitMin = nullptr;
    QLabel *lblBreakMinUnit = nullptr, *lblBreakSecUnit = nullptr, *lblAutoSaveUnit = nullptr;
    QComboBox *cboMisCountFirst = nullptr, *cboWindowMaximize = nullptr;
    // Tab 5 "Musik".
    QCheckBox *chkMusicTrain = nullptr, *chkMusicBreak = nullptr, *chkMusicBreakFinish = nullptr,
              *chkMusicRest = nullptr;
    QLabel* lblMusicTrainType = nullptr;
    QListWidget* lstMusicTrainType = nullptr;
    std::array<QListWidget*, 2> lstMusic{};
    QPushButton* cmdMusicAdd = nullptr;

    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void cmdPrefs_Click();
    void cmdMusicAdd_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session whose options, systems and music folder the window edits.
    Session& session_;
    void Form_Load();
    void Form_Activate();
    void OptionsSet();
    void OptionsGet();
    void FillPosRTF();
    void FillPosBoxStat();
    void PosPicked(bool pickedBox);
    void ShowColorLabels();
    void PickColor(QLabel* label);
    void ShowHighlight();
    void ShowMusicTypes();
    void ShowDependencies();
    void FillMusicLists();
    void TakeMusic();
    // The field rules: entering selects the text, keys step it, leaving clamps it.
    void Field_KeyDown(QLineEdit* box, int16_t& keyCode, int16_t shift);
    void Field_Validate(QLineEdit* box);
    void ValidateFocused();
    void ExpSpin(QLineEdit* box, bool up, float fallback);
    void UpdateUnitCaptions();

    // Building the tabs.
    QWidget* BuildLayoutTab();
    QWidget* BuildDisplayTab();
    QWidget* BuildControlTab();
    QWidget* BuildMediaTab();
    QWidget* BuildFunctionsTab();
    QWidget* BuildMusicTab();
    QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, int32_t key);
    QComboBox* Combo(QWidget* parent, const char* name, const QString& list, std::vector<int32_t> keys);
    QLineEdit* Field(QWidget* parent, const char* name, int32_t key, bool single);
    QLabel* ColorLabel(QWidget* parent, const char* name, std::vector<int32_t> keys);

    // The controls bound to options; every key bound is one of the session's
    // training options.
    struct CheckBind {
        QCheckBox* box;
        int32_t key;
    };
    struct ComboBind {
        QComboBox* box;
        QString list;
        std::vector<int32_t> keys;
    };
    struct FieldBind {
        QLineEdit* box;
        int32_t key;
        bool single;
    };
    struct ColorBind {
        QLabel* label;
        std::vector<int32_t> keys;
    };
    std::vector<CheckBind> checks_;
    std::vector<ComboBind> combos_;
    std::vector<FieldBind> fields_;
    std::vector<ColorBind> colors_;
    int fillDepth_ = 0;
    bool loaded_ = false;
};
