#pragma once
// The dialog "Doppelte Vokabeleinträge suchen": chooses the fields and text parts
// of the comparison key, runs the duplicates search with progress and a stop
// request, and marks the duplicates for the editor's filtered list.
#include "core/window/OkCancelDialog.h"

#include <vector>

class DbDatabase;
class QCheckBox;
class QLabel;
class QPushButton;
struct OpenVocFile;
struct StyleTable;

class frmDBTwins : public OkCancelDialog {
    Q_OBJECT
public:
    static frmDBTwins& Default();
    // file: the open file the search reads and marks, whose options name its languages
    // and keep its filter switch; styles: the styles its texts name.
    frmDBTwins(OpenVocFile& file, const StyleTable& styles, QWidget* parent = nullptr);
    ~frmDBTwins() override;
    void Open();
    void Form_Activate();

    std::vector<QCheckBox*> chkTwinField;  // 1.. (index 0 unused)
    int FieldsInUse = 2;
    QCheckBox *chkTwinWrd = nullptr, *chkTwinPhr = nullptr, *chkTwinSep = nullptr, *chkTwinSty = nullptr,
              *chkTwinMed = nullptr, *chkTwinAdd = nullptr, *chkCaseSensitive = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QLabel* lblStatus = nullptr;
    bool Busy = false;
    bool StopRequest = false;

    void SetTextOptionsVisible();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

private:
    OpenVocFile& file_;
    DbDatabase& db_;
    const StyleTable& styles_;
};
