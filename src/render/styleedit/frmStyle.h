#pragma once
// The style editor "Schriftstile bearbeiten": the style list of the open
// vocabulary file, the properties of the selected style with a preview, the
// paragraph factors, saved style sets, and the two modes (the shared styles of the
// file or the user's personal ones). Shown with the commands OK and Back; every
// edit changes the style table it was opened on at once, OK and Cancel decide
// what is kept.
#include "render/styleedit/StyleModes.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class PictureBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct OpenVocFile;
struct Selection;
struct Session;
struct StyleTable;
struct UserRec;

class frmStyle : public QWidget {
    Q_OBJECT
public:
    // Makes the window; the program's list of windows (FormRegistry.h) keeps it.
    static frmStyle* Make();
    frmStyle(const Session& session, OpenVocFile& file, Selection& selection, QWidget* parent = nullptr);
    ~frmStyle() override;

    // Opens the editor on the style table in use, for the open vocabulary file, as
    // the main menu ("MenuStep", personal mode when the user has personal styles) or
    // the vocabulary editor ("DBEdit", shared mode) does: prepares the work copies,
    // shows the window and fills it. The table is edited in place until OK or Cancel.
    void Open(StyleTable& table, const QString& caller);
    // What was changed since the editor opened: the shared and the personal styles.
    const StyleChangeMarks& Changes() const { return Changed; }

    QListWidget* lstStyle = nullptr;
    std::array<QRadioButton*, 2> optPrivate{};
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdLoadPrefs = nullptr;
    QTabWidget* tabStyle = nullptr;
    // Page "Eigenschaften".
    QLineEdit* txtStyle = nullptr;
    QLineEdit* txtShortcut = nullptr;
    QLineEdit* txtName = nullptr;
    QListWidget* lstFonts = nullptr;
    QLineEdit* txtSize = nullptr;
    QListWidget* lstSize = nullptr;
    QLineEdit* txtSizeRel = nullptr;
    QListWidget* lstSizeRel = nullptr;
    QLabel* lblColorSample = nullptr;
    QPushButton* cmdColor = nullptr;
    std::array<QCheckBox*, 11> chkFixStyle{};
    std::array<QCheckBox*, 8> chkStyle{};
    PictureBox* picPreview = nullptr;
    // Page "Absätze".
    QLabel* lblParInfo = nullptr;
    std::array<QLineEdit*, 7> txtParaFact{};
    // Page "Datei".
    QListWidget* lstSty = nullptr;
    QLineEdit* txtStyFile = nullptr;
    QLineEdit* txtFileDescription = nullptr;
    QPushButton* cmdLoadSty = nullptr;
    QPushButton* cmdSaveSty = nullptr;
    QPushButton* cmdPrefs = nullptr;

    int32_t SelStyle = 0;
    int EditMode = 0;
    QString BaseSizeWord;

    void FillStyleList(int row);
    void ShowStyleProps();
    void EnableStyleControls();
    void SetModeControls();
    void DrawStylePreview();
    QString FormatRelSize(float value) const;
    float ParseRelSize(const QString& text) const;
    void SetRelSize(float value);
    void MarkStylesChanged();
    void SaveModeTemp();

    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();

    void lstStyle_Click();
    void txtStyle_Change();
    void lstFonts_Click();
    void txtName_Change();
    // Sets the shown style's font by a listed name (legacy name for a generated family).
    void TakeFont(const QString& name);
    void lstSize_Click();
    void txtSize_Change();
    void lstSizeRel_Click();
    void cmdColor_Click();
    void chkStyle_Click(int i);
    void chkFixStyle_Click(int i);
    void txtParaFact_Validate(int i);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void optPrivate_Click(int index);
    void cmdLoadPrefs_Click();
    void cmdPrefs_Click();
    void lstSty_Click();
    void cmdLoadSty_Click();
    void cmdSaveSty_Click();
    void txtStyFile_Validate();
    // A key typed into the shortcut box; every key is consumed.
    void txtShortcut_KeyPress(QChar key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Prepare();
    StyleTable& Table() const { return *Edited; }
    void BuildPropsPage(QWidget* page);
    void BuildFactorPage(QWidget* page);
    void BuildFilePage(QWidget* page);
    void FillFontList();
    void RunPendingCheck();
    void ReturnToCaller();
    QString SetFolderOf(const QString& fileName) const;

    bool ShowingStyle = false;
    bool FillingList = false;
    bool FontFromCode = false;
    bool SizeFromList = false;
    bool SizeListFromCode = false;
    bool Activating = false;

    StyleTable* Edited = nullptr;  // the table of the opening, handed in by the opener
    // The session of the signed-in user, whose folders hold the work copies and the
    // personal styles (the session's options name the standard style lists), and the
    // open file whose styles the editor edits.
    const Session& session_;
    const UserRec& user_;
    OpenVocFile& file_;
    Selection& selection_;  // the open file's, whose chapter directory an open makes anew
    StyleChangeMarks Changed{};
    QString Caller;              // "DBEdit" or "MenuStep"
    bool StartPersonal = false;  // opens in personal mode
};

// Opens the program's style editor window on a table (frmStyle::Open); the window,
// or nullptr when this build has none.
frmStyle* OpenStyleEditor(StyleTable& table, const QString& caller);
