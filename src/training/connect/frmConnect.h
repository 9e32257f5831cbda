#pragma once
// The matching and multiple-choice window "Zuordnen": viewing (type 1), matching
// (type 4) and multiple choice (type 6). It shows the fields of the current screen
// in the field area and, like the query window, the info panel beside them
// (statistics, buttons, box chart or progress grid). The lesson logic is in
// ConnectRounds (items and screens) and ConnectJudge (judgement and booking).
#include "training/connect/ConnectRounds.h"
#include "lesson/InfoField.h"
#include "lesson/SysChart.h"
#include "training/services/ExamClock.h"
#include "training/services/ProgressGrid.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class ConnectArea;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class RichTextBox;
struct Lesson;
struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct SysChangeFactors;
struct SysTables;

class frmConnect : public QWidget, public InfoFieldControls {
    Q_OBJECT
public:
    static frmConnect& Default();
    static bool Exists();
    // The window runs the lesson it is made with on the entries of file and books
    // by the factors of the session's systems, into which an adapted system goes at
    // the end; a lesson kept for later is saved with the session's options and the
    // names of selection's chapters. It answers the main window's close and
    // correction requests in mainState and draws the box chart into chart.
    frmConnect(Lesson& lesson, Session& session, Selection& selection, MainState& mainState, SysChartState& chart,
               OpenVocFile& file, const StyleTable& styles, QWidget* parent = nullptr);
    ~frmConnect() override;

    // ---- Controls (the info panel services find them by these names)
    ConnectArea* picField = nullptr;
    QFrame* f3dControls = nullptr;
    QPushButton *cmdTell = nullptr, *cmdNext = nullptr, *cmdPrev = nullptr;
    QPushButton *cmdKnown = nullptr, *cmdUnknown = nullptr;
    QLabel* lblScreen = nullptr;
    PictureBox* picBox = nullptr;
    // The window's picture area for media (window mode 0).
    QLabel* imgBitmap = nullptr;
    PictureBox* picAvi = nullptr;
    RichTextBox* rtfDisplay = nullptr;
    QTimer* tmrExam = nullptr;

    // ---- State
    bool Ending = false;
    ConnectSettings Settings;
    std::vector<ConnectSource> Sources;
    bool BoxStatHidden = false;
    ExamClockRows ClockRows;  // the info rows of the time limit
    GridLayout Grid;          // the progress grid in picBox

    // ---- Window events
    void Form_Load();
    void Form_Activate();
    void Form_Resize();

    // ---- Members of the command bar
    Q_INVOKABLE void mnuCancel_Click();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void SwitchBoxStat();

    // ---- The learner's actions
    void Link(int32_t left, int32_t right);
    void Pick(int32_t place);
    void Reveal(int32_t place, int16_t side);
    void cmdTell_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdKnown_Click(bool known);
    void cmdExamEval_Click();
    void picBox_Click(int x, int y);

    // The screen shown now.
    int16_t CurrentScreen() const;
    // Shows screen of the lesson (exam, viewing: any; learning: the next one built).
    void ShowScreen(int16_t screen);
    void Positions();
    SysChartState& Chart;  // the box chart state the chart windows share

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LoadSources();
    void StartLesson(bool resumed);
    void NextLearningScreen();
    void AfterJudgement(const struct ConJudgeResult& r);
    void UpdateInfo();
    void UpdateButtons();
    void DrawPanel();
    bool FixedScreens() const;
    float CardMoveSpeed() const;
    Lesson& lesson_;
    Session& session_;
    Selection& selection_;
    SysTables& systems_;
    const SysChangeFactors& sysChange_;
    MainState& mainState_;
    OpenVocFile& file_;
    const StyleTable& styles_;
    bool settingUp_ = false;
    bool unloading_ = false;
};
