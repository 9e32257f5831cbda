#pragma once
// The program's main window: an MDI frame with a bottom panel (command bar and
// status line), a left panel (training types) and a right panel (language folders,
// files and the logo) around the client area that holds the child windows. Its
// members are the frame (mdiFrame.cpp), the step machine (mdiFrameSteps.cpp), the
// command bar and the showing of child windows (mdiFrameCmdBar.cpp), the command
// dispatch and keys (mdiFrameDispatch.cpp), the menus (mdiFrameMenus.cpp) and the
// end of the program (mdiFrameExit.cpp).
#include "mainwin/BrowserFrontend.h"
#include "mainwin/ProgramState.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ImageControl;
class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QScrollBar;
class TrainPanel;
class TutBlink;
class VocBrowser;

class mdiFrame : public QMainWindow, public BrowserFrontend {
    Q_OBJECT
public:
    // The one main window of the program (created and loaded on first use), made
    // with the program's objects.
    static mdiFrame& Default();
    static bool Exists();
    explicit mdiFrame(const ProgramState& state, QWidget* parent = nullptr);
    ~mdiFrame() override;

    // The program's objects the window works on; its helpers and the shell reach
    // them through the window.
    const ProgramState& State() const { return state_; }

    // The MDI client area holding the child windows.
    QMdiArea* mdiClient() const { return mdiClient_; }
    // Size of the client area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Name of the active child window; raises error 91 when no child is active.
    QString ActiveFormName() const;
    // The window shown in the active child window, or nullptr.
    QWidget* ActiveForm() const;
    // The frameless sub-window that holds a form inside the client area (made on
    // first use).
    QMdiSubWindow* ChildOf(QWidget* form);

    // ---- Panels and their controls
    QWidget* picBottom = nullptr;
    QWidget* picLeft = nullptr;
    QWidget* picRight = nullptr;
    std::array<QLabel*, 4> lblShpBottom{};
    QFrame* f3dTrain = nullptr;
    QLabel* lblShpTrain = nullptr;
    QLabel* lblShpYellow = nullptr;
    QLabel* lblLang = nullptr;
    QLabel* lblShpLang = nullptr;
    QLabel* lblShpVPath = nullptr;
    QLabel* lblShpVFile = nullptr;
    QLabel* lblLinLogoVert = nullptr;
    QLabel* lblLinLogoHor = nullptr;
    QLabel* lblVFileLoaded = nullptr;
    QFrame* f3dVPath = nullptr;
    QFrame* f3dVFile = nullptr;
    QFrame* f3dTopic = nullptr;
    QWidget* picTopic = nullptr;
    QScrollBar* vsbVPath = nullptr;
    QScrollBar* vsbVFile = nullptr;
    QScrollBar* vsbTopic = nullptr;
    // Row labels of the folder and file lists (element 0 made here, the rest by the
    // browser) and their counts of loaded and of shown labels.
    std::vector<QLabel*> lblVPath;
    std::vector<QLabel*> lblVFile;
    int VPathLoaded = 0, VPathShown = 0, VFileLoaded = 0, VFileShown = 0;
    ImageControl* imgLogo = nullptr;
    // The status line in the bottom panel (UpdateStatusLine).
    QLabel* lblStatus = nullptr;

    // ---- Command bar
    std::array<ImageControl*, 11> imgGen{};  // 1..10
    ImageControl* imgInfo = nullptr;
    ImageControl* imgDict = nullptr;
    ImageControl* imgEdit = nullptr;
    ImageControl* imgFullScreen = nullptr;
    ImageControl* imgBook = nullptr;
    ImageControl* imgCorrect = nullptr;
    std::array<ImageControl*, 4> imgUserLevel{};  // 1..3
    // The last command code laid out, and the current command (" Back").
    QString LastGenVis;
    QString CurrentCommand;
    // Whether the menus offer the dictionary (as the start found it when the window
    // was built).
    bool DictOffered = false;
    // Entry numbers shown by the bookmark and the correction images (0: none).
    int32_t BookEntryNr = 0;
    int32_t CorrectEntryNr = 0;

