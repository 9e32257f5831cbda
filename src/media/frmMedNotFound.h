#pragma once
// The missing-media window: tells that a media file of an entry was not found,
// lets the user look for its folder with a drive and a folder list or type the
// folders of the four media kinds, says when the file is found, and on OK stores
// the folders in the open file's options 35020-35023.
#include "core/window/OkCancelDialog.h"
#include "media/MedFolders.h"

#include <array>

struct OpenVocFile;
struct UserRec;
class DriveList;
class FolderList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMedNotFound : public OkCancelDialog {
    Q_OBJECT
public:
    static frmMedNotFound& Default();
    static bool Exists();
    frmMedNotFound(OpenVocFile& file, const UserRec& user, QWidget* parent = nullptr);
    ~frmMedNotFound() override;
    // The file to ask for at the next showing; the answer starts empty.
    void Ask(const MissingMedia& missing);
    // The file the user found at the last showing, or "" (cancelled, or none found).
    const QString& Found() const { return found_; }

    QLineEdit* txtPath = nullptr;
    QLineEdit* txtFile = nullptr;
    QLabel* lblMsg = nullptr;
    DriveList* drvMed = nullptr;
    FolderList* dirMed = nullptr;
    std::array<QLineEdit*, 4> txtMedFolder{};
    std::array<QPushButton*, 4> cmdMedFolder{};
    QLabel* lblFound = nullptr;
    QCheckBox* chkMedNotFoundDisabled = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Activate();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void cmdMedFolder_Click(int kind);
    void drvMed_Change();
    void dirMed_Change();
    void txtMedFolder_Validate(int kind);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The open file whose media folders and missing-media switch the window sets.
    OpenVocFile& file_;
    const UserRec& user_;  // whose media folder holds a private file's own
    void Form_Load();
    void SetFound(const QString& path);
    bool loading_ = false;
    MissingMedia missing_;
    QString found_;  // full path of the file as the user found it, or ""
};

// Shows the missing-media window modally for the file and returns the full path of
// the file the user found, or "".
QString ShowMedNotFound(const MissingMedia& missing);
