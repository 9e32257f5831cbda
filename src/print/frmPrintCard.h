#pragma once
// The card print settings window "Vokabelkärtchen drucken": which entries in which
// order, how the sheet is divided, the card text's sizes and alignment, what the
// fronts and backs show in which format, and the saved settings; a miniature of the
// sheet with the count of entries and sheets; Preview and Print.
#include "print/PrintGlobals.h"
#include "print/CardPrintSettings.h"

#include <QWidget>
#include <array>

class PictureBox;
class PresetPage;
class SelectionPage;
struct OpenVocFile;
struct Selection;
struct Session;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmPrintCard : public QWidget {
    Q_OBJECT
public:
    static frmPrintCard& Default();
    static bool Exists();
    // The window counts the selection's entries (or all of the file's); the session's
    // first-show flag; the run it shares with the other print windows.
    frmPrintCard(Session& session, OpenVocFile& file, Selection& selection, PrintRunState& run);
    ~frmPrintCard() override;

    QTabWidget* tabPrintCard = nullptr;
    // Page 0.
    QLabel *lblSelected = nullptr, *lblSortCapt = nullptr;
    QRadioButton *optApplyFilter = nullptr, *optAllVocs = nullptr;
    QPushButton *cmdFilter = nullptr, *cmdSort = nullptr;
    // Page 1.
    QPushButton *cmdPortrait = nullptr, *cmdLandscape = nullptr;
    QLineEdit *txtXDiv = nullptr, *txtYDiv = nullptr, *txtXBorder = nullptr, *txtYBorder = nullptr;
    std::array<QPushButton*, 4> lblPreset{};  // lbl2x4, lbl2x5, lbl3x6, lbl4x8
    QCheckBox *chkOnlyPrintable = nullptr, *chkLeaveBlank = nullptr, *chkUpsideDown = nullptr;
    // Page 2.
    QLineEdit *txtExpMin = nullptr, *txtExpMax = nullptr;
    QComboBox *cboXAlign = nullptr, *cboYAlign = nullptr;
    // Page 3.
    QComboBox *cboFrontCont = nullptr, *cboFrontLine = nullptr, *cboBackCont = nullptr, *cboBackLine = nullptr;
    std::array<QLabel*, 2> lblOutSimple{};
    std::array<QPushButton*, 2> cmdOutSimple{};
    // Page 4.
    QListWidget* lstPrc = nullptr;
    QPushButton *cmdLoadPrc = nullptr, *cmdStandardSet = nullptr, *cmdSavePrc = nullptr;
    QLineEdit *txtPrcFile = nullptr, *txtFileDescription = nullptr;
    // Outside the pages.
    PictureBox* picPage = nullptr;
    std::array<QRadioButton*, 2> optShowFront{};  // 0 back, 1 front
    QPushButton *cmdStandard = nullptr, *cmdPreview = nullptr;
    QLabel* lblCalcPages = nullptr;

    // The settings as the controls hold them, and back into the controls.
    CardPrintSettings Settings() const;
    void SetSettings(const CardPrintSettings& s);
    // The effective blank bottom row.
    bool LeaveBlank() const;

    void DrawLayoutPreview();
    // Loads a saved setting; false when it was found and read (also when refused as
    // an old format), true when there is none or it failed.
    bool LoadPrc(const QString& name);
    void LoadStandard();
    void cmdOutSimple_Click(int i);
    void cmdPreview_Click();
    void ShowPresetCapts();

public slots:
    void cmdPrint_Click();
    void cmdBack_Click();
    void CloseForm();
    void ChooseApplyFilter();
    void ChooseAllVocs();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPages();
    void Form_Activate();
    void FillContLists();
    void ShowSelCountNow();
    void ValidateBox(QLineEdit* box);
    void SetPreset(int k);
    // A spin button's new text for a box, then the box's check as when it is left.
    void SpinBox(QLineEdit* box, const QString& text);
    PresetPage* presets_ = nullptr;
    SelectionPage* selectionPage_ = nullptr;
    int16_t orientation_ = 1;
    // The output formats of the two languages (no controls of their own: the
    // format dialog edits them).
    std::array<PrintItemRec, 2> formats_{};
    bool closingByProgram_ = false;
    Session& session_;
    OpenVocFile& file_;
    Selection& selection_;
    PrintRunState& Run;  // the print run the window shares with the others
};
