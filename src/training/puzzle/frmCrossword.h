#pragma once
// The puzzle window "Kreuzworträtsel" / "Suchrätsel" (training types 9 and 8):
// the creation panel with the shape and the generator's options, the calculating
// panel while better layouts are searched, and the play screen: the board, the
// clue panels of a crossword or the two word lists of a word search. The puzzle
// itself (words, grid, generator, rules) lives in PuzzleState and its neighbours.
#include "core/window/MenuBarSwap.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "platform/CurrentPrinter.h"
#include "platform/fonts/FontSpec.h"
#include "render/EntryWork.h"
#include "training/puzzle/PuzzlePrintGrid.h"
#include "training/puzzle/PuzzleState.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>
#include <cstdint>
#include <memory>

struct EntryLine;

class PictureBox;
class PuzzleBoard;
class QAction;
class QCheckBox;
class QComboBox;
class QPrinter;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SeqReader;
class SeqWriter;
struct Lesson;
struct MainState;
struct OpenVocFile;
struct Selection;
struct StyleTable;

class frmCrossword : public QWidget {
    Q_OBJECT
public:
    static frmCrossword& Default();
    static bool Exists();
    // The window runs the puzzle of the lesson it is made with for the session's
    // user and prints with the session's printer settings on the printer that
    // printer gives; a puzzle kept for later is saved with the session's options,
    // the names of selection's chapters and the identity of file. It answers the
    // main window's close and correction requests in mainState and draws letters
    // and clues in the styles of styles.
    frmCrossword(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file, MainState& mainState,
                 StyleTable& styles, PrinterSource printer, QWidget* parent = nullptr);
    ~frmCrossword() override;

    // ---- The puzzle
    std::unique_ptr<PuzzleState> State;
    PuzzleState& S() { return *State; }
    // The clues as parsed and composed.
    EntryWork Work;

    // ---- Creation panel
    QFrame* f3dCreate = nullptr;
    QLabel* lblPlease = nullptr;
    std::array<QRadioButton*, 3> optType{};
    QCheckBox* chkOptionsShow = nullptr;
    QFrame* f3dOptions = nullptr;
    QRadioButton *optUseAll = nullptr, *optFillField = nullptr;
    QLineEdit *txtFieldSizeX = nullptr, *txtFieldSizeY = nullptr;
    QCheckBox *chkCapitals = nullptr, *chkReverse = nullptr, *chkStyleSens = nullptr, *chkAllowTwins = nullptr,
              *chkCutComma = nullptr;
    QLabel* lblWarning = nullptr;
    QFrame* f3dCalculating = nullptr;
    QLabel* lblCalculating = nullptr;
    QLabel* picPreview = nullptr;  // the best layout so far while the generator runs
    // Draws the best layout so far (the words' marks) into the preview.
    void DrawCalcPreview();

    // ---- Play screen
    PuzzleBoard* picCrossword = nullptr;
    QFrame* f3dCrossword = nullptr;
    std::array<PictureBox*, 4> picText{};
    std::array<QScrollBar*, 4> vsbText{};
    std::array<QLabel*, 4> lblWordsLeft{};
    std::array<QLabel*, 10> imgDirec{};
    PictureBox* picSpecialChar = nullptr;
    QFrame* f3dSearchPuzzle = nullptr;
    QLabel *lblToFind = nullptr, *lblFound = nullptr;
    QListWidget *lstToFind = nullptr, *lstFound = nullptr;
    QPushButton *cmdAutoFind = nullptr, *cmdBackToSearch = nullptr;

