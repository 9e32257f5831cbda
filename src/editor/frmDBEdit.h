#pragma once
// The vocabulary editor "Vokabeln bearbeiten": one child window of the main
// window with three pages (table, input, settings), the entry list with its
// navigation and bookmarks, the record layer between the list and the input page,
// its menus and the hand-over of the open file to its dialogs. The open file is
// writable while the editor is shown; its close procedure (cmdOK_Click) hands it
// back read-only.
#include "editor/CatCellDelegate.h"
#include "editor/EntryList.h"
#include "editor/model/EditOptions.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class CatTableModel;
class EditCatRows;
struct Lesson;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
class EditMedia;
class EntryInputPage;
class EntryTableModel;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTableView;

class frmDBEdit : public QWidget {
    Q_OBJECT
public:
    static frmDBEdit& Default();
    static bool Exists();
    frmDBEdit(OpenVocFile& file, Session& session, Selection& selection, Lesson& lesson, StyleTable& styles,
              QWidget* parent = nullptr);
    ~frmDBEdit() override;

    // Controls.
    QMenuBar* menuBar = nullptr;
    QMenu *mnuStructure = nullptr, *mnuCat = nullptr, *mnuSelStyle = nullptr, *mnuBook = nullptr, *mnuEdit = nullptr,
          *mnuInfo = nullptr;
    QAction *mnuView = nullptr, *mnuSort = nullptr, *mnuFilter = nullptr, *mnuChange = nullptr, *mnuTwins = nullptr,
            *mnuOK = nullptr, *mnuTables = nullptr, *mnuCatEdit = nullptr, *mnuStyleEdit = nullptr,
            *mnuBookSet = nullptr, *mnuBookClear = nullptr, *mnuBookNext = nullptr, *mnuBookPrev = nullptr,
            *mnuAddEntry = nullptr, *mnuDeleteEntry = nullptr;
    QTabWidget* tabEdit = nullptr;
    QTableView* dbgrdEdit0 = nullptr;
    std::array<QComboBox*, 3> cboEdit{};       // the tables of the category grids
    std::array<QTableView*, 4> dbgrdEdit{};    // 1 to 3: the category grids (0 is dbgrdEdit0)
    std::array<CatTableModel*, 4> catModel{};  // 1 to 3
    QPushButton* cmdView = nullptr;
    QPushButton* cmdFilter = nullptr;
    QCheckBox* chkApplyFilter = nullptr;
    QWidget* inputHost = nullptr;  // the place of the input page
    QPushButton *cmdPrev = nullptr, *cmdNext = nullptr, *cmdAddEntry = nullptr, *cmdDeleteEntry = nullptr,
                *cmdChange = nullptr, *cmdSort = nullptr, *cmdDict = nullptr;
    QScrollBar* vsbNum = nullptr;
    QLabel* lblNum = nullptr;
    QCheckBox* chkEmpty = nullptr;
    QCheckBox *chkDelEmptyEntries = nullptr, *chkCompressSave = nullptr;
    QComboBox* cboDbgFontSize = nullptr;
    // The settings page: its groups and the switches and boxes that the window
    // itself makes (the input page puts chkShowImmediately, cboLayoutVok and the
    // text-module frame into fraOther and fraFuncKeys).
    QGroupBox *fraQuickRec = nullptr, *fraPreview = nullptr, *fraOther = nullptr, *fraAutoCorrect = nullptr;
    QWidget* fraFuncKeys = nullptr;
    QCheckBox *chkPlayBackRecording = nullptr, *chkNoOverwriteCheck = nullptr;
    QCheckBox *chkViewWithRigWro = nullptr, *chkViewWithInf = nullptr, *chkViewWithPuz = nullptr,
              *chkViewWithMed = nullptr, *chkViewRefreshPerm = nullptr;
    QLineEdit *txtExpMin = nullptr, *txtExpMax = nullptr;
    QCheckBox* chkAutoComma = nullptr;
    QCheckBox *chkCorrectSGreek = nullptr, *chkCorrectSHebrew = nullptr;
    // The preview's size steps and margins as the last load or size box set them.
    EditOptions PreviewOpt;

    // State shared by the editor's parts.
    int32_t CurVocNr = -1;
    bool LoadedEmpty = false;
    bool CountsAsNew = false;
    // The last save of the shown entry failed: it stays shown until it is written.
    bool SaveFailed = false;
    int SaveReports = 0;  // failed saves told to the learner
    int EventLock = 0;
    int ScrollDepth = 0;
    bool ScrollForce = false;
    bool PosBarLock = false;
    bool KeyColAdded = false;
    EntryList List;  // datDB(0)

    // Public members the main window calls.
    void cmdOK_Click();
    void DictPre();
    void DictPost();
    void Form_Activate();
    // Puts the stored settings into the controls; without onLoad also the size
    // boxes, line counts and factors, and then arranges the input page.
    void LoadEditOpt(bool onLoad);
    // Stores the controls' settings, the defaults for new files and the current entry.
    void SaveEditOpt();
    // Another child window of the main window became the active one.
    void Form_Deactivate();

