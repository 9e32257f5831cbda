#pragma once
// The language-folder and file browser in the right panel of the main window: the
// folder rows of step 1 and the file rows of steps 2 and 3, the hovered, current
// and open marks, the clicks on the rows and the opening of a vocabulary file
// (OpenVFile). The browser works on the panel's controls, which the main window
// hands over once (AttachBrowser); further row labels are made here as the lists
// need them and are never removed.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QScrollBar;
class QWidget;

struct BrowserControls {
    QWidget* picRight = nullptr;
    QLabel* lblLang = nullptr;
    QLabel* lblShpLang = nullptr;
    QFrame* f3dVPath = nullptr;
    QFrame* f3dVFile = nullptr;
    QScrollBar* vsbVPath = nullptr;
    QScrollBar* vsbVFile = nullptr;
    QLabel* lblShpVPath = nullptr;
    QLabel* lblShpVFile = nullptr;
    QLabel* lblLinLogoVert = nullptr;
    QWidget* imgLogo = nullptr;
    // Row labels; element 0 is given, the rest are made by the browser.
    std::vector<QLabel*>* lblVPath = nullptr;
    std::vector<QLabel*>* lblVFile = nullptr;
};

// Hands the panel's controls to the browser and connects their events.
void AttachBrowser(const BrowserControls& controls);
// Forgets the controls (their window is going away).
void DetachBrowser();
bool BrowserAttached();
const BrowserControls& Browser();

// How the browser reaches the main window's step machine, its close command, its
// file opening by list position and the name of its active child window. The main
// window sets them when it is built.
extern std::function<void(bool doEventsFirst, int step)> gBrowserSetMenuStep;
// The gate for navigation from the panel: true when the caller must not act now.
extern std::function<bool(const QString& request)> gBrowserLeaveActiveWindow;
extern std::function<void()> gBrowserCloseFile;
extern std::function<void(int32_t n)> gBrowserOpenFileAt;
extern std::function<void()> gBrowserNewPersonalFile;
extern std::function<void()> gBrowserOfferUnitContinue;
// The step machine's ShowMenu: the step limited to a range and to what the open
// file and language allow.
extern std::function<void(int minStep, int maxStep)> gBrowserShowMenu;
// The menu step the browser reads (the step machine's gMenuStep).
extern std::function<int()> gBrowserMenuStep;

// Puts every call above back to the browser working on its own (no main window).
void ResetBrowserCalls();

// The loading flag, True while OpenVFile loads a file.
extern bool gLoadingVFile;

// Rebuilds the folder list and its rows; with the flag shows it, or goes on to
// step 2 when there are fewer than two folders.
void CreatePathList(bool blnProceedToMenuStep2);
// Rebuilds the file list of a language folder and shows its rows.
void CreateFileList(const QString& Folder);
void ShowVFileRows();
void ShowVFileMark();
void ShowVPathRows();
void ShowVPathMark();
void FitVFileRows(bool rebuild);
// True when the panel accepts clicks (no child window or a step window active).
bool PicRightIsActive();
// Opens a vocabulary file (folder path ending in a separator, language folder,
// file name with or without ".vt2") or, with an empty path, starts a new
// personal file. A call that arrives while a file loads does nothing.
void OpenVFile(const QString& path, const QString& langFolder, const QString& name, bool isPrivate);

// Row clicks (button: Qt::LeftButton or Qt::RightButton) and the language label.
void lblVPath_MouseDown(int index, int button);
void lblVFile_MouseDown(int index, int button);
void lblLang_Click();

// The browser's state for the context menus: the folder row and the file entry of
// the last right click (0 for none), the hovered rows (-1 none).
struct BrowserState {
    int VPathRightClick = 0;
    int32_t VFileRightClick = 0;
    int VPathHover = -1;
    int VFileHover = -1;
    int VPathRows = 0;
    int VFileRows = 0;
};
extern BrowserState gBrowserState;

// Opens the context menu of a right click; the file management sets it.
extern std::function<void(bool onFile, bool privateEntry)> gBrowserPopupMenu;

// The scroll offsets of the two lists.
int VPathOffset();
int VFileOffset();

// Shows the language label and its mark for the current language folder.
void ShowLangLabel();
