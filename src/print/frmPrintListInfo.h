#pragma once
// The list printing run window "Vokabelliste drucken": a page range, Print, the
// progress with the page and entry counters, and Cancel.
#include "core/settings/Session.h"
#include "print/PrintGlobals.h"
#include "print/ListGeometry.h"

#include <QWidget>

class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct OpenVocFile;
struct Session;
struct Selection;
struct StyleTable;

class frmPrintListInfo : public QWidget {
    Q_OBJECT
public:
    static frmPrintListInfo& Default();
    static bool Exists();
    // The window prints the selection's entries of the file as the list window lays
    // them out, on the printer with the printer settings; the run it shares with the
    // other print windows.
    frmPrintListInfo(Session& session, OpenVocFile& file, const Selection& selection, StyleTable& styles,
                     const PrinterSettings& printerSettings, PrintRunState& run, PrinterSource printer,
                     QWidget* parent = nullptr);
    ~frmPrintListInfo() override;

    QLineEdit *txtFromPage = nullptr, *txtToPage = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;
    QFrame* f3dPrinting = nullptr;
    QLabel *lblPrinting = nullptr, *lblVocsPrinted = nullptr, *lblPagesPrinted = nullptr;
    PictureBox* picStatus = nullptr;
    QLabel* imgHint = nullptr;

    bool Running() const { return running_; }
    // Pages output by the last print.
    int32_t PagesPrinted() const { return pagesPrinted_; }

public slots:
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdOK_Click();
    void CancelAndClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Activate();
    void SetRunning(bool on);
    int32_t Limit() const;

    ListGeometry g_;
    bool running_ = false, cancel_ = false;
    int32_t pagesPrinted_ = 0;
    bool printed_ = false;  // a print ran to its end since the window was shown
    Session& session_;
    OpenVocFile& file_;
    const Selection& selection_;
    StyleTable& styles_;  // the styles the entries name
    PrintRunState& Run;  // the print run the window shares with the others
    // The printer settings the printing follows: margins and colour.
    const PrinterSettings& Prn;
    PrinterSource printer_;
};
