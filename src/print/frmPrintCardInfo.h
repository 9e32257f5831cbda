#pragma once
// The card printing run window "Vokabelkärtchen drucken": a range of sheets,
// fronts and backs printed as two jobs (or one sheet at a time), the progress of
// the sheet, and a warning with the cards whose text did not fit.
#include "core/settings/Session.h"
#include "print/PrintGlobals.h"
#include "print/CardPrinter.h"

#include <QWidget>
#include <memory>

class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct OpenVocFile;
struct OptTable;
struct Selection;
struct StyleTable;

// Window option: one sheet at a time ("Je eine Seite ..."), stored by OK.
constexpr int32_t Opt_CardOneByOne = 81180;

class frmPrintCardInfo : public QWidget {
    Q_OBJECT
public:
    static frmPrintCardInfo& Default();
    static bool Exists();
    // The window prints the selection's entries of the file with the styles as the
    // card window lays them out, on the printer with the session's printer settings
    // (the session's table keeps its one-by-one switch); the run it shares with the
    // other print windows. The entries are composed with the lesson's options
    // (lessonOpts).
    frmPrintCardInfo(Session& session, OpenVocFile& file, const OptTable& lessonOpts, const Selection& selection,
                     StyleTable& styles, PrintRunState& run, PrinterSource printer, QWidget* parent = nullptr);
    ~frmPrintCardInfo() override;

    QLineEdit *txtFromPage = nullptr, *txtToPage = nullptr;
    QLabel *lblVocsOnPages = nullptr, *lblStatus1 = nullptr, *lblStatus2 = nullptr, *lblSwallowed = nullptr;
    QPushButton *cmdPrintFront = nullptr, *cmdPrintBack = nullptr, *cmdCancel = nullptr, *cmdInfo = nullptr,
                *cmdOK = nullptr;
    QCheckBox* chkOneByOne = nullptr;
    PictureBox* picStatus = nullptr;
    QLabel* imgHint = nullptr;

    // The counters of cut cards of the runs since the last reset.
    int32_t SwallowedCount = 0;
    QString SwallowedPages = QStringLiteral("*");
    bool Running() const { return running_; }

    void ShowSwallowed();
    void ResetSwallowed();
    void ShowPrintCapts();
    // The hint on feeding the sheets for their backs.
    QString PrintHint() const;

public slots:
    void cmdPrintFront_Click();
    void cmdPrintBack_Click();
    void cmdCancel_Click();
    void cmdOK_Click();
    void cmdBack_Click();
    void CancelAndClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Activate();
    void PrintSide(int16_t side);
    void ClampPageBox(QLineEdit* box, int32_t fallback);
    void SetRunning(bool on);

    bool running_ = false;
    bool cancel_ = false;
    bool upsideDown_ = false;
    int16_t orientation_ = 1;
    Session& session_;
    OpenVocFile& file_;
    const OptTable& lessonOpts_;
    const Selection& selection_;
    StyleTable& styles_;
    PrintRunState& Run;  // the print run the window shares with the others
    // The printer settings the printing follows: margins and colour.
    const PrinterSettings& Prn;
    PrinterSource printer_;
};
