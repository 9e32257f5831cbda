#pragma once
// The list print settings window "Vokabelliste / Vokabeltest drucken": which
// entries in which order, the columns and distances, the borders and line
// distances, the saved settings, the row editor with its element panel, a sketch
// of the printed page, the page count, Preview and Print.
#include "core/settings/Session.h"
#include "print/PrintGlobals.h"
#include "print/ListGeometry.h"
#include "print/ListPrintSettings.h"
#include "print/PrintPage.h"

#include <QWidget>
#include <array>

class PictureBox;
class PresetPage;
class SelectionPage;
struct OpenVocFile;
struct OptTable;
struct Selection;
struct StyleTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

class frmPrintList : public QWidget {
    Q_OBJECT
public:
    static frmPrintList& Default();
    static bool Exists();
    // The window prints the selection's entries of the file with the styles, and
    // edits the styles' list line factor; the session's printer settings and its
    // first-show flag; the run it shares with the other print windows. The entries
    // are composed with the lesson's options (lessonOpts).
    frmPrintList(Session& session, OpenVocFile& file, const OptTable& lessonOpts, Selection& selection,
                 StyleTable& styles, PrintRunState& run, PrinterSource printer);
    ~frmPrintList() override;

    QTabWidget* tabPrintList = nullptr;
    // Page 0.
    QLabel *lblSelected = nullptr, *lblSortCapt = nullptr;
    QRadioButton *optApplyFilter = nullptr, *optAllVocs = nullptr;
    QPushButton *cmdFilter = nullptr, *cmdSort = nullptr;
    // Page 1.
    std::array<PictureBox*, 4> picCols{};  // 1..3: pictograms of one to three columns
    std::array<QLabel*, 4> lblCols{};
    QCheckBox* chkLine = nullptr;
    QLineEdit *txtBetween = nullptr, *txtDistance = nullptr, *txtFontSize = nullptr;
    QScrollBar *hsbBetween = nullptr, *hsbDistance = nullptr;
    QLabel* lblDist = nullptr;
    // Page 2.
    QLineEdit *txtBrdLeft = nullptr, *txtBrdRight = nullptr, *txtBrdUp = nullptr, *txtBrdDown = nullptr,
              *txtRowDist = nullptr, *txtParaFact = nullptr, *txtNum = nullptr;
    // Page 3.
    QListWidget* lstPrl = nullptr;
    QPushButton *cmdLoadPrl = nullptr, *cmdStandardSet = nullptr, *cmdSavePrl = nullptr;
    QLineEdit *txtPrlFile = nullptr, *txtFileDescription = nullptr;
    // The row editor and its element panel.
    PictureBox* picRow = nullptr;
    QLabel *lblRowWidth = nullptr, *lblElemCapt = nullptr, *lblElemWidth = nullptr, *lblOutSimple = nullptr;
    QLineEdit* txtCont = nullptr;
    QComboBox *cboElements = nullptr, *cboAlignment = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDel = nullptr, *cmdOutSimple = nullptr;
    // The page sketch, the count and the commands.
    PictureBox* picPage = nullptr;
    QPushButton *cmdCalcPages = nullptr, *cmdCalcPagesStop = nullptr, *cmdPreview = nullptr, *cmdStandard = nullptr;
    QLabel* lblCalcPages = nullptr;

    ListPrintSettings Settings() const;
    void SetSettings(const ListPrintSettings& s);
    // Prepares the page engine on the page; with showMsg the first too narrow
    // element is explained. False when the row cannot be printed.
    bool PrepareEngine(const PageMetrics& page, ListGeometry& g, bool showMsg);

    bool LoadPrl(const QString& name);
    void LoadStandardPrl();
    void cmdCalcPages_Click();
    void cmdPreview_Click();
    void DrawRow();
    void ShowElement(bool sketch);
    void DrawPageSketch();
    void CalcScrollMax();
    bool Counting() const { return counting_; }

public slots:
    void cmdPrint_Click();
    void cmdCancel_Click();
    void CloseForm();
    void ChooseApplyFilter();
    void ChooseAllVocs();
    void EnableCalcPages();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void BuildRowEditor();
    void Form_Activate();
    void ShowOutFormat();
    void ResetPageCount();
    void SetCols(int n);
    void LimitBox(QLineEdit* box);
    void ContChanged();
    void RowMouse(QEvent* event);
    double RowCm(int32_t x) const;
    void DrawColIcons();
    PresetPage* presets_ = nullptr;
    SelectionPage* selectionPage_ = nullptr;

    ListPrintSettings s_;
    PageMetrics page_;  // the printer's page as last read
    // The name of language side 1 or 2 as the open file's options hold it.
    QString Lang(int side) const;
    // The page with the printer settings' margins as they are now.
    PageMetrics Page() const {
        PageMetrics p = page_;
        p.Margins = Prn.Margins;
        return p;
    }
    double gapPixels_ = 0;
    double columnCm_ = 1;
    int32_t dragBorder_ = 0;
    float dragFraction_ = 0;
    bool counting_ = false, stop_ = false, sketching_ = false, showing_ = false, closingByProgram_ = false;
    Session& session_;
    OpenVocFile& file_;
    const OptTable& lessonOpts_;
    Selection& selection_;
    StyleTable& styles_;
    PrintRunState& Run;  // the print run the window shares with the others
    // The printer settings the printing follows: margins and colour.
    const PrinterSettings& Prn;
    PrinterSource printer_;
};
