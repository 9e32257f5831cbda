#pragma once
// The language-folder and file browser in the right panel of the main window: the
// folder rows of step 1 and the file rows of steps 2 and 3, the hovered, current
// and open marks, the clicks on the rows and the opening of a vocabulary file
// (OpenVFile). The browser works on the panel's controls, which the main window
// hands over once (VocBrowser::Attach); further row labels are made here as the lists
// need them and are never removed.
#include "mainwin/BrowserFrontend.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/frmSaveAs.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QObject;
class QScrollBar;
class QWidget;
struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct TutCourse;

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

// One browser: its lists, its state, the panel's controls and the window that
// holds them. The main window owns one and hands it to the code that uses it; a
// test makes its own.
class VocBrowser {
public:
    VocBrowser(Session& session, OpenVocFile& file, MainState& main, TutCourse& tutorium, Selection& selection,
               StyleTable& styles);
    ~VocBrowser();
    VocBrowser(const VocBrowser&) = delete;
    VocBrowser& operator=(const VocBrowser&) = delete;

    // What the browser reads and changes, handed over by its owner: the signed-in
    // user (the private root, the Tutorium check), the open file the rows are
    // marked by and the browser opens and closes, the main window's step and
    // status-line inputs, the course whose due Tutoriums the file list shows, and
    // the selection and styles a file the browser opens is loaded into.
    Session& Sess;
    OpenVocFile& VocFile;
    MainState& Main;
    TutCourse& Tutorium;
    Selection& Sel;
    StyleTable& Styles;

    BrowserLists Lists;
    BrowserState State;
    // True while OpenVFile loads a file.
    bool Loading = false;
    // The folder the last import took its file from; the next import starts there.
    QString LastImportFolder;
    // Asks where the import or the copy of the open file goes: the copy window
    // (ShowSaveAs) unless a test answers.
    std::function<SaveAsAnswer(SaveAsMode)> AskSaveAs;
    // Names on disk already told as unlistable, each with the place it stands in.
    QSet<QString> ToldSkipped;

    // Hands the panel's controls and the window that holds them to the browser and
    // connects the controls' events.
    void Attach(const BrowserControls& controls, BrowserFrontend& window);
    // Forgets the controls and their window (the window is going away).
    void Detach();
    bool Attached() const { return attached_; }
    const BrowserControls& Controls() const { return ctl_; }
    // The window the browser talks to; with none attached, the browser works on its
    // own: step 0, no step changes, a file closed and opened by the browser itself.
    BrowserFrontend& Window() { return *window_; }
    // Watches a control's mouse for the browser.
    void Watch(QWidget* w);

private:
    std::unique_ptr<BrowserFrontend> alone_;
    BrowserFrontend* window_;
    BrowserControls ctl_;
    bool attached_ = false;
    std::unique_ptr<QObject> events_;
};

// Rebuilds the folder list and its rows; with the flag shows it, or goes on to
// step 2 when there are fewer than two folders.
void CreatePathList(VocBrowser& b, bool blnProceedToMenuStep2);
// Rebuilds the file list of a language folder and shows its rows.
void CreateFileList(VocBrowser& b, const QString& Folder);
void ShowVFileRows(VocBrowser& b);
void ShowVFileMark(VocBrowser& b);
void ShowVPathRows(VocBrowser& b);
void ShowVPathMark(VocBrowser& b);
void FitVFileRows(VocBrowser& b, bool rebuild);
// True when the panel accepts clicks (no child window or a step window active).
bool PicRightIsActive();
// Opens a vocabulary file (folder path ending in a separator, language folder,
// file name with or without ".vt2") or, with an empty path, starts a new
// personal file. A call that arrives while a file loads does nothing.
void OpenVFile(VocBrowser& b, const QString& path, const QString& langFolder, const QString& name, bool isPrivate);

// Row clicks (button: Qt::LeftButton or Qt::RightButton) and the language label.
void lblVPath_MouseDown(VocBrowser& b, int index, int button);
void lblVFile_MouseDown(VocBrowser& b, int index, int button);
void lblLang_Click(VocBrowser& b);

// The scroll offsets of the two lists.
int VPathOffset(const VocBrowser& b);
int VFileOffset(const VocBrowser& b);

// Shows the language label and its mark for the current language folder.
void ShowLangLabel(VocBrowser& b);
