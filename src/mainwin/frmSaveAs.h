#pragma once
// The small dialog that asks whether a copy of a vocabulary file becomes a private
// file of the current user or a public file for all users; in import mode it
// serves the import of a vocabulary file from anywhere on disk.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

// The mode of the window (set by the caller before showing it) and its answer.
extern bool gSaveAsImport;
extern bool gSaveAsCancel;
extern bool gSaveAsPrivate;

class frmSaveAs : public QDialog {
    Q_OBJECT
public:
    static frmSaveAs& Default();
    QRadioButton* optPrivate = nullptr;
    QRadioButton* optPublic = nullptr;
    QLabel* lblPrivateInfo = nullptr;
    QLabel* lblPublicInfo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Sets the texts for the mode, stacks the controls below the grown labels and
    // selects the root of the open file.
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmSaveAs();
};

// Shows the window modally and leaves its answer in gSaveAsCancel and
// gSaveAsPrivate. Tests replace it.
extern std::function<void()> gShowSaveAs;
