#pragma once
// The memory game window "Memo" (training type 7): the board of face-down cards,
// two text fields showing the texts of the cards open in the turn, the seat frame
// with up to four players, learning-aid and sentence buttons, and the choice of
// card backs from the picture library. The game itself is the window's Game
// (MemoGame.h); the window shows it and turns the learner's clicks into its
// operations, on the lesson it was made with.
#include "core/window/MenuBarSwap.h"
#include "render/EntryWork.h"
#include "training/memory/MemoGame.h"

#include <QWidget>

#include <QImage>

#include <array>
#include <map>
#include <cstdint>

class PictureBox;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct Lesson;
struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct UserRec;

class frmMemory : public QWidget {
    Q_OBJECT
public:
    static frmMemory& Default();
    static bool Exists();
    // The window plays the lesson it is made with on the entries of file; the
    // session's signed-in user takes the first seat and gets the statistics, and a
    // game kept for later is saved with the session's options and the names of
    // selection's chapters. It answers the main window's close and correction
    // requests in mainState and lays out the card texts in styles.
    frmMemory(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file, MainState& mainState,
              StyleTable& styles, QWidget* parent = nullptr);
    ~frmMemory() override;

    // The running game (one at a time, like the lesson it belongs to); the lesson
    // file's memory part reads and writes it.
    MemoGame Game;

    // ---- Controls
    std::array<PictureBox*, 2> picText{};
    std::array<QScrollBar*, 2> vsbText{};
    PictureBox* picCard = nullptr;
    QFrame* f3dPlayer = nullptr;
    std::array<QLabel*, 4> lblName{}, lblFound{}, lblPoints{}, lblFoundText{}, lblPointsText{};
    std::array<QPushButton*, 4> cmdExit{}, cmdPlayer{};
    std::array<QPushButton*, 4> cmdAddInfo{}, cmdAddSent{};
    QLabel *lblPairs = nullptr, *lblPointsGiven = nullptr;
    // The choice of card backs.
    QFrame* f3dChooseWmfs = nullptr;
    QLabel *lblChooseWmfs = nullptr, *imgWmfs = nullptr, *lblForQuestions = nullptr, *lblForAnswers = nullptr;
    QListWidget* lstWmfs = nullptr;
    std::array<QLabel*, 7> imgForQ{}, imgForA{};  // 1..6
    std::array<QPushButton*, 4> cmdWmf{};
    QComboBox* cboBlocks = nullptr;
    std::array<QRadioButton*, 2> optOrder{};
    // Menus (in the main window's menu bar while the window is shown).
    QMenu *mnuUnit = nullptr, *mnuSettings = nullptr, *mnuText = nullptr, *mnuCards = nullptr, *mnuInfo = nullptr;
    QAction *mnuCancel = nullptr, *mnuOptions = nullptr, *mnuCardsHatch = nullptr, *mnuCardsWmf = nullptr;
    std::array<QAction*, 5> mnuTextSize{};
    QAction *mnuInfoFile = nullptr, *mnuInfoAbbrev = nullptr, *mnuInfoMusic = nullptr;

    // ---- Text fields
    std::array<int16_t, 4> FieldBox{0, 1, 2, 0}, FieldSlot{0, 1, 2, 0};
    std::array<int32_t, 2> TextMarginX{14, 14}, TextMarginY{14, 14};
    int32_t FaceMarginX = 2, FaceMarginY = 2;
    int32_t ChosenPic = 0;

    // ---- Window events
    void Form_Load();
    void Form_Activate();
    void Form_Resize();

    // ---- Members of the command bar
    Q_INVOKABLE void mnuCancel_Click();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void cmdCheat_Click();
    Q_INVOKABLE void cmdWmfOK_Click();
    Q_INVOKABLE void cmdWmfCancel_Click();

    // ---- The board and the turn
    void picCard_MouseDown(int button, int x, int y);
    void Form_MouseDown(int button);
    void TurnPlace(int32_t place);
    void EndTurn();
    void GoBack();
    void LayoutBoard();
    void DrawCard(int32_t place, int16_t state);
    void ShowPairsLeft();
    void MarkCurPlayer(int16_t seat);
    void ShowPlayerSeat(int seat, bool taken);
    void ShowSeats();
    void ShowBoard();
    void ShowBackChoice();

    // ---- Seats
    void cmdPlayer_Click(int index);
    void cmdExit_Click(int index);
    void BookPlayerStats(int seat);

    // ---- Card texts, learning aids, sentences
    void LoadCardText(int32_t place, int16_t k);
    void ShowCardText(int16_t k, bool drawField, int16_t scrollMode, bool onCard);
    void DrawTextField(int16_t k);
    void cmdAddInfo_Click(int index);
    void cmdAddSent_Click(int index);
    void picText_MouseDown(int index, int button, int x, int y);
    void picText_MouseMove(int index, int x, int y);

    // ---- Card backs
    void mnuCardsHatch_Click();
    void mnuCardsWmf_Click();
    void lstWmfs_Click();
    void cmdWmf_Click(int index);
    void mnuTextSize_Click(int index);

    // ---- Settings and the lesson
    void LoadMemoOpts();
    void SaveMemoOpts();
    void CalcProgress();
    void AutoSaveMemo();
    bool Hatched() const;
    void RefreshCardsMenu();
    void HideSidePanels();
    void TellTooSmall();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildSeats();
    void BuildBackChoice();
    void BuildMenus();
    void ShowMenus(bool on);
    void FillPictureList();
    bool Deal(float ratio, int32_t qCount, int32_t aCount);
    void StyleTextField(int i);
    void InitTextLayout();
    void ComposeCardText(int16_t k, bool full, bool resetGap);
    void SetAidButtons(int16_t k, int16_t hiddenSent, int32_t hiddenAids);
    void CheckAutoSave();
    void RateAndBook();
    void PlayerJoined(int index);
    void AddBack(int side);
    void ClearBacks();
    QImage BackImage(int32_t libraryIndex);
    int16_t TextShare() const;

    Lesson& lesson_;
    Session& session_;
    Selection& selection_;
    OpenVocFile& file_;
    UserRec& user_;
    MainState& mainState_;
    StyleTable& styles_;
    bool settingUp_ = false;
    bool unloading_ = false;
    bool ending_ = false;
    MenuBarSwap mainMenus_;
    // Text layout parameters.
    int16_t fieldMin_ = 0, fieldMax_ = 0, fieldMid_ = 0, faceMin_ = 0, faceMax_ = 0, faceMid_ = 0;
    std::array<int16_t, 2> alignHor_{}, alignVer_{};
    // Pictures loaded from the library, by library index.
    std::map<int32_t, QImage> backImages_;
    // The learning-aid buttons shown (SetTrainButtons).
    std::array<bool, 8> aidVisible_{};
    // The cards' texts as parsed and composed.
    EntryWork work_;
};