    // Record layer.
    void LoadVoc(int& keepFlags);
    void SaveVoc(bool countStats);
    // After a failed save: tries again and, failing, keeps the entry shown (true).
    // reportsBefore: SaveReports when the command began.
    bool KeepFailedEntry(int reportsBefore);
    int32_t AddVoc();
    // The entry shown is the list's last one and the learner has typed nothing into it.
    bool LastEntryEmpty();
    void FindVocNr(int32_t nr);
    void ShowVocNr(int32_t nr);
    // Lists entry n just appended (AddVoc): at the list's end, or by a new reading.
    void ListNewEntry(int32_t n);
    void ClearInput();
    void FocusFirstBox();
    void ValidateFocused(bool inputPageOnly);
    void CommitInput();
    void ResetCurPart();
    // The input page calls this after a box was validated.
    void SaveVocRefresh();

    // Entry list.
    void RefreshRecordset(bool fullColumns);
    void ResetDataSource();
    void ReleaseDataControls();
    void ShowNumPos();
    void SetGridColumns();
    void SetGridFontSize();
    // The entry grid's face: the open file's character set decides (Hebrew, Greek or Western).
    void SetGridFace();
    void FillCatLists();
    void CboTableSet();
    void SetCatGrids();

    // Handlers.
    void tabEdit_Click(int previousTab);
    void vsbNum_Change();
    void cmdNext_Click();
    void cmdPrev_Click();
    void chkApplyFilter_Click();
    void cmdAddEntry_Click();
    void cmdDeleteEntry_Click();
    void mnuBookSet_Click();
    void mnuBookClear_Click();
    void mnuBookNext_Click();
    void mnuBookPrev_Click();
    void mnuView_Click();
    void mnuSort_Click();
    // After the sort dialog: sorts all entries by the user's sort order, stores the
    // positions and shows the list in that order.
    void SortAndShow();
    void mnuFilter_Click();
    void cmdFilter_Click();
    void mnuChange_Click();
    void mnuTwins_Click();
    void mnuTables_Click();
    void mnuCatEdit_Click();
    // Stops and closes the sound and video players.
    void ClosePlayers();
    void mnuStyleEdit_Click();
    void cmdDict_Click();
    void dbgrdEdit0_Delete();
    void dbgrdEdit0_ColResize();
    // Why a locked column of the entry grid cannot be typed into ("" for no message).
    QString LockedColumnMessage(const QString& table, const QString& field) const;

    // A row is being added on the table page: a category grid's cell editor holds
    // typed text in the grid's last, adding row.
    bool GridAdding() const;

    EntryInputPage* InputPage() const { return inputPage_; }
    // The category rows and the media panels of the input page (null when the page
    // has none).
    EditCatRows* CatRows() const;
    EditMedia* Media() const;
    EntryTableModel* GridModel() const { return model_; }

    // What the editor works on, handed over at construction: the open file, the
    // session of the signed-in user, the selection its sort fills, the lesson whose
    // state the previews read and the styles.
    OpenVocFile& VocFile() const { return file_; }
    Session& UserSession() const { return session_; }
    Lesson& UnitLesson() const { return lesson_; }
    StyleTable& Styles() const { return styles_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void BuildMenus();
    void BuildTablePage();
    void BuildInputPage();
    void BuildSettingsPage();
    EditOptions ReadOptControls() const;
    void WriteOptControls(const EditOptions& o, bool onLoad);
    // A setting of the settings page changed: it is stored at once, so that every
    // reader of the option store sees the page's state.
    void SettingChanged(bool preview);
    void txtExp_Validate(QLineEdit* box);
    void SetBarToPos();
    void BookmarkStep(bool forward);
    void OpenSelection(bool changeMode);
    void ShowEditor();
    void MaxNumber();
    void Release();
    void EnablePageMenus();
    // The tab a click, mnemonic or wheel on the tab strip would show, or -1.
    int TabTarget(QObject* watched, QEvent* event) const;

    OpenVocFile& file_;
    Session& session_;
    Selection& selection_;
    Lesson& lesson_;
    StyleTable& styles_;
    EntryInputPage* inputPage_ = nullptr;
    // The category cell kept open while a click on the tab strip is looked at.
    std::shared_ptr<CatCellKeep> cellKeep_ = std::make_shared<CatCellKeep>();
    std::vector<int16_t> catTypes_;  // the type of each offered category (combo item i: entry i - 1)
    EntryTableModel* model_ = nullptr;
    bool activating_ = false;
    bool activatePending_ = false;
    int32_t deactivatedNr_ = -1;  // the entry shown when the window was deactivated
    bool deactivated_ = false;
    bool watchingMdi_ = false;
    void WatchDeactivation();
    int lastTab_ = 1;
};
