#pragma once
// The printer settings "Drucker-Einstellungen": the four unprintable margins of
// the paper, colour printing, the system's printer dialog and a test page on
// which the margins can be measured.
#include "core/settings/PrinterMargins.h"
#include "core/settings/Session.h"
#include "core/window/OkCancelDialog.h"
#include "print/PrintGlobals.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmPrinter : public OkCancelDialog {
    Q_OBJECT
public:
    static frmPrinter& Default();
    static bool Exists();
    // The window edits the printer settings; the system's printer dialog and the test
    // page go to the printer.
    frmPrinter(PrinterSettings& settings, PrinterSource printer, QWidget* parent = nullptr);
    ~frmPrinter() override;

    QLineEdit *txtMarginL = nullptr, *txtMarginR = nullptr, *txtMarginT = nullptr, *txtMarginB = nullptr;
    QCheckBox* chkPrintInColor = nullptr;
    QPushButton *cmdTestPage = nullptr, *cmdPrintDlg = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;

    void ShowMargins();
    void StoreMargins();
    void cmdTestPage_Click();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PrinterSettings& printer_;  // the settings the window edits
    PrinterSource printerSource_;
};