    // ---- Menus (see mdiFrameMenus.cpp for the tree)
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuUnit = nullptr, *mnuPref = nullptr, *mnuExtra = nullptr,
          *mnuInfo = nullptr, *mnuImport = nullptr, *mnuExport = nullptr;
    QAction* mnuGap = nullptr;
    QAction* mnuSepLoadLast = nullptr;
    std::array<QAction*, 11> mnuLoadLast{};
    QAction *mnuFileNew = nullptr, *mnuLoad = nullptr, *mnuClose = nullptr, *mnuSaveAs = nullptr,
            *mnuPrintCards = nullptr, *mnuPrintList = nullptr, *mnuImportWeb = nullptr, *mnuConvert = nullptr,
            *mnuAdopt = nullptr, *mnuTxtLoad = nullptr, *mnuImportArchive = nullptr, *mnuExportDB = nullptr,
            *mnuTxtSave = nullptr, *mnuExportArchive = nullptr, *mnuChangeUser = nullptr, *mnuExit = nullptr;
    QAction *mnuEditVoc = nullptr, *mnuFontPref = nullptr, *mnuFileInfo = nullptr;
    QAction *mnuLektion = nullptr, *mnuUnitContinue = nullptr, *mnuTutNew = nullptr, *mnuTutUnit = nullptr;
    QAction *mnuOptions = nullptr, *mnuPrinter = nullptr, *mnuOutput = nullptr, *mnuTemplates = nullptr,
            *mnuLearn = nullptr, *mnuTutorials = nullptr, *mnuStatusShow = nullptr;
    QAction *mnuDict = nullptr, *mnuUserInfo = nullptr, *mnuHallOfFame = nullptr, *mnuAccount = nullptr,
            *mnuFiTabClear = nullptr;
    QAction *mnuHelpContext = nullptr, *mnuHelpContents = nullptr, *mnuHelpIndex = nullptr, *mnuSepInfoFile = nullptr,
            *mnuInfoFile = nullptr, *mnuInfoAbbrev = nullptr, *mnuInfoMusic = nullptr, *mnuInternet = nullptr,
            *mnuProgramInfo = nullptr;

    // ---- Frame, title window and shutdown
    void MDIForm_Load();
    void MDIForm_Resize();
    // A close of the window by the user: routed to the active training window's cancel.
    void MDIForm_QueryUnload();
    void LoadLogo();
    void ShowTitle();
    void SetLanguageFolder(const QString& path);
    // Colours of the panels and of the title window from the colour scheme.
    void ApplyFrameColors();
    void ApplyTitleColors(QWidget& title);
    // Shows a window through the trail of open windows: a step window inside the
    // client area, a dialog modally. Hides a window and takes it off the trail.
    void ShowTracked(QWidget* form, bool modal);
    void HideTracked(QWidget* form);
    // True when the window shows its panels during a training (full-screen switch).
    bool PanelsSwitchShown() const;
    // The side panels as the full-screen switch says, the docked parts laid out again.
    void ShowSidePanels();

    // ---- Step machine
    void SetMenuStep(bool blnDoEventsFirst, int16_t& NewStep);
    void SetMenuStep(bool blnDoEventsFirst, int step) override;
    void ShowMenu(int16_t MinMenuStep, int16_t MaxMenuStep) override;
    bool LeaveActiveWindow(const QString& request) override;
    void OpenFileAt(int32_t n) override;
    // What else the browser in the right panel asks of the window (BrowserWiring.cpp).
    int MenuStep() const override;
    void CloseFile() override;
    void NewPersonalFile() override;
    void PopupBrowserMenu(bool onFile, bool privateEntry) override;
    // The folder and file browser of the right panel, owned by this window.
    VocBrowser& Browser() { return *browser_; }
    // The training-type panel of the left strip, owned by this window.
    TrainPanel& Panel() { return *panel_; }
    // The blinking of due Tutoriums in the browser's file rows.
    TutBlink& Blink() { return *blink_; }
    // Pops up the browser's context menus; made with them when the window is built.
    std::function<void(bool onFile, bool privateEntry)> BrowserMenus;
    // Loads a saved lesson and opens its training window; false when the lesson
    // could not be loaded (the learner has been told).
    bool ResumeUnit(const QString& folder, const QString& fileName, bool isTut);
    void CloseStdWindows(const QString& name);
    void PlaceStatusLine();
    // Sizes the status line to its text (wider, then smaller, as needed) and
    // returns its width; a width of 16 pixels or less leaves it unplaced.
    int FitStatusLine();

