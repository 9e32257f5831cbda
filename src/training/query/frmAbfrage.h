#pragma once
// The query training window "Vokabel-Training": Superlearning (2), query (3, typed
// or self-judged answers, also as an exam) and dictation (5). It shows the asked
// side of each entry in the question field and the other side in the solution
// field, takes typed answers in the answer box (laid over a gap or standing in the
// answer row with the special-character palette), and keeps the info panel
// (statistics, judgement buttons, box chart) beside the texts.
//
// This file holds the controls and the state; the members live in
//   frmAbfrage.cpp          start, modes, captions, window events
//   frmAbfrageLayout.cpp    placement of the controls, text sizes, scrolling
//   frmAbfragePalette.cpp   answer row and special-character palette
//   frmAbfrageDisplay.cpp   composing, drawing and focusing the entry's texts
//   frmAbfrageNext.cpp      the next entry and the query queue
//   frmAbfrageChoice.cpp    the multiple-choice field and its key letters
//   frmAbfrageMouse.cpp     the mouse in the text fields and dragging alternatives
//   frmAbfrageAnswer.cpp    the answer box: typing, marking, rating, style, focus
//   frmAbfrageJudge.cpp     judgement buttons, box chart clicks, booking
//   frmAbfrageKeys.cpp      key preview and the command keys
//   frmAbfrageSolve.cpp     the solution buttons and the character hints
//   frmAbfrageAids.cpp      learning aids, recording, the window's menus
//   frmAbfrageEnd.cpp       lesson end, pause, the command-bar switches
#include "lesson/InfoField.h"
#include "lesson/SysChart.h"
#include "media/FontMaps.h"
#include "core/window/MenuBarSwap.h"
#include "render/SpecCharBar.h"
#include "training/services/ExamClock.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/query/QueryJudge.h"
#include "training/query/QueryTiming.h"
#include "training/query/SpecialPalette.h"
#include "render/EntryWork.h"
#include "render/RtfBuffer.h"

#include <QWidget>
// QueryPause and StampRef of the Superlearning and break block below.
#include "training/query/QueryTiming.h"

#include <array>
#include <cstdint>
#include <functional>

enum class ExamNav;  // ExamTasks.h
class PictureBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class RelaxBreak;
class RichTextBox;
class QDropEvent;
struct BookingResult;
struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct SysChangeFactors;
struct SysTables;
struct UserRec;

// Steps of the judgement, the answer box and the exam of the query window that
// the window's parts call through its member Hooks (unset hooks do nothing).
struct QueryHooks {
    std::function<void()> lessonEnd;                          // the cancel command's lesson end
    std::function<void(int32_t)> showChoice;                  // alternatives of a choice or drag gap
    std::function<void()> countUnSolved;                      // open-gap counters of the entry
    std::function<void(bool, int16_t, int16_t)> showPercent;  // the grade display of the answer box
    std::function<void(int32_t)> showSpellCheck;              // a graded gap's grading again
    std::function<void()> bookDeleted;                        // book a deleted entry as learned
    std::function<void()> checkAutoSave;                      // the lesson's automatic save
    std::function<void()> restoreData;                        // a revisited exam entry's kept answers
    std::function<void(int32_t)> progressGrid;                // the exam's progress grid at a task
    std::function<void()> superShowSolution;                  // Superlearning: the solution phase
    std::function<void(int16_t)> superBook;                   // Superlearning: book the judgement
    std::function<void()> superSchedule;                      // Superlearning: the next step's timer
    std::function<void()> superButtons;                       // Superlearning: its buttons
    std::function<bool(QChar)> chooseByKey;                   // a typed key letter picks an alternative
    std::function<void()> superPause;                         // Superlearning: halt the presentation
    std::function<void(int32_t, bool)> toDoExam;              // exam: go to task (position, silent)
    std::function<void()> preserveData;                       // exam: keep the typed answers of the entry
    std::function<RelaxBreak*()> relaxBreak;                  // the window's relaxation break (none: no break)
};

class frmAbfrage : public QWidget, public InfoFieldControls {
    Q_OBJECT
public:
    static frmAbfrage& Default();
    static bool Exists();
    // The window asks lesson on the entries of file with the session's systems and
    // user and keeps it for later with the session and selection; it draws the box
    // chart into chart and answers the main window's requests in mainState.
    frmAbfrage(::Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file, SysChartState& chart,
               MainState& mainState, StyleTable& styles, QWidget* parent = nullptr);
    ~frmAbfrage() override;

