#pragma once
// The export window "Vokabeln in andere Vokabeldatei exportieren": which entries
// (all or the last selection) in which order, into a new file and/or existing
// files of the open file's language folder, and how styles, additional
// categories, twins and learning results are treated. Its choices persist.
#include "files/ExportEngine.h"

#include <QWidget>
#include <array>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct MainState;
struct Session;
struct StyleTable;
struct UserRec;

class frmExportDB : public QWidget {
    Q_OBJECT
public:
    static frmExportDB& Default();
    static bool Exists();
    // The window exports the selection's entries of the open file, with the styles in
    // use, into files of the shared or the user's folders; the main window's status
    // line names the source again afterwards. The session's option store and user
    // take each target's options and personal data while it is open.
    frmExportDB(OpenVocFile& file, Selection& selection, Session& session, StyleTable& styles, MainState& mainState,
                QWidget* parent = nullptr);
    ~frmExportDB() override;

    QLabel* lblSaveHead = nullptr;
    QTabWidget* tabExport = nullptr;
    std::array<QLabel*, 3> lblShpExport{};
    // Tab 0 "Auswahl".
    QLabel *lblSelected = nullptr, *lblSortTitle = nullptr, *lblSortCapt = nullptr;
    QRadioButton *optAllVocs = nullptr, *optApplyFilter = nullptr;
    QPushButton *cmdFilter = nullptr, *cmdSort = nullptr;
    // Tab 1 "Zieldatei".
    QLabel* lblDest = nullptr;
    QCheckBox *chkNewFile = nullptr, *chkVFile = nullptr;
    std::array<QRadioButton*, 2> optPrivate{};
    QLabel* lblNewFile = nullptr;
    QLineEdit* txtNewFile = nullptr;
    QListWidget* lstVFile = nullptr;
    QLabel* lblStatus = nullptr;
    PictureBox* picStatus = nullptr;
    QPushButton *cmdStart = nullptr, *cmdCancelExport = nullptr;
    // Tab 2 "Einstellungen".
    QComboBox *cboStyle = nullptr, *cboCat = nullptr;
    QCheckBox *chkNoDoubleCat = nullptr, *chkNoDoubleVoc = nullptr, *chkExportFi_Tab = nullptr;

    ExportEngine Engine;
    bool Busy = false;

    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void ChooseApplyFilter();
    Q_INVOKABLE void ChooseAllVocs();
    void cmdFilter_Click();
    void cmdSort_Click();
    void cmdStart_Click();
    void cmdCancelExport_Click();
    void FillTargetList();
    void SetStartButton();
    void ShowNewFileControls();
    void ShowFileListControls();
    void LoadExportSettings();
    void SaveExportSettings();
    void optAllVocs_Click();
    void optApplyFilter_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildChoicePage();
    QWidget* BuildTargetPage();
    QWidget* BuildSettingsPage();
    void ShowProgress(float percent);
    bool closingByProgram_ = false;
    float percent_ = 0;
    OpenVocFile& file_;
    Selection& selection_;
    Session& session_;
    const UserRec& user_;
    StyleTable& styles_;
    MainState& mainState_;
};

// Window options of the export.
constexpr int32_t Opt_ExpNewFile = 81110;
constexpr int32_t Opt_ExpPrivate = 81111;
constexpr int32_t Opt_ExpVFile = 81112;
constexpr int32_t Opt_ExpNoDoubleCat = 81113;
constexpr int32_t Opt_ExpNoDoubleVoc = 81114;
constexpr int32_t Opt_ExpResults = 81115;
constexpr int32_t Opt_ExpStyle = 82120;
constexpr int32_t Opt_ExpCat = 82121;
// The user's sort order of the export (personal option of the open file).
constexpr int32_t Opt_ExpSort = 15008;
