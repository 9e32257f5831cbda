#pragma once
// The selection window "Vokabelauswahl": the learner chooses the entries of the open
// vocabulary file that the next activity works on, by marking chapters of the
// chapter directory or by describing entries in criteria rows. It is loaded once and
// afterwards hidden and shown, so its controls keep their contents; OK hands the
// selection to the caller, Cancel returns to where the caller said.
#include "selection/ChapDirView.h"
#include "selection/ChapState.h"
#include "selection/CritState.h"
#include "selection/FilterCall.h"
#include "selection/MassChange.h"
#include "vocdb/SelectionGlobals.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

struct OpenVocFile;
struct OptTable;
struct Session;
struct StyleTable;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Option keys of the selection window.
namespace FilterOpt {
constexpr int32_t Mode = 12001;            // bit 0 criteria mode, bit 1 continue the Tutorium
constexpr int32_t ModeDefault = 82130;     // bit 0 of 12001 for files without settings
constexpr int32_t LastSelCount = 13015;    // entries flagged when the window was last left
constexpr int32_t EdOnlySelected = 11002;  // the editor shows only the selected entries
constexpr int32_t UnitIsTut = 21001;       // the next lesson is a Tutorium lesson
constexpr int32_t CountAlways = 81125;
constexpr int32_t StatsLeft = 81126;
constexpr int32_t ValFromLearned = 81127;
constexpr int32_t HelpLine = 81128;
constexpr int32_t ShowID = 81129;
constexpr int32_t Stat0 = 82131;  // to 82135 Stat4
constexpr int32_t ColorScale = 82136;
constexpr int32_t RestrictMode = 82137;
constexpr int32_t FontLarge = 82138;
constexpr int32_t FiVal = 12020;
constexpr int32_t FiAge = 12021;
constexpr int32_t FiValFrom = 12022;  // to 12025 FiAgeTo
constexpr int32_t FiLimitCrit = 12026;
constexpr int32_t FiLimit = 13017;
constexpr int32_t LimitDefault = 83001;
constexpr int32_t LastSuggestion = 83008;  // training count at the last level suggestion
constexpr int32_t UserLevel = 82001;
}  // namespace FilterOpt

class frmFilter : public QWidget {
    Q_OBJECT
public:
    static frmFilter& Default();
    static bool Exists();
    // Made by its maker (mainwin/WindowMakers.cpp) through Default or Open.
    frmFilter(ChapterDirectory& chapters, Selection& selection, OpenVocFile& file, Session& session,
              OptTable& lessonOpts, const StyleTable& styles, QWidget* parent = nullptr);
    ~frmFilter() override;

    // The window with this call, made with it when it does not exist yet (its first
    // load places it by the caller) and otherwise given it. The caller shows it.
    static frmFilter& Open(const FilterCall& call);
    const FilterCall& Call() const { return call_; }
    // The calls of the windows that reach this one by its name. Another window's
    // call: the receiver of OK and where Cancel returns (the change mode stays).
    Q_INVOKABLE void SetCall(const QString& caller, const QString& returnTo);
    // A new receiver of OK only (the main window's menus, the Tutorium's start).
    Q_INVOKABLE void SetCaller(const QString& caller);
    // The step machine's call: OK leads to the lesson settings, Cancel closes the
    // file, and the activation is counted from here.
    Q_INVOKABLE void CallForLesson();
    // The activation, unless it has run since CallForLesson.
    Q_INVOKABLE void ActivateUnlessDone();

    // Upright mode buttons.
    QPushButton* cmdCrit = nullptr;
    QPushButton* cmdChapDir = nullptr;
    QPushButton* cmdTutor = nullptr;
    QPushButton* cmdCheat = nullptr;

    // The directory frame.
    QFrame* f3dChapDir = nullptr;
    PictureBox* picChapDir = nullptr;
    QScrollBar* vsbChapDir = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<QLabel*, 5> lblColumn{};
    QFrame* f3dChapter = nullptr;
    std::array<QComboBox*, 3> cboChapter{};
    QFrame* f3dFurtherFilter1 = nullptr;
    QLineEdit* txtValFrom = nullptr;
    QLineEdit* txtValTo = nullptr;
    QLineEdit* txtAgeFrom = nullptr;
    QLineEdit* txtAgeTo = nullptr;
    QPushButton* cmdReset = nullptr;
    QFrame* f3dFurtherFilter2 = nullptr;
    QComboBox* cboVal = nullptr;
    QComboBox* cboAge = nullptr;
    QFrame* f3dOptions = nullptr;
    std::array<QComboBox*, 5> cboStats{};
    QCheckBox* chkStatsLeft = nullptr;
    QCheckBox* chkValFromLearned = nullptr;
    QCheckBox* chkChapUnderline = nullptr;
    QCheckBox* chkShowID = nullptr;
    QComboBox* cboDirStyleSizeAdd = nullptr;
    QComboBox* cboFurtherFilter = nullptr;
    QScrollBar* hsbColorScale = nullptr;
    PictureBox* picColSc = nullptr;