    // ---- Controls
    // Text fields: 0 question, 1 solution, 3 multiple choice, 4 spare (no 2).
    std::array<PictureBox*, 5> picText{};
    std::array<QScrollBar*, 5> vsbText{};
    RichTextBox* rtfInput = nullptr;
    PictureBox* picSpecialChar = nullptr;
    QLabel* lblAnswerLines = nullptr;
    QFrame* f3dControls = nullptr;
    QPushButton *cmdSolve = nullptr, *cmdRight = nullptr, *cmdWrong = nullptr, *cmdLearned = nullptr;
    QPushButton *cmdSolve2 = nullptr, *cmdRight2 = nullptr, *cmdWrong2 = nullptr, *cmdLearned2 = nullptr;
    QPushButton *cmdRecord = nullptr, *cmdReplay = nullptr;
    std::array<QPushButton*, 4> cmdAddInfo{}, cmdAddSent{};
    QPushButton *cmdSuperRight = nullptr, *cmdSuperWrong = nullptr, *cmdSuperLearned = nullptr,
                *cmdSuperPauseResume = nullptr;
    PictureBox* picBox = nullptr;
    // The training window's own picture area for media (PlayMed).
    QLabel* imgBitmap = nullptr;
    PictureBox* picAvi = nullptr;
    RichTextBox* rtfDisplay = nullptr;
    QTimer* tmrExam = nullptr;
    QTimer* tmrSuper = nullptr;
    QMenu* mnuSelStyle = nullptr;

    // ---- State
    int16_t WindowMode = -2;  // -2 typed, -1 self-judged, 2 Superlearning, 5 dictation
    int16_t QueryState = -1;
    bool Ending = false;
    bool EntryShown = false;
    bool SolutionShown = false;
    int16_t SuperJudgement = 1;
    bool SuperFadeOut = false;
    std::array<int32_t, 4> SuperStampDay{};
    std::array<float, 4> SuperStampSeconds{-1, -1, -1, -1};
    int32_t RememberedGap = 0;
    int32_t EventGuard = 0;
    int16_t SizeStepMin = 0, SizeStepMax = 0, SizeStepStart = 0;
    int16_t LayoutStepMin = 0, LayoutStepMax = 0, LayoutStepStart = 0;
    std::array<int16_t, 5> AlignHor{}, AlignVer{};      // text boxes 1..4
    std::array<int32_t, 5> BoxMarginX{}, BoxMarginY{};  // picture index 0..3
    // Per text field 1..5: extents of the focused gap and the scroll of a focus move.
    std::array<std::array<int32_t, 3>, 6> RangeTop{}, RangeBottom{};
    std::array<int32_t, 6> ScrollOffset{}, VisibleHeight{}, ScrollTarget{}, ScrollStart{}, ScrollMax{};
    std::array<bool, 6> ScrollNeeded{};
    std::array<int32_t, 6> GapLine{}, GapLineStart{}, GapLineLength{};
    // Home rectangle of the answer box in twips (left and top -1 until placed).
    int32_t HomeLeft = -1, HomeTop = -1, HomeWidth = 0, HomeHeight = 0;
    int32_t SpecialCharWidth = 0;
    int32_t StyleItems = 1;
    int16_t LastMenuStyle = 0;
    int32_t UnsolvedGaps = 0, UnjudgedGaps = 0;
    // Rows (1..5) of the info panel that show the kinds of information, 0 when not
    // shown; the remaining-time and work-tempo rows are the exam clock's.
    int16_t InfoRowDone = 0;    // "Bearbeitet"
    int16_t InfoRowPoints = 0;  // "Punkte"
    int16_t InfoRowRating = 0;  // "Bewertung"
    int16_t InfoRowTotal = 0;   // "Gesamtwertung"
    ExamClockRows ClockRows;
    GridLayout Grid;  // the exam's progress grid in picBox
    // Per side (1, 2) the position in SentMask of the first example sentence still
    // hidden (1000000: none), renewed at every composition of a side.
    std::array<int32_t, 3> FirstHiddenSent{0, 1000000, 1000000};
    // The next resize of the window is ignored.
    bool SkipResize = false;
    // The learning-aid buttons shown (SetTrainButtons).
    std::array<bool, 8> AidVisible{};
    // The entry on display as parsed, composed and laid out. Its gap records are
    // the lesson's (Gaps), not Work.Gaps: the exam and the saved lesson keep them
    // across entries.
    EntryWork Work;
    ParsedEntry& Parsed = Work.Parsed;
    // The lesson the window asks, handed in when the window is made.
    ::Lesson& Unit;
    GapTable& Gaps = Unit.Gaps;
    // The session (its options go into a kept lesson), the selection (the names
    // of its chapters go there as well) and the open file the lesson's entries
    // come from, handed in when the window is made.
    ::Session& Sess;
    Selection& Sel;
    OpenVocFile& File;
    // The session's learning systems: the stored ones an adapted system goes into
    // at the lesson end, and the factors with which a booking adapts the lesson's.
    SysTables& Systems;
    const SysChangeFactors& SysChange;
    // The signed-in user (the Temp folder of the recordings).
    const UserRec& User;
    SysChartState& Chart;  // the box chart state the chart windows share
    // The main window's close and correction requests, answered at the lesson end.
    MainState& Main;
    // The program's styles: the answer box's style menu, sizes and palette.
    StyleTable& Styles;

