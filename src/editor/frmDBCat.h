#pragma once
// The window "Zusatzkategorien bearbeiten": edits the rows of the list table of
// one additional category in memory (CatRowList) and writes them back on request.
#include "editor/CatRows.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct OpenVocFile;
struct Selection;

class frmDBCat : public QWidget {
    Q_OBJECT
public:
    // Loads the window on the open file, shows it modally and unloads it when it
    // closes; a link category's write-back sorts into the selection.
    static void Open(OpenVocFile& file, Selection& selection);
    // Loads the window without showing it (the caller deletes it).
    static frmDBCat* Load(OpenVocFile& file, Selection& selection);
    static frmDBCat* Current();
    ~frmDBCat() override;

    QComboBox* cboCat = nullptr;
    QLineEdit *txtCell = nullptr, *txtEmpty = nullptr, *txtMove = nullptr, *txtSplit = nullptr,
              *txtSplitTitle = nullptr;
    QTableWidget* grdCat = nullptr;
    QLabel *lblClipboard = nullptr, *lblEmpty = nullptr, *lblMovePos = nullptr, *lblSortCapt = nullptr,
           *lblChanged = nullptr;
    QCheckBox* chkDesc = nullptr;
    QLabel* imgHint = nullptr;
    QWidget* f3dSplit = nullptr;
    QPushButton *cmdCut = nullptr, *cmdDelete = nullptr, *cmdPaste = nullptr, *cmdCopy = nullptr,
                *cmdAlphabet = nullptr, *cmdEmpty = nullptr, *cmdMoveUp = nullptr, *cmdMoveDown = nullptr,
                *cmdMerge = nullptr, *cmdSplit = nullptr, *cmdSort = nullptr, *cmdCount = nullptr, *cmdReject = nullptr,
                *cmdWrite = nullptr, *cmdOK = nullptr;

    CatRowList rows;
    QString splitSort;

    // Lists the categories and loads the first; false when the window closes.
    bool Form_Activate();
    void cboCat_Click();
    void ShowRows(int32_t first, int32_t last);
    void ShowRow(int32_t line);
    void ShowChanged();
    void ShowCountButton();
    void ShowClipboard();
    void CloseForm();

    void cmdCut_Click();
    void cmdCopy_Click();
    void cmdPaste_Click();
    void cmdDelete_Click();
    void cmdEmpty_Click();
    void cmdAlphabet_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdMerge_Click();
    void cmdSplit_Click();
    void cmdSort_Click();
    void cmdCount_Click();
    void cmdReject_Click();
    void cmdWrite_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDBCat(OpenVocFile& file, Selection& selection, QWidget* parent = nullptr);
    void Form_Load();
    bool GetSelRange(int32_t& first, int32_t& last, bool allowNew) const;
    void GridCellChanged();
    void txtCell_Change();
    // Asks before unapplied changes are dropped; true when the window may close.
    bool MayDropChanges();
    OpenVocFile& file_;
    Selection& selection_;
    int depth_ = 0;
    bool closing_ = false;
};
