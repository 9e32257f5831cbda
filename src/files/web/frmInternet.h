#pragma once
// The window "Glossamarunder im Internet": the address of the program's web page
// (from Data/Cfg/Web.dat) and a pointer to the download list. Its button hands
// the address to the desktop's browser; the program itself fetches no page.
#include "core/window/OkCancelDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmInternet : public OkCancelDialog {
    Q_OBJECT
public:
    static frmInternet& Default();
    static bool Exists();
    ~frmInternet() override;

    QLabel* lblInfo = nullptr;
    QLineEdit* txtURL = nullptr;
    QLabel* lblImportWeb = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Activate();
    void cmdOpen_Click();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmInternet();
    void Form_Load();
    bool loaded_ = false;
};
