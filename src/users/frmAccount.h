#pragma once
// The account window "Benutzerkonto exportieren und importieren": the signed-in
// user's account on the left, a copy in a folder of the learner's choice on the
// right; the ticked groups of folders are exported into the copy or imported from
// it. A modal dialog; Escape and the close box act as OK.
#include "core/window/OkCancelDialog.h"
#include "users/UserFile.h"

struct Session;

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAccount : public OkCancelDialog {
    Q_OBJECT
public:
    static frmAccount& Default();
    static bool Exists();
    frmAccount(Session& session, const OpenVocFile& file, StyleTable& styles, QWidget* parent = nullptr);
    ~frmAccount() override;

    std::array<QLabel*, 2> lblAccount{}, lblName{}, lblFirstLogin{}, lblLastLogout{}, lblTotalSize{};
    std::array<QLineEdit*, 2> txtPath{};
    std::array<QGroupBox*, 2> f3dAccount{};
    std::array<QCheckBox*, 17> chkGroup{};  // 1 to 8 active account, 9 to 16 the copy
    std::array<QLabel*, 17> lblSize{};
    QPushButton *cmdExport = nullptr, *cmdImport = nullptr, *cmdChooseRemote = nullptr, *cmdOK = nullptr;
    QCheckBox* chkOverwrite = nullptr;
    QLabel* lblStatus = nullptr;

    void cmdOK_Click() override;
    void cmdCancel_Click() override { cmdOK_Click(); }
    void cmdChooseRemote_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    // The folder of account 0 (the signed-in user) or 1 (the copy), ending in "/".
    QString AccountFolder(int account) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The session whose user the window exports and imports.
    Session& session_;
    // Where the user's settings are loaded again after an import.
    const UserSettingsTarget settingsOf_;
    void Form_Load();
    void Form_Activate();
    void ShowAccount(int account);
    void ShowSelectedSizes();
    void LoadGroupChecks();
    void SaveGroupChecks();
    void EnableCommands(bool on);
    // Copies the ticked groups; True when nothing was copied or the learner
    // cancelled (a refusal has shown its message).
    bool CopyGroups(int direction, const QString& source, const QString& target);
    int copied_ = 0;  // folders the last CopyGroups copied

    std::array<std::array<int32_t, 9>, 2> groupSize_{};
    std::array<int32_t, 2> totalSize_{};
    bool isLoading_ = false;
    bool loaded_ = false;
};
