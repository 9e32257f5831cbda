#pragma once
// The dialog "Unterbrochene Lektion fortsetzen": the saved lessons of the open
// vocabulary file with their type, progress and time of interruption, the details
// of the chosen one, deleting saved lessons, and the choice handed back to the main
// window in its member Chosen.
#include "lesson/SavedUnits.h"

#include "core/window/OkCancelDialog.h"
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
struct UserRec;

class frmContUnit : public OkCancelDialog {
    Q_OBJECT
public:
    static frmContUnit& Default();
    static bool Exists();
    explicit frmContUnit(const UserRec& user, QWidget* parent = nullptr);
    ~frmContUnit() override;

    QLabel* lblInfo = nullptr;
    QListWidget* lstCont = nullptr;
    QLabel* lblTrainTypeCapt = nullptr;
    QLabel* lblTrainType = nullptr;
    QLabel* lblnAbfStartCapt = nullptr;
    QLabel* lblnAbfStart = nullptr;
    QLabel* lblBeginCapt = nullptr;
    QLabel* lblBegin = nullptr;
    QLabel* lblCancelCapt = nullptr;
    QLabel* lblCancel = nullptr;
    QLabel* lblTimeSumCapt = nullptr;
    QLabel* lblTimeSum = nullptr;
    QLabel* lblProgressCapt = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // Hand-over between the main window and the dialog: the folder searched (the
    // learner's Training folder) and, on entry, the pattern <file id>*.tru; on exit
    // the chosen file name, or "" when the learner cancelled or no lesson was left.
    QString Folder;
    QString Chosen;

    // Reads the head of one lesson file into record r (1-based); a file that
    // cannot be read gets the entry count 0 and is left out by the caller.
    void ReadUnitHeader(const QString& folder, const QString& fileName, int r);
    // Fills the list from the folder and selects list position p (0-based; the
    // last one when p lies beyond). No lesson: the dialog closes as by Cancel.
    void FillUnitList(int p);
    // Shows the selected record in the detail fields.
    void ShowUnitDetails();

    void lstCont_Click();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void cmdDelete_Click();

    const std::vector<SavedUnitInfo>& Records() const { return recs_; }
    int RecCount() const { return recCount_; }
    int SelectedRec() const { return selRec_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();

    const UserRec& user_;              // the learner, whose Training folder alone is listed
    std::vector<SavedUnitInfo> recs_;  // 1-based; element 0 unused
    int recCount_ = 0;
    int selRec_ = 0;  // 0: none
};
