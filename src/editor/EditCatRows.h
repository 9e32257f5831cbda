#pragma once
// The category rows of the input page (frame "f3dTab", "Kategorien"): in row i the
// name combo picks a category and the value combo shows or takes the current
// entry's value in it. A type-11 value is the Nr of the chosen row of the category
// table; types 12 to 14 store the typed text. The choice of categories is kept in
// option 15015. The lines stand in the page's frame "f3dTab": line 1 from the
// start, further lines made when the page arrangement finds room for them (up to
// eight), the lines that do not fit hidden.
#include "editor/CatChoice.h"
#include "editor/EntryRecords.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

class EditInputPage;
class QComboBox;
class QWidget;
class frmDBEdit;

class EditCatRows : public QObject {
public:
    // Builds line 1 into the page's frame f3dTab.
    EditCatRows(frmDBEdit& editor, EditInputPage* page);
    ~EditCatRows() override;

    // Rows 1..N (index 0 = row 1); the first M (ShownRows) are shown.
    std::vector<QComboBox*> cboATab, cboBTab;
    int ShownRows = 0;

    // The name combos get the placeholder and the offered categories.
    void FillCatLists(const std::vector<OfferedCategory>& offered);
    // Restores the rows' choice from option 15015.
    void CboATabSet();
    // Moves the choices up, stores them and fills the value lists.
    void SetCatRows();
    // The user picked a category in a row.
    void cboATab_Click();

    // The columns whose values the rows show (values Null), the values read for the
    // loaded entry, and the values to store.
    std::vector<CatCell> CatColumns() const;
    void ShowCatValues(const std::vector<CatCell>& cats);
    std::vector<CatCell> CatValues();
    void ClearValues();
    // The type of the category chosen in row i (from 0), 0 for none.
    int16_t RowType(int i) const { return size_t(i) < rowTypes_.size() ? rowTypes_[size_t(i)] : 0; }

    // The page arrangement: fits the lines to the frame's width and height (twips),
    // makes lines that fit and do not exist yet; gives back the existing and shown
    // counts.
    void ArrangeLines(int32_t width, int32_t height, int16_t& loaded, int16_t& shown);

private:
    QString RowName(int i) const;
    // The value of number row i from its text (a decimal comma reads as the point);
    // text that is no number is refused with a message and the stored value stays.
    DbValue NumberValue(int i, const QString& text);
    // Makes the next line, below the last one, with the name list of line 1.
    void AddRow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The line whose value box (or its edit field) is `watched`, -1 none.
    int RowOf(QObject* watched) const;
    // Completes the value typed in line i after a key was released.
    void CompleteValue(int i, int key);
    // Enter in the value box of line i.
    bool EnterInRow(int i);

    frmDBEdit& editor_;
    QPointer<EditInputPage> page_;
    QWidget* host_ = nullptr;
    std::vector<int16_t> offeredTypes_;  // per combo item from 1
    std::vector<int16_t> rowTypes_;
    std::vector<std::vector<CatListItem>> lists_;
    std::vector<DbValue> stored_;     // the value each row showed when loaded
    std::vector<QString> shownText_;  // the text each row showed for it
    bool lastRefused_ = false;        // the last save refused a typed value
};

// For the editor: the rows of its input page (null before the page exists).
EditCatRows* AttachCatRows(frmDBEdit& editor, EditInputPage* page);