    // ---- Window events
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // Closing by the user runs the cancel command and keeps the window.
    bool Form_QueryUnload(int16_t unloadMode);

    // ---- Public members of the command bar
    Q_INVOKABLE void mnuCancel_Click();
    void EqualizeScale();

    // ---- Start and modes
    void SetCmdBarAndMode();
    void SetModeCaptions(bool refresh);
    void InitTrainButtons();

    // ---- Layout
    void Positions();
    void RestorePictures();
    void CalcPart(int16_t field, bool redraw, int16_t scrollMode, bool printFlag);
    void CalcTextExtents(int16_t field, int32_t gap);
    void vsbText_Change(int index);
    void SetSolveCaption();
    void SetAnswerBoxColor();
    // The usable width and height (pixels) of a text field for its text.
    int32_t UsableWidth(int16_t pictureIndex) const;
    int32_t UsableHeight(int16_t pictureIndex) const;

    // ---- Answer row and palette
    void DrawSpecialChars(int32_t left, int32_t top, int32_t width, int32_t& paletteWidth, int32_t offset,
                          int32_t height, bool atRight, int32_t gap);
    // Measures the palette's cells (SpecialCharWidth) and gives its full width in
    // twips, 0 when no palette is shown.
    int32_t MeasureSpecialChars();
    // The palette stands on a row of its own below the answer box (set by Positions).
    bool PaletteBelow = false;
    // The language (1 or 2) whose characters the palette offers: the one the
    // current answer is typed in; 0 before the first entry (both languages).
    int16_t PaletteSide = 0;
    PaletteSets ShownPaletteSets() const;
    // The sets the palette shows for the answer: the file's characters of the
    // answer's language and, for a glyph font, its script's letters.
    SpecCharSets AnswerBarSets() const;
    void picSpecialChar_MouseDown(int16_t button, int16_t shift, double x, double y);
    // Enters the palette character picked (index: its place in the joined sets,
    // from 1; 0 for none) into the answer box, in upper case for Shift (1).
    void InsertPaletteChar(const QString& picked, int32_t index, int16_t shift);
    bool AnswerBoxAtHome() const;

    // ---- Entry display
    void CallPPP(int32_t slot, int32_t textSlot, int16_t field, int16_t side, bool first);
    void PrintVoc(int16_t field, bool noFade);
    void FillInFocus(int32_t gap);

    // ---- Superlearning, exam, kept answers and relaxation breaks: frmAbfrageSuper.cpp
    //      (step timer, buttons), frmAbfrageExam.cpp (navigation, evaluation, time-out),
    //      frmAbfrageKept.cpp (kept answers), frmAbfrageBreak.cpp (the break around a
    //      booking), frmAbfrageModes.cpp (their events and hooks)
    // Superlearning: when the current step began (local stamp and monotonic seconds).
    int32_t SuperStepDay = 0;
    float SuperStepSeconds = 0;
    double SuperStepMono = 0;
    void ScheduleSuper();
    void tmrSuper_Timer();
    void ShowSuperButtons(bool running);
    void cmdSuperRight_Click();
    void cmdSuperWrong_Click();
    void cmdSuperLearned_Click();
    void cmdSuperPauseResume_Click();
    // Halts a running presentation (menus, options and information windows).
    Q_INVOKABLE void SuperPause();
    // The Superlearning stamps that a pause of the window moves on.
    std::vector<StampRef> SuperStampRefs();
    // Exam: moves to a task (evaluating the test first when asked).
    void ToDoExam(int32_t& task, bool evaluate);
    void cmdExamEval_Click();
    void tmrExam_Timer();
    // The exam use of the judgement and solution buttons: moves to the task the button leads to.
    void ExamNavigate(ExamNav nav);
    // A click on the progress grid (pixels of picBox) moves to the task under the mouse.
    void ExamGridClick(double x, double y);
    // Kept answers of the exam task on display.
    void PreserveData();
    void RestoreData();
    // The relaxation break of the lesson (made with the window's first use of it);
    // the booking hands it to ToDo. When the break ends, BookAfterBreak completes
    // the held-back booking (ToDo with the kept target and silent flag, resumed).
    RelaxBreak* Relax();
    std::function<void(int16_t target, bool silent)> BookAfterBreak;
    RelaxBreak* BreakState = nullptr;  // made by Relax()
    QueryPause BreakPause;             // the window's timers kept over a break
    // Connects the Superlearning and exam controls and sets the window's hooks.
    void InstallSuperExamHooks();

