#pragma once
// The file settings window "Einstellungen zur Vokabeldatei": the settings of the
// open vocabulary file, or those of a new one, on seven pages (languages, example
// categories, media folders, training types and learning content, sort orders,
// information, statistics). OK stores them (or creates the new file), Back drops
// them; both come from the main window's command bar.
#include "files/FileInfoRules.h"
#include "platform/fonts/FontSpec.h"

#include <QString>
#include <QWidget>
#include <array>

struct MainState;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct UserRec;
class DriveList;
class FolderList;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RichTextBox;

class frmFileInfo : public QWidget {
    Q_OBJECT
public:
    static frmFileInfo& Default();
    // The mode OpenFileInfo shows the window in (see there).
    void SetMode(int16_t mode) { mode_ = mode; }
    int16_t Mode() const { return mode_; }
    static bool Exists();
    frmFileInfo(OpenVocFile& file, Session& session, Selection& selection, MainState& mainState, StyleTable& styles,
                QWidget* parent = nullptr);
    ~frmFileInfo() override;

    QLineEdit *txtFolder = nullptr, *txtName = nullptr;
    std::array<QRadioButton*, 2> optPrivate{};  // 0 "Öffentlich", 1 "Privat"
    QTabWidget* tabInfo = nullptr;
    std::array<QLabel*, 7> lblShpFileInfo{};

    // Page 0 "Sprachen" (index 0 of the script combos is the table's script).
    std::array<QLineEdit*, 3> txtLang{}, txtSpecialChar{};
    std::array<QComboBox*, 3> cboMainSty{}, cboMainCS{}, cboIMESupport{}, cboAlignMirror{}, cboHAPILang{};
    QGroupBox *f3dSty = nullptr, *f3dIndex = nullptr;
    QComboBox* cboStyFile = nullptr;
    QLabel *lblIndexStatus = nullptr, *lblStatus = nullptr;
    QPushButton *cmdIndexCreate = nullptr, *cmdIndexStop = nullptr;
    // Page 1 "Zusatzkategorien".
    std::array<QCheckBox*, kExampleCategories> chkCategory{};
    QLabel *lblCatInfo = nullptr, *lblTipp = nullptr, *lblWarning = nullptr;
    // Page 2 "Media-Pfade".
    std::array<QLineEdit*, 4> txtMedFolder{};
    std::array<QPushButton*, 4> cmdMedFolder{};
    DriveList* drvMultiMedia = nullptr;
    FolderList* dirMultiMedia = nullptr;
    QListWidget* filMultiMedia = nullptr;
    QLabel *lblInfoMedPath = nullptr, *lblPath = nullptr;
    QLineEdit *txtStandardFolder = nullptr, *txtPath = nullptr;
    // Page 3 "Trainingstypen / Lernstoff".
    QListWidget* lstTrainType = nullptr;
    std::array<QComboBox*, 8> cboTrainCont{};
    QPushButton *cmdSuggestion = nullptr, *cmdStopSuggestion = nullptr;
    PictureBox* picStatus = nullptr;
    // Below the pages, shown only while the key lines are rebuilt at OK.
    QLabel* lblKeyStatus = nullptr;
    PictureBox* picKeyStatus = nullptr;
    // Page 4 "Sortierung".
    QLabel *lblSetSort = nullptr, *lblSetSortTut = nullptr;
    QPushButton *cmdSort = nullptr, *cmdSortTut = nullptr;
    QComboBox* cboFilterSort = nullptr;
    std::array<QComboBox*, 3> cboChapter{};
    // Page 5 "Info".
    QLineEdit *txtAuthor = nullptr, *txtCopyright = nullptr, *txtContent = nullptr;
    QCheckBox* chkEnterAuthor = nullptr;
    QPlainTextEdit* txtComm = nullptr;
    RichTextBox* rtfAbbrev = nullptr;
    QLabel* lblDateTime = nullptr;
    // Page 6 "Statistik".
    QLabel *lblVoc = nullptr, *lblStyles = nullptr, *lblChars = nullptr;
    std::array<QLabel*, 3> lblStatLang{}, lblVocSumLen{}, lblVocMaxLen{};
    QComboBox *cboTableEntries = nullptr, *cboTableChars = nullptr;
    QLabel *lblTableEntriesCapt = nullptr, *lblTableEntries = nullptr, *lblTableCharsCapt = nullptr,
           *lblTableChars = nullptr, *lblMaxLenTable = nullptr;

    bool FillGuard = false;
    bool SuggestStop = false;
    bool IndexStop = false;  // the Stop button's request to end the index build running
    QString EditedSort, EditedSortTut;
    FileStats Stats;

    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();
    Q_INVOKABLE void FramePos();
    void MedPathInfo();
    void MedFolderDefault();
    void IndexStatusShow();
    void IndexCreatePre();
    void IndexCreatePost();
    void cmdIndexCreate_Click();

    // Language presets.
    void txtLang_Change(int k);
    void cboMainCS_Click(int k);
    void cboStyFile_Click();
    void MainStyFill();
    void SpecialCharFont();
    // The special characters of language k as codes, and setting them: the box
    // shows them in the main style's font and the language's script.
    QString SpecialChars(int k) const;
    void SetSpecialChars(int k, const QString& codes);
    FontSpec SpecialCharSpec(int k) const;
    // A language whose main style is a glyph font gets that font's bar.
    void GlyphFontBar(int k);
    // The script of the language table's last row that lists the name, -1 for none.
    int LangScript(const QString& name) const;
    void StyFileLoad();
    void FillStyFileList();
    // Training content and its suggestion.
    void TrainContFill(const QString& lang1, const QString& lang2);
    void cmdSuggestion_Click();
    // Statistics.
    void CalcStat();
    void ClearStat();
    void cboTableEntries_Click();
    void cboTableChars_Click();

    void tabInfo_Click();
    void optPrivate_Click();
    void chkCategory_Click();
    void cmdMedFolder_Click(int i);
    void cmdSort_Click();
    void cmdSortTut_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int16_t mode_ = 0;
    // The program's open file, whose settings the window shows and stores.
    OpenVocFile& file_;
    // The session: the signed-in user (the personal folders, the author's name and
    // the recent files) and the option store a new file's settings go into.
    Session& session_;
    const UserRec& user_;
    // The program's selection, which a new file marks out of date.
    Selection& selection_;
    // The title and status line of the main window, named after a new file.
    MainState& mainState_;
    // The program's styles, loaded from the style file the window chooses.
    StyleTable& styles_;
    void Form_Load();
    QWidget* BuildLangPage();
    QWidget* BuildCatPage();
    QWidget* BuildMediaPage();
    QWidget* BuildTrainPage();
    QWidget* BuildSortPage();
    QWidget* BuildInfoPage();
    QWidget* BuildStatPage();
    void ShowOpenFile();
    void ShowNewFile();
    void PointMediaLists(const QString& folder);
    // Step 10 of OK: the controls into the option store.
    void StoreSettings(bool existing);
    // The key lines rebuilt for a changed table script, with the progress below the pages.
    void RebuildKeys();
    bool ClosingByProgram = false;
    int16_t OldScript = 0;
};
