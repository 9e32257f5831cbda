#pragma once
// The column chooser "Tabellenansicht": the visible columns of the entry grid in
// their order, the adaptation of column widths and the personal-data columns.
#include "core/window/OkCancelDialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;
struct OpenVocFile;
struct Session;

class frmDBView : public OkCancelDialog {
    Q_OBJECT
public:
    static frmDBView& Default();
    // file: the open file whose columns the chooser names and whose options it sets;
    // session: its table holds the switches of the personal-data columns.
    frmDBView(OpenVocFile& file, Session& session, QWidget* parent = nullptr);
    ~frmDBView() override;
    // Fills the lists from the options and shows the dialog modally.
    void Open();
    void Form_Activate();

    QListWidget *lstVisib = nullptr, *lstInvisib = nullptr;
    QPushButton *cmdVisib = nullptr, *cmdInvisib = nullptr, *cmdUp = nullptr, *cmdDown = nullptr, *cmdOK = nullptr,
                *cmdCancel = nullptr;
    QCheckBox *chkAdaptColWidth = nullptr, *chkFiDBSmiley = nullptr, *chkFiDBAge = nullptr, *chkFiDBBook = nullptr;

    void cmdVisib_Click();
    void cmdInvisib_Click();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    OpenVocFile& file_;
    Session& session_;
};
