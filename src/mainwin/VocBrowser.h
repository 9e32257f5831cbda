#pragma once
// The language-folder and file browser in the right panel of the main window: the
// folder rows of step 1 and the file rows of steps 2 and 3, the hovered, current
// and open marks, the clicks on the rows and the opening of a vocabulary file
// (OpenVFile). The browser works on the panel's controls, which the main window
// hands over once (AttachBrowser); further row labels are made here as the lists
// need them and are never removed.
#include "mainwin/BrowserFrontend.h"

#include <QString>
#include <cstdint>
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

// Hands the panel's controls and the window that holds them to the browser and
// connects the controls' events.
void AttachBrowser(const BrowserControls& controls, BrowserFrontend& window);
// Forgets the controls and their window (the window is going away).
void DetachBrowser();
bool BrowserAttached();
const BrowserControls& Browser();
// The window the browser talks to; with none attached, the browser works on its
// own: step 0, no step changes, a file closed and opened by the browser itself.
BrowserFrontend& BrowserWindow();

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

// The scroll offsets of the two lists.
int VPathOffset();
int VFileOffset();

// Shows the language label and its mark for the current language folder.
void ShowLangLabel();
