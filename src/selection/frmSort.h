#pragma once
// The sort order dialog "Sortierung einstellen": three lists of keys (fields of
// the file, categories, random orders, the learner's personal data), each with
// "Abwärts". Other windows open it through SortChangeOp or SortChangeStr and show
// the description of their sort string with ShowSortCapt.
#include <QString>
#include "core/window/OkCancelDialog.h"

#include <array>
#include <cstdint>

class OpenVocFile;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct OptTable;
struct SortOrder;

class frmSort : public OkCancelDialog {
    Q_OBJECT
public:
    static frmSort& Default();
    static bool Exists();
    // db: the program's open file, whose fields and categories are the keys offered.
    explicit frmSort(const OpenVocFile& file, QWidget* parent = nullptr);
    ~frmSort() override;

    QLabel* lblSortCapt = nullptr;
    std::array<QComboBox*, 4> cboSort{};  // 1 to 3
    std::array<QCheckBox*, 4> chkDesc{};  // 1 to 3
    std::array<QLabel*, 3> lblThen{};     // 1 and 2
    QPushButton* cmdSuggest = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // Fills the three lists from the field choice and shows the start string.
    void FillSortDialog(const QString& sortCur, const QString& sortPref, const QString& sortChoice);
    // Selects the parsed keys in the lists.
    void SortToDialog(const SortOrder& order);
    // The sort string the lists and boxes give.
    QString SortFromDialog() const;
    // The sort string chosen in the dialog (the start string after a cancel).
    const QString& Result() const { return result_; }

    void cmdSuggest_Click();
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void AddSortSeparator();
    void AddSortChoice(QString& choice, const QString& bracketed, const QString& shown);

    const OpenVocFile& file_;
    QString sortCur_;
    QString sortPref_;
    QString result_;
};

// Parses the sort string (its names looked up in the file) and shows
// its description in the label.
void ShowSortCapt(const QString& sortStr, QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file);
// Opens the dialog on sortCur; afterwards the file's text option resultOpt holds
// the chosen string and the label shows its description.
void SortChangeOp(const QString& sortCur, const QString& sortPref, const QString& sortChoice, OptTable& fileOpts,
                  int32_t resultOpt, QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file);
// The same with the result in a text variable.
void SortChangeStr(const QString& sortCur, const QString& sortPref, const QString& sortChoice, QString& result,
                   QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file);