    // ---- Next entry and queue
    void AskNextVoc();
    void QueueEntry(int32_t& delay, int32_t& listPos);
    void RequeueEntry(int32_t listPos, const QString& wordResults, const QString& sentResults, const QString& letter);

    // ---- Choice and drag gaps: the multiple-choice field, the mouse in the text fields
    PictureBox* picDrag = nullptr;    // the dragged alternative, above the window
    bool GapHit = false;              // the last mouse-down in field 1 or 2 hit a gap
    int16_t ChoiceGrab = 0;           // alternative grabbed by the last mouse-down in field 4
    int32_t GrabX = 0, GrabY = 0;     // where in its first stretch (twips)
    int32_t MouseX = 0, MouseY = 0;   // last mouse position in the window (twips)
    int32_t RelX = 0, RelY = 0;       // the same relative to the inner area of field 1
    std::array<bool, 4> MouseOver{};  // per picText index: the mouse lies over its inner area
    bool DragOverText = false;        // the current drag has been over field 1
    void ShowChoice(int32_t gap);
    bool ChooseByKey(QChar key);
    void picText_MouseDown(int16_t index, int16_t button, int16_t shift, double x, double y);
    void picText_MouseMove(int16_t index, int16_t button, int16_t shift, double x, double y);
    void picText_MouseUp(int16_t index, int16_t button, int16_t shift, double x, double y);
    void picText_DblClick(int16_t index);
    void CalcMousePos(int16_t index, double x, double y);
    // Sets the choice hooks and routes the text fields' mouse events (idempotent).
    void InstallChoiceMouse();
    void BuildDragImage();

    // ---- The lesson: answers, judgement, keys, solutions, aids, end and pause
    bool FocusOnText = false;        // the keyboard focus belongs to the question field
    int16_t InputStyle = 1;          // style of the answer box's selection, -1 mixed
    QString LastCheckedText;         // plain answer graded by the last marking step
    bool ShowRating = false;         // the rating row shows the focused gap's rating
    bool MarkBusy = false;           // the marking step is running
    bool RecordKeyHeld = false;      // the recording key is held down
    QString MarkedRtf, UnmarkedRtf;  // the answer box as the marking step wrote it, and without the marks
    RtfBuf AnswerBuf;                // the answer box's styled characters as read last
    QueryLesson Lesson;              // judgement state shared with the booking
    QueryHooks Hooks;                // the lesson's own hooks (RegisterLessonHooks)
    QueryPause PauseState;           // what a pause keeps
    QMenu *mnuUnit = nullptr, *mnuPref = nullptr, *mnuTut = nullptr, *mnuHelp = nullptr;
    QAction *mnuCancel = nullptr, *mnuOptions = nullptr, *mnuTutRemove = nullptr;
    QAction *mnuHelpContext = nullptr, *mnuHelpContents = nullptr, *mnuHelpIndex = nullptr;
    QAction *mnuInfoFile = nullptr, *mnuInfoAbbrev = nullptr, *mnuInfoMusic = nullptr, *mnuSepFontMap = nullptr;
    std::array<QAction*, 5> mnuFontMap{};
    FontMapOffer fontMaps_;  // the keyboard maps the help menu offers

