#pragma once
// The small dialog that asks whether a copy of a vocabulary file becomes a private
// file of the current user or a public file for all users; in import mode it
// serves the import of a vocabulary file from anywhere on disk.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
struct OpenVocFile;
struct UserRec;

// What the window was asked for and what the user answered.
enum class SaveAsMode { Copy, Import };
struct SaveAsAnswer {
    bool Cancel = true;
    bool Private = false;  // the private root, else the public one
};

class frmSaveAs : public QDialog {
    Q_OBJECT
public:
    static frmSaveAs& Default();
    // The open file's root is the one proposed; the signed-in user's private root
    // is the one named.
    frmSaveAs(const OpenVocFile& file, const UserRec& user);
    ~frmSaveAs() override;
    QRadioButton* optPrivate = nullptr;
    QRadioButton* optPublic = nullptr;
    QLabel* lblPrivateInfo = nullptr;
    QLabel* lblPublicInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Sets the texts for the mode, stacks the controls below the grown labels and
    // selects the root of the open file.
    void Form_Activate(SaveAsMode mode);
    void cmdOK_Click();
    void cmdCancel_Click();
    // The answer of the last showing (Cancel until the user answers).
    SaveAsAnswer Answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const OpenVocFile& file_;
    const UserRec& user_;
    SaveAsAnswer answer_;
};

// Shows the window modally in the mode and returns the user's answer.
SaveAsAnswer ShowSaveAs(SaveAsMode mode);