    // The criteria frame; rows 1 .. (element 0 unused).
    QFrame* f3dCrit = nullptr;
    std::vector<QLabel*> lblField{nullptr};
    std::vector<QLineEdit*> txtVal{nullptr};
    std::vector<QLabel*> lblRange{nullptr};
    std::vector<QLineEdit*> txtChange{nullptr};
    QComboBox* cboBoole = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdResetFilter = nullptr;
    QPushButton* cmdRangeRefresh = nullptr;
    QLabel* lblFilterHelp = nullptr;
    QLabel* lblChangeCapt = nullptr;
    QFrame* lblLinVert = nullptr;
    QFrame* lblLinHor = nullptr;

    // The change column of the editor's mass change (shown in change mode).
    QFrame* f3dChange = nullptr;
    QPushButton* cmdChangeApply = nullptr;
    QPushButton* cmdChangeDelete = nullptr;
    QPushButton* cmdChangeDouble = nullptr;
    QPushButton* cmdChangeReset = nullptr;
    QFrame* lblLinVert2 = nullptr;
    QFrame* lblShpCrit = nullptr;
    // Width of the criteria frame in change mode.
    static constexpr int kChangeFrameWidth = 580;
    // Width of the frames beside the upright buttons: the design's, or what the
    // bottom frame's rows need in the window's font when that is more.
    int frameWidth_ = 0;
    // The caller is the editor and asked for a mass change.
    bool ChangeModeOn() const;
    void cmdChangeApply_Click();
    void cmdChangeDelete_Click();
    void cmdChangeDouble_Click();
    void cmdChangeReset_Click();
    void txtChange_GotFocus(int16_t row);
    void txtChange_KeyDown(int16_t row, int16_t& keyCode);
    void ShowChangeHint(int16_t row, QLabel* label);

    // The bottom frame.
    QFrame* f3dSel = nullptr;
    QLabel* lblSelCapt = nullptr;
    QLabel* lblSel = nullptr;
    QLabel* lblSelCapt2 = nullptr;
    QLabel* lblLimit = nullptr;
    QComboBox* cboLimitCrit = nullptr;
    QLineEdit* txtLimit = nullptr;
    QString txtLimitTag;
    QLabel* lblLimitCapt = nullptr;
    QPushButton* cmdSelAll = nullptr;
    QPushButton* cmdSelNothing = nullptr;
    QPushButton* cmdFilterCount = nullptr;
    QCheckBox* chkFilterCount = nullptr;
    QCheckBox* chkOptions = nullptr;

    // The hand-over.
    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();
    Q_INVOKABLE void CloseForm();
    Q_INVOKABLE void SetLevel(bool activating);
    Q_INVOKABLE void ChapDirCallCreate();
    Q_INVOKABLE void ChapDirShow(bool blnOnTutUnit = false);
    Q_INVOKABLE void RefreshVsb(bool blnOnTutUnit = false, int32_t ShowMax = -1);
    Q_INVOKABLE void MoveFilterCmdAndHelp();
    // The Tutorium lesson window's copy of the directory: that window (a layer
    // above) hands in its picture and scroll bar before it asks for a drawing, and
    // ChapDirShow(true) and RefreshVsb(true) draw there; nothing is drawn once they
    // are gone.
    void SetTutDirTarget(PictureBox* picture, QScrollBar* scrollBar);
    void OptionsGet();
    void SaveChapState();
    void HideSelWindow();
    void SetCallerSelOption(QWidget* caller);

    // Modes, levels and layout.
    void ShowMode(bool criteria);
    void ChapDirInit();
    void ChapDirFrameLayout();
    bool CriteriaShown() const;
    void cmdChapDir_Click();
    void cmdCrit_Click();
    void cmdTutor_Click();
    void chkOptions_Click();
    // The level suggestion at the end of an activation.
    void SuggestLevel();

    // The directory.
    void CountChapSel(int mode);
    void picChapDir_MouseDown(int button, int shift, double x, double y);
    void picChapDir_MouseMove(int button, int shift, double x, double y);
    void picChapDir_MouseUp();
    void vsbChapDir_Change();
    void cmdCheat_Click();
    void cboChapter_Click();
    void EraseHelpLine();

