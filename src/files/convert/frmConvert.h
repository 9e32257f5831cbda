#pragma once
// The import window "Datenimport aus Version 1": the user points at the old
// installation; the first tab lists its ".voc" files and converts the selected ones
// with the chosen options, the second takes over the user's data, the learning
// systems, the printer settings and the media and text folders. Closing it reloads
// the settings the import may have changed and returns to the main window's steps.
#include "files/convert/V1EntryText.h"

#include <QWidget>
#include <array>

struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
class DriveList;
class FolderList;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmConvert : public QWidget {
    Q_OBJECT
public:
    static frmConvert& Default();
    // Where the window was opened from: the main window's menu (true, the default)
    // or the question at the start; closing it returns there.
    void SetFromMenu(bool fromMenu) { fromMenu_ = fromMenu; }
    static bool Exists();
    frmConvert(Session& session, OpenVocFile& file, Selection& selection, MainState& mainState, StyleTable& styles,
               QWidget* parent = nullptr);
    ~frmConvert() override;

    DriveList* drvMain = nullptr;
    FolderList* dirMain = nullptr;
    QLabel* lblEnterPath = nullptr;
    QTabWidget* tabConvert = nullptr;
    std::array<QLabel*, 2> lblShpConvert{};
    // Vocabulary tab.
    FolderList* dirVoc = nullptr;
    QLabel* lblVoc = nullptr;
    QListWidget* lstVoc = nullptr;
    QFrame *f3dOptions = nullptr, *f3dOptions2 = nullptr;
    std::array<QRadioButton*, 2> optPrivate{};
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox *chkResults = nullptr, *chkShowOptions = nullptr;
    QLabel* lblSepAt = nullptr;
    std::array<QCheckBox*, 3> chkSepAt{};
    QCheckBox* chkNoSepInBrack = nullptr;
    QLabel* lblLearnHelp = nullptr;
    QComboBox* cboLearnHelp = nullptr;
    QPushButton *cmdConvertVoc = nullptr, *cmdCancelConvertVoc = nullptr;
    QLabel* lblStatusVoc = nullptr;
    PictureBox* picStatus = nullptr;
    // Data tab.
    QLabel* Label1 = nullptr;
    QCheckBox *chkUser = nullptr, *chkLearnGiven = nullptr, *chkLearnOwn = nullptr, *chkPrinter = nullptr;
    std::array<QCheckBox*, 2> chkFolderConvert{};
    std::array<QFrame*, 2> f3dFolderOpt{};
    std::array<QRadioButton*, 2> optFolderCopy{}, optFolderMove{};
    std::array<QLineEdit*, 2> txtFolderDest{};
    QLabel* lblDataInfo = nullptr;
    QPushButton *cmdConvertData = nullptr, *cmdCancelConvertData = nullptr;
    QLabel *lblStatusData = nullptr, *lblStatusFile = nullptr;

    // The old installation folder (ending in a separator; "" when unusable), its data
    // folder and the folder whose ".voc" files are listed.
    QString OldFolder() const { return oldFolder_; }
    QString DataFolder() const { return dataFolder_; }
    QString SourceFolder() const { return sourceFolder_; }
    bool CancelRequested() const { return cancel_; }

    void LoadConvertOpt();
    void SaveConvertOpt();
    // The options of the entry-text conversion as the controls stand.
    V1TextOptions TextOptions() const;
    void dirMain_Change();
    void dirVoc_Change();

public slots:
    void cmdCancel_Click();
    void cmdConvertVoc_Click();
    void cmdCancelConvertVoc_Click();
    void cmdConvertData_Click();
    void cmdCancelConvertData_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool fromMenu_ = true;
    // The session of the signed-in user, whose data and systems are taken over, and
    // the program's open file, in which the converted files are built.
    Session& session_;
    OpenVocFile& file_;
    // The program's selection, which a converted file's results mark out of date.
    Selection& selection_;
    MainState& mainState_;  // whose remembered language folder a new file clears
    // The program's styles: the converted files get them, and they are loaded anew
    // at the end.
    StyleTable& styles_;
    void BuildControls();
    void BuildVocTab(QWidget* page);
    void BuildDataTab(QWidget* page);
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void ShowOptions2();
    void SetBusy(bool busy);
    void CopyFolder(int index, const QString& from, const QString& to);

    QString oldFolder_, dataFolder_, sourceFolder_;
    bool cancel_ = false;
    bool dataCancel_ = false;
    bool loading_ = false;
    bool busy_ = false;
};