    // ---- Print panel
    QFrame* f3dPrint = nullptr;
    QComboBox *cboContent = nullptr, *cboBlacks = nullptr, *cboNumFields = nullptr, *cboSearchLetters = nullptr,
              *cboSearchMarks = nullptr, *cboSearchText = nullptr, *cboBorderSolid = nullptr, *cboBorderSoft = nullptr,
              *cboHatch = nullptr, *cboHatchLines = nullptr;
    QLineEdit *txtWidth = nullptr, *txtHeight = nullptr, *txtBrdLeft = nullptr, *txtBrdRight = nullptr,
              *txtBrdUp = nullptr, *txtBrdDown = nullptr, *txtFontSize = nullptr, *txtCols = nullptr,
              *txtRowDist = nullptr;
    QCheckBox *chkMaximum = nullptr, *chkLine = nullptr;
    QRadioButton *optPortrait = nullptr, *optLandscape = nullptr;
    QPushButton *cmdPrintCrossword = nullptr, *cmdPrintQuestions = nullptr, *cmdBack = nullptr,
                *cmdCancelPrint = nullptr;
    PictureBox* picStatus = nullptr;
    QLabel* lblDataTransfer = nullptr;
    int32_t PageW = 0, PageH = 0;
    bool PrintCancel = false;
    std::vector<NumberCell> NumberCells;

    Q_INVOKABLE void cmdPrint_Click();
    Q_INVOKABLE void cmdPrint2_Click();
    void cmdPrintCrossword_Click();
    void cmdPrintQuestions_Click();
    // One line of the question print: a heading, or a word with its clue number.
    struct QuestionLine {
        QString Heading;
        int32_t Word = 0;
        int16_t Number = 0;
    };
    // The lines of the question print as the panel and the puzzle say.
    std::vector<QuestionLine> QuestionLines();
    // Prints the lines on printer; pages and questions count what was printed.
    GridPrintResult PrintQuestionsOn(QPrinter& printer, const std::vector<QuestionLine>& lines, int& pages,
                                     int& questions);
    const FontSpec& ListFont() const { return listFont_; }
    void cmdCancelPrint_Click();
    void cmdBack_Click();
    void chkMaximum_Click();
    void optPortrait_Click();
    void optLandscape_Click();
    void LimitPrintSize();
    void LoadPrintOptions();
    void SavePrintOptions();
    void PGetPrefs();
    void PSetPrefs();
    PuzzlePrintPanel PanelValues() const;
    void SetPanelValues(const PuzzlePrintPanel& p);
    // Prints the field on printer as the panel says; the preview calls it too.
    GridPrintResult PrintGridOn(QPrinter& printer);

    // ---- Menus (installed into the main window's bar while play shows)
    QMenu *mnuUnit = nullptr, *mnuMistakes = nullptr, *mnuFont = nullptr, *mnuText = nullptr, *mnuSettings = nullptr;
    QAction* mnuCancel = nullptr;
    QAction *mnuShowMistakes = nullptr, *mnuTakeBackWrong = nullptr, *mnuOptions = nullptr;
    std::array<QAction*, 4> mnuTextPos{};
    std::array<QAction*, 5> mnuTextSize{};
    std::array<QAction*, 4> mnuFontSize{};

    // ---- Window state
    bool Busy = false;
    bool PrefsBusy = false;
    // The last preferences text written while the window lives (the program run);
    // it serves a file whose own preferences are still empty.
    QString LastPrintPrefs;
    // The printer settings the printing follows (the session's): margins and colour.
    const PrinterSettings& Prn;
    bool SpecialFontWords = false;
    int16_t ShapeChoice = 1;
    std::array<int32_t, 3> SideCount{};
    int32_t PauseDay = 0;
    float PauseSeconds = 0;
    bool Ending = false;
    bool Activated = false;
    bool Generated = false;
    // The generator's command: "", "StartMe!" (play the best layout), "CancelIt" (back).
    QString CalcState;
    // Milliseconds the search for better layouts may run (tests shorten it).
    static int SearchMillis;

    // ---- Window events
    void Form_Load();
    void Form_Activate();
    void Form_Resize();

    // ---- Command bar members
    Q_INVOKABLE void mnuCancel_Click();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void cmdCalcIt_Click();
    Q_INVOKABLE void cmdStart_Click();
    Q_INVOKABLE void cmdSolveChar_Click();
    Q_INVOKABLE void cmdSolveWord_Click();
    Q_INVOKABLE void cmdSolveAll_Click();
    Q_INVOKABLE void cmdAutoFind_Click();

