#pragma once
// The print preview "Vorschau": one page of the card or list printing as it will
// come out of the printer, at a zoom, scrolled, with the page (sheet) and for
// cards the side to show. It draws through the printing engines.
#include "core/settings/Session.h"
#include "print/PrintGlobals.h"
#include "print/CardSheet.h"
#include "print/ListGeometry.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class ListPrinter;
class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct OpenVocFile;
struct Session;
struct Selection;
struct StyleTable;

class frmPreview : public QWidget {
    Q_OBJECT
public:
    static frmPreview& Default();
    static bool Exists();
    // The window shows the selection's entries of the file with the styles as the
    // card or list window lays them out, on the printer's page with the printer
    // settings; the run it shares with the other print windows.
    frmPreview(Session& session, OpenVocFile& file, const Selection& selection, StyleTable& styles,
               const PrinterSettings& printerSettings, PrintRunState& run, PrinterSource printer);
    ~frmPreview() override;

    QComboBox* cboZoom = nullptr;
    QLineEdit* txtPage = nullptr;
    QPushButton *cmdShowPage = nullptr, *cmdCancel = nullptr;
    std::array<QRadioButton*, 2> optFrontBack{};
    PictureBox* picPreview = nullptr;
    QScrollBar *hsbPreview = nullptr, *vsbPreview = nullptr;
    QLabel* imgHint = nullptr;

    void ShowPreviewPage();
    void LoadPreviewOptions();
    void SavePreviewOptions();
    // The last page the boxes allow: the known page count, else fallback.
    int32_t LastPage(int32_t fallback) const;

public slots:
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    bool Prepare();
    void ZoomChosen();
    void StepPage(int delta);
    // Places the picture and its scroll bars in the window.
    void Layout();

    bool loading_ = false, busy_ = false;
    PageMetrics page_;
    CardGeometry cardGeometry_;
    ListGeometry listGeometry_;
    std::vector<int32_t> list_;
    std::unique_ptr<ListPrinter> listPrinter_;
    QString shownPage_, shownZoom_;
    int32_t warnedPage_ = 0;  // the list page whose cut entries were reported
    QString reportedPage_;    // the page whose drawing failure was reported
    bool shownFront_ = true;
    Session& session_;
    OpenVocFile& file_;
    const Selection& selection_;
    StyleTable& styles_;
    PrintRunState& Run;  // the print run the window shares with the others
    // The printer settings the printing follows: margins and colour.
    const PrinterSettings& Prn;
    PrinterSource printer_;
};

// Shows the preview for the printing that the print run's CardActive or ListActive names.
void ShowPrintPreview();
