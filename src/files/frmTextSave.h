#pragma once
// The text transfer window: in export mode "Vokabeln als Textdatei speichern", in
// import mode "Vokabeln aus einer Textdatei einlesen". Four pages: the entries and
// their order, the layout template with the element insert list, the settings of
// gaps, marks, media and additional information, and the saved settings. OK runs
// the export or the import; the preview shows the beginning of the export.
#include "files/TextSettings.h"
#include "vocdb/FieldNames.h"

#include <QWidget>
#include <array>

struct OpenVocFile;
struct OptTable;
struct Selection;
struct Session;
struct StyleTable;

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
struct LayoutError;

class frmTextSave : public QWidget {
    Q_OBJECT
public:
    static frmTextSave& Default();
    static bool Exists();
    // The window writes the selection's entries of the open file into a text file or
    // reads entries from one into the file with the styles in use; the session's user
    // (the text folder, the author's short name) and its first-show flag; the
    // export composes the entries with the lesson's options (lessonOpts).
    frmTextSave(Session& session, OpenVocFile& file, const OptTable& lessonOpts, Selection& selection,
                const StyleTable& styles);
    ~frmTextSave() override;
    // The mode of the window: true for the import. The main window's menus set it
    // before they show the window.
    void SetImport(bool import) { import_ = import; }
    bool IsImport() const { return import_; }

    QTabWidget* tabText = nullptr;
    // Page 0.
    QLabel *lblSelected = nullptr, *lblSortCapt = nullptr;
    QRadioButton *optApplyFilter = nullptr, *optAllVocs = nullptr;
    QPushButton *cmdFilter = nullptr, *cmdSort = nullptr;
    // Page 1.
    QLabel* lblFirstText = nullptr;
    QLabel* lblCodesNote = nullptr;  // what the written file holds (export only)
    QPlainTextEdit *txtFirst = nullptr, *txtCont = nullptr, *txtLast = nullptr;
    QComboBox* cboCont = nullptr;
    QPushButton *cmdTipp = nullptr, *cmdStandard = nullptr;
    // Page 2.
    QLabel *lblNumCapt = nullptr, *lblGapStyle = nullptr, *lblWarning = nullptr, *lblPreview = nullptr,
           *lblPreviewChar = nullptr;
    QLineEdit *txtNum = nullptr, *txtPreviewChar = nullptr;
    QComboBox *cboGapStyle = nullptr, *cboGapMarkStyle = nullptr, *cboMedStyle = nullptr, *cboMedMarkStyle = nullptr;
    QCheckBox *chkGapLen = nullptr, *chkGapMark = nullptr, *chkShowMed = nullptr, *chkMedMark = nullptr,
              *chkUseSep = nullptr;
    std::array<QCheckBox*, 4> chkShowAdd{};
    QGroupBox *f3dShowAdd = nullptr, *f3dLoadMode = nullptr;
    QRadioButton *optOverwrite = nullptr, *optAppend = nullptr;
    // Page 3.
    QListWidget* lstTx = nullptr;
    QPushButton *cmdLoadTx = nullptr, *cmdStandardSet = nullptr, *cmdSaveTx = nullptr;
    QLineEdit *txtTxFile = nullptr, *txtFileDescription = nullptr;
    // Outside the pages.
    QPushButton *cmdPreview = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;
    QLabel *lblLoadHead = nullptr, *lblSaveHead = nullptr, *lblStatusCapt = nullptr, *lblStatus = nullptr;

    TextTransferSettings Settings() const;
    void SetSettings(const TextTransferSettings& s);
    // False when the setting was found and read.
    bool LoadTx(const QString& name);
    void LoadStandardTx();
    void UpdateMarkControls();
    void TextSaveSub(bool preview);
    void TextLoadSub();
    bool Running() const { return running_; }

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void ChooseApplyFilter();
    void ChooseAllVocs();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPages();
    void Form_Activate();
    void ApplyMode();
    void ShowLayoutError(const LayoutError& err);
    void SetRunning(bool on);
    bool Progress(int32_t count);
    void InsertElement(int index);
    void ShowTip();
    void lstTx_Click();
    void cmdSaveTx_Click();
    void cmdStandardSet_Click();
    void CloseForm();
    void ShowSelCountNow();
    int16_t Kind() const { return import_ ? 3 : 4; }
    QString Ext() const { return import_ ? QStringLiteral(".txl") : QStringLiteral(".txs"); }
    bool import_ = false;
    // The elements the insert list offers, built for the open file on each activation
    // and handed to the export and the import.
    TemplateElems elems_;
    bool closingByProgram_ = false;
    bool running_ = false;
    // The language names the main part's elements were last written for.
    QStringList contLangs_;
    bool stop_ = false;
    Session& session_;
    OpenVocFile& file_;
    const OptTable& lessonOpts_;
    Selection& selection_;
    const StyleTable& styles_;
};