    // ---- Lesson file part (false after a reported failure)
    bool SaveUnitCrwd(SeqWriter& out);
    bool LoadUnitCrwd(SeqReader& in, int32_t maxCount);

    // ---- Options and layout
    void LoadCrwdOptions();
    void SaveCrwdOptions();
    void ArrangePlayScreen();
    void SetListFontSize();
    bool PromptSearchWord(bool showMedia);
    void ShowManyWordsWarning();
    void optType_Click(int index);
    void mnuTextPos_Click(int index);
    void mnuTextSize_Click(int index);
    void mnuFontSize_Click(int index);
    void mnuShowMistakes_Click();
    void mnuOptions_Click();

    // ---- Play
    void PreparePlayScreen();
    void StartPlay();
    void PauseTimers();
    void ResumeTimers();
    void CheckAutoSave();
    void AutoSave();
    void AddLessonTime();
    void EndLesson();
    void LayoutBoard();
    void RefreshBoard();
    void DrawClue(int clue, int scrollMode);
    void PrepareClueBox(int panel, int32_t word, bool answer);
    void ComposeClue(int slot);
    // Composes the slot again from the parsed text, keeping what was revealed.
    void ComposeClueText(int slot);
    void PlayCrossAn();
    void PlaySearchWordMed();
    void SearchShowStat();
    void SearchBackToSearch();
    void lstToFind_Click();
    void lstFound_Click();
    void cmdBackToSearch_Click();
    void mnuTakeBackWrong_Click();
    void picText_Click(int index);
    // The custom pointer over clickable parts; a click plays media, reveals a
    // learning aid or the next sentence (x, y in the panel's pixels).
    void picText_MouseMove(int index, double x, double y);
    void picText_MouseDown(int index, int button, double x, double y);
    void RevealNextSent(int textBox);
    void vsbText_Change(int index);
    // Draws a laid-out clue at its scroll bar's place.
    void DrawClueText(int clue);
    // A typed key, or with fromBar a code picked from the special-character bar.
    void TypeCode(QChar typed, bool fromBar = false);
    void BoardPress(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void BoardDrag(int x, int y);
    void BoardRelease(int x, int y);
    bool BoardKey(int key, Qt::KeyboardModifiers mods, const QString& text);
    void ShowPuzzleMenus(bool on);
    // The word lists show list texts in their own styles (text of no style in the
    // style of their column), in reading order, and keep the codes.
    void AddListItem(QListWidget* list, const PuzzleWord& word);
    // Ranks the placed words' list texts in reading order (after they were made unique).
    void RankListTexts(const PuzzleState& s);
    // A word's list text as the lists and the question print draw it.
    EntryLine ListLine(const PuzzleWord& word) const;
    static QString ListItemCodes(const QListWidgetItem* item);
    void SetListStyle();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildPrintPanel();
    void SetPrintMarks(int how);
    int16_t TrainType() const;
    bool IsSearch() const { return TrainType() == kTrainingWordSearch; }
    void MoveCursor(int sx, int sy, bool extendMarking);
    void StepInWord(int direction);
    void SetCursorDirection(int dir);
    void DirectionImages();
    QString AnswerSpecChars(int lang) const;
    void DrawAnswerSpecChars();
    int32_t WordOfDirection(int dir) const;
    Lesson& lesson_;
    Session& session_;
    Selection& selection_;
    OpenVocFile& file_;
    UserRec& user_;
    MainState& mainState_;
    StyleTable& styles_;
    PrinterSource printer_;
    bool refreshing_ = false;
    bool unloading_ = false;
    MenuBarSwap mainMenus_;
    int32_t specCellWidth_ = 0;
    FontSpec listFont_;
    int32_t listStyle_ = 1;  // the style of the lists' column
    // Each list text's place in reading order: both lists keep their words in it.
    QHash<QString, int> listRank_;
};

// The words through the current crossword cursor in direction dir (first match).
int32_t CursorWordOfDirection(const PuzzleState& s, int dir);
