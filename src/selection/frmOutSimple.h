#pragma once
// The simple output format dialog "Ausgabeformat einstellen": which parts of an
// entry a card side or a list column prints (keywords and sentences with their
// limits, gap content and style, media references, additional information).
// Callers hand the format to ShowOutSimple and take the result with its summary.
#include "core/window/OkCancelDialog.h"
#include "render/presets/PrintItems.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class frmOutSimple : public OkCancelDialog {
    Q_OBJECT
public:
    static frmOutSimple& Default();
    static bool Exists();
    ~frmOutSimple() override;

    QLabel* lblTitle = nullptr;
    QCheckBox* chkShowMean = nullptr;
    QComboBox* cboShowMean = nullptr;
    QCheckBox* chkShowSent = nullptr;
    QComboBox* cboShowSent = nullptr;
    QLabel* lblGapCont = nullptr;
    QComboBox* cboGapCont = nullptr;
    QLabel* lblGapStyle = nullptr;
    QComboBox* cboGapStyle = nullptr;
    QCheckBox* chkShowMed = nullptr;
    QComboBox* cboMedStyle = nullptr;
    // (0) the switch of the whole; (1) to (3) in the frame: right alternatives,
    // wrong alternatives, info texts.
    std::array<QCheckBox*, 4> chkShowAdd{};
    QFrame* f3dShowAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // Puts a format into the controls.
    void LoadOutSimple(const PrintItemRec& p);
    // Shows the lists and the frame that belong to ticked boxes only.
    void ShowOutSimpleParts();
    // Stores the controls into a format.
    void StoreOutSimple(PrintItemRec& p);

    // The format the dialog shows when it opens, and what it gives back: the
    // controls' format after OK, the format it opened with after Cancel.
    PrintItemRec Input;
    PrintItemRec Result;

    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit frmOutSimple(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Activate();
};

// Shows the dialog modally on format; returns when it is hidden, with the result
// and its summary.
PrintItemRec ShowOutSimple(const PrintItemRec& format);