    // ---- Command bar and child windows
    void ShowWithCmdGen(QWidget* frm, QString FrmName = QString());
    bool PrepareEditorFile();
    // Shows the window of that name when this build has it; false when not.
    bool ShowFormByName(const QString& name);
    void ShowCmdGen(QString GenVis);
    void imgUserLevel_Click(int Index);
    void imgFullScreen_Click();
    void OptionsSet();
    void OptionsGet();
    void MoveFrmIfChanging(QWidget* frm, int32_t NewL, int32_t NewT, int32_t NewW, int32_t NewH);
    void MoveMdiIfChanging(int32_t NewL, int32_t NewT, int32_t NewW, int32_t NewH);
    void ArrangeActiveChild();
    // Shows the media window beside the main window (arranged while a training runs).
    void ShowMedShow(QWidget* frm);

    // ---- Dispatch and keys
    void imgGen_Click(int Index);
    void imgGen_MouseDown(int Index);
    void imgGen_MouseUp(int Index);
    void GenKey(int& iKey, bool blnOnlyEsc);

    // ---- Menu and tool-image commands
    void mnuExit_Click();
    void mnuChangeUser_Click();
    void mnuClose_Click();
    void mnuLoadLast_Click(int Index);
    void mnuPrintCards_Click();
    void mnuPrintList_Click();
    void mnuTxtSave_Click();
    void mnuTxtLoad_Click();
    void mnuTutUnit_Click();
    void mnuLektion_Click();
    void mnuTutNew_Click();
    void mnuEditVoc_Click();
    void mnuFontPref_Click();
    void mnuDict_Click();
    void mnuHelpContext_Click();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuStatusShow_Click();
    void mnuUnitContinue_Click();
    void mnuInfoAbbrev_Click();
    // A command that hands the current selection to a window of its own: in step 3
    // through the selection window's OK with the caller set, in step 4 directly.
    void RunThroughSelection(const QString& caller, const QString& window);
    void OfferUnitContinue() override;
    void mnuAccount_Click();
    void mnuFiTabClear_Click();
    // Counts a successful help call in the user's record.
    void CountHelpCall();
    void imgInfo_MouseUp();
    void imgDict_MouseUp();
    void imgEdit_MouseUp();
    void imgCorrect_MouseUp();
    void imgBook_Click();
    // Refreshes which menu commands this build can carry out: a command whose window
    // the build does not have stays disabled.
    void DisableMissingCommands();
    // True when the menu command can be carried out in this build.
    bool CommandAvailable(QAction* action) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanels();
    void BuildCommandBar();
    void BuildMenus();
    void LayoutDocked();
    void ClickCmdImage(int index);
    void RunDispatchKey(const QString& key);
    // The chapter directory of the selection window on show, counted again from the
    // file (its entries or results changed behind the window).
    void RecountShownChapDir();
    ProgramState state_;
    std::unique_ptr<VocBrowser> browser_;
    std::unique_ptr<TutBlink> blink_;
    std::unique_ptr<TrainPanel> panel_;
    QMdiArea* mdiClient_ = nullptr;
    QWidget* client_ = nullptr;
    bool loaded_ = false;
    bool inLoad_ = false;
    bool frameChecked_ = false;  // placed again with the measured frame since shown normal
};

// Observes the main window's sequences (exit, change of user, start): each step
// reports its name before it runs. Tests set it; it is empty in the program.
extern std::function<void(const QString&)> gMainSpy;
void MainSpy(const QString& step);
// Ends the program at once; tests replace it.
extern std::function<void()> gEndProgram;