    // Answer box
    void rtfInput_KeyPress(int16_t& keyAscii);
    // A Greek σ that ends a word is written ς: the one before the caret when a
    // key ends the word there, every one once the answer is finished.
    void FinalSigmaBeforeKey(QChar key);
    void FinalSigmasOfAnswer();
    void rtfInput_KeyDown(int16_t& keyCode, int16_t shift);
    void rtfInput_KeyUp(int16_t keyCode, int16_t shift);
    void rtfInput_Click();
    void rtfInput_DblClick();
    void rtfInput_MouseUp();
    void rtfInput_GotFocus();
    void ShowSpellCheck();
    void ShowPercent();
    void ShowStyle();
    void mnuStyle_Click(int index);
    void SetInputFocus(bool toText);
    void AddKeyTime();
    // Judgement and booking
    void cmdRight_Click();
    void cmdWrong_Click();
    void cmdLearned_Click();
    void cmdRight2_Click();
    void cmdWrong2_Click();
    void cmdLearned2_Click();
    void picBox_MouseDown(int16_t button, int16_t shift, double x, double y);
    void PutIntoBox(int32_t box);
    void MakeFate(int16_t judgement, bool allGaps, int32_t gapIndex);
    void CountUnSolved();
    void CalcTMFate(bool blankUnjudged);
    void ToDo(int32_t target, bool silent, bool resumed);
    void BookDeleted();
    void EnableJudgeButtons();
    void MarkJudgeButtons(bool clearOnly);
    // Keys (the window sees every key before its controls)
    void Form_KeyDown(int16_t& keyCode, int16_t shift);
    void Form_KeyUp(int16_t& keyCode, int16_t shift);
    void Form_KeyPress(int16_t& keyAscii);
    void KeyCommand(int16_t& keyCode, int16_t shift, bool keyDown);
    // Solutions and hints
    void cmdSolve_Click();
    void cmdSolve2_Click();
    Q_INVOKABLE void SolveChar(bool wholeWord);
    // Learning aids, recording and menus
    void cmdAddSent_Click(int index);
    void cmdAddInfo_Click(int index);
    void cmdRecord_MouseDown(int16_t button);
    void cmdRecord_MouseUp(int16_t button);
    void StartRecording();
    void cmdReplay_Click();
    void imgBitmap_Click();
    void mnuTutRemove_Click();
    void mnuFontMap_Click(int index);
    void mnuHelpContext_Click();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuInfoFile_Click();
    void mnuInfoAbbrev_Click();
    void mnuInfoMusic_Click();
    // Lesson end, pause and the command-bar switches
    void LessonEnd();
    // Unloads the window: it goes with its frame in the main window, and the next
    // lesson makes it anew, so its load steps run again.
    void Unload();
    Q_INVOKABLE void Pause();
    void PauseTimers();
    void ResumeTimers();
    Q_INVOKABLE void SwitchInputOn();
    Q_INVOKABLE void SwitchBoxStat();
    // The lesson's own hooks (Hooks) and the handlers of the controls.
    void RegisterLessonHooks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowRows();
    void PickNextEntry(bool& stop);
    void FillSlots(bool& stop);
    void DisplayEntry();
    void AfterDisplay();
    QWidget* Field(int16_t field) const;
    void ConnectLessonHandlers();
    bool LessonEventFilter(QObject* watched, QEvent* event);
    // Text dropped from elsewhere into the answer box: it takes the place of the
    // blank an empty box holds and is then taken as a paste's key is. False when
    // the drop is left to the box alone.
    bool DropIntoAnswer(QObject* viewport, QDropEvent* drop);
    bool DroppingAnswer = false;  // the drop is being handed to the box
    void BuildLessonMenus();
    void ShowLessonMenus(bool on);
    void SyncLesson();
    void TakeLesson();
    void ClearEntryDisplay();
    void AfterBooking(const BookingResult& result, bool silent);
    void RunCommand(int16_t n);
    void JudgeGap(int16_t judgement);
    void JudgeEntry(int16_t judgement);
    void RedrawField(int16_t field);
    QString AnswerMarkup();
    void UnmarkAnswerBox();
    MenuBarSwap mainMenus_;
    bool unloading_ = false;
    bool settingUp_ = false;

    // Drawing the question of a new entry once: the drawings of field 1 are counted,
    // and the display can draw it with the answer box as it stood before the focus
    // moved (-1 draws with the answer box as it is).
    int32_t questionDraws_ = 0;
    int16_t drawAnswerBoxAs_ = -1;
};

// The text fields' picture index of a text field 1..5 and back.
constexpr int16_t PicOfField(int16_t field) { return int16_t(field - 1); }