    // Display options and restrictions.
    void OptionsSet();
    void ExecOptions();
    void DrawColorScale();
    void ShowRecalcNotice();
    void cboVal_Click();
    void cboFurtherFilter_Click();
    void cmdReset_Click();
    void NumBoxValidate(QLineEdit* box);
    // The rating and age bounds a build would take from the controls now: rating
    // from, to, age from, to.
    std::array<int32_t, 4> RestrictionBounds();
    void NumBoxKeyDown(QLineEdit* box, int16_t& keyCode, int16_t shift);

    // The criteria panel.
    void SetupCritPanel();
    void AddCritRow(bool changeVisible);
    void AddValueRange(const QString& fieldName, int16_t kind);
    void ShowCritHint(int16_t row, QLabel* label);
    void cboBoole_Click();
    void cmdApply_Click();
    void cmdResetFilter_Click();
    void cmdRangeRefresh_Click();
    void txtVal_Validate(int16_t row);
    void txtVal_KeyDown(int16_t row, int16_t& keyCode);
    void txtVal_GotFocus(int16_t row);
    // The count of the criteria on show into lblSel (mode 0, 1 or 2).
    void CountNow(int16_t mode);

    // The limit, the count and select all or nothing.
    void cboLimitCrit_Click();
    void txtLimit_Change();
    void txtLimit_KeyDown(int16_t& keyCode, int16_t shift);
    void txtLimit_KeyPress();
    void txtLimit_Validate();
    void lblSel_Change();
    void cmdFilterCount_Click();
    void chkFilterCount_Click();
    void cmdSelAll_Click();
    void cmdSelNothing_Click();

    // The records the engine reads, filled from the controls.
    ChapState& ReadChapState();
    CritState& ReadCritState();
    void WriteCritTexts();
    // The row count of the criteria panel in use.
    int16_t CritRowCount() const { return critRows_; }

    bool SuppressEvents() const { return chap_.SuppressEvents; }
    const ChapDirLayout& Layout() const { return layout_; }
    int32_t ChapAnchor() const { return chapAnchor_; }
    int32_t HelpLineY() const { return helpLineY_; }

    // The design size, which the child window takes when it is first shown.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_Load();
    void BuildDirFrame();
    void BuildOptionsFrame();
    void BuildCritFrame();
    void BuildSelFrame();
    void BuildChangeFrame();
    // The font of the statistic headings, so that each fits over its column.
    void FitColumnHeadings();
    // The columns and font of the options frame, so that every caption fits.
    void LayoutOptionsFrame();
    // The change boxes into chg_ and back, and the place of the change column.
    ChangeState& ReadChangeState();
    void WriteChangeTexts();
    void ChangeModeLayout(bool changeMode);
    void AfterChangeCommand(int32_t treated);
    void FinishFocusedInput();
    void SetLblSel(const QString& text);
    void SetSuppress(bool on) { chap_.SuppressEvents = on; }
    int UserLevel() const;
    int32_t ClientWidthTwips() const;
    void Form_Resize();

    ChapState chap_;
    // How the window was called last.
    FilterCall call_;
    // The chapter directory this window builds and shows; the Tutorium's lesson
    // window shows the same rows.
    ChapterDirectory& chapters_;
    // The selection this window makes, and whether its criteria panel is prepared
    // for this showing.
    Selection& selection_;
    // The open file the selection is made in, and the session whose user and tester
    // level the window reads.
    OpenVocFile& file_;
    Session& session_;
    // The lesson's options: the window resets the lesson's state it makes stale.
    OptTable& lessonOpts_;
    const StyleTable& styles_;  // the styles the entries' texts name
    bool critReady_ = false;
    CritState crit_;
    ChapDirLayout layout_;
    ChapDirLayout tutLayout_;         // the last drawing into the Tutorium window
    QPointer<PictureBox> tutDirPic_;  // the Tutorium window's picture and scroll bar
    QPointer<QScrollBar> tutDirVsb_;
    int16_t critRows_ = 8;
    int32_t valueRanges_ = 0;
    std::vector<uint8_t> chapSelPattern_;  // the marks of the last count, one per row
    // Set by everything of this window that may change the marks (clicks, marking all
    // or none, a build, the Tutorium's directory in the shared rows); a drawing
    // compares the marks with the last count only then.
    bool chapMarksTouched_ = true;
    // The bounds of the last build: a number box left with the bounds the directory
    // shows asks for no rebuild.
    std::array<int32_t, 4> builtBounds_{};
    int32_t chapAnchor_ = 0;
    int32_t helpLineX_ = 0;
    int32_t helpLineY_ = 0;
    bool mouseUpSeen_ = false;
    bool activatePending_ = false;
    bool optionsOpen_ = false;
    // The change column's texts and rules, and the file its rows were made for.
    ChangeState chg_;
    QString changeFile_;
    bool changeLaidOut_ = false;
};
