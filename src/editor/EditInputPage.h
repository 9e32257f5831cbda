#pragma once
// The input page of the editor: per panel the line boxes (a small cell box for
// the lead separator and a rich-text box) of one language part with their scroll
// bar, and the info boxes of the info entry shown for that part. The boxes show
// the edit model; a box writes its text back into the model when it is left
// (Validate), and the editor stores the entry from the model.
#include "editor/EntryInputPage.h"

#include <array>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class RichTextBox;

class EditInputPage : public EntryInputPage {
public:
    EditInputPage(frmDBEdit& editor, QWidget* parent);
    ~EditInputPage() override;

    void ShowEntry(int32_t nr, const QString& part1, const QString& part2, bool inputMode) override;
    QString MakeVocText(int part) override;
    void ClearInput() override;
    void ValidateFocused() override;
    void ResetCurPart() override;
    void FocusFirstBox() override;

    // The controls of panel 1 and 2 (index 0 unused), rows from 0.
    struct Panel {
        QFrame* f3dVok = nullptr;
        QScrollBar* vsbVok = nullptr;
        std::vector<QLabel*> lblVok;
        std::vector<QLineEdit*> txtVok;
        std::vector<RichTextBox*> rtfVok;
        QFrame* f3dAdd = nullptr;
        QLabel* lblAddCapt = nullptr;
        QLabel* lblAddNum = nullptr;
        QScrollBar* vsbAdd = nullptr;
        QScrollBar* hsbAdd = nullptr;
        std::vector<QLineEdit*> txtAdd;
        std::vector<RichTextBox*> rtfAdd;
    };
    std::array<Panel, 3> panels;
    QPushButton *cmdAddGap = nullptr, *cmdRemoveGap = nullptr, *cmdAddLine = nullptr, *cmdRemoveLine = nullptr;

    // Structure commands on the box that had the focus last.
    void cmdAddGap_Click();
    void cmdRemoveGap_Click();
    void cmdAddLine_Click();
    void cmdRemoveLine_Click();

    // The part panel 1 or 2 shows.
    int16_t PartOf(int16_t panel) const;
    // Shows the lines of the part in the panel from line firstLine on.
    void ShowLines(int16_t part, int16_t panel, int16_t firstLine);
    // Shows the info boxes of the panel from the rows of the part's shown entry.
    void ShowInfoRows(int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus);
    // Gives the focus to line `line` of the part.
    void FocusLine(int16_t part, int16_t line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct BoxRef {
        int16_t Panel = 0;
        int16_t Kind = -1;  // 0 line box, 1 info box
        int16_t Row = 0;    // from 1
    };
    BoxRef RefOf(QObject* box) const;
    void BuildPanel(int16_t panel);
    void HookView();
    void CopyBarsToControls();
    // Writes the box's text into the model; false when nothing was there to store.
    bool ValidateBox(const BoxRef& ref);
    void BoxFocused(const BoxRef& ref);
    bool BoxKey(const BoxRef& ref, QKeyEvent* e);
    bool CellKey(QLineEdit* cell, QKeyEvent* e);
    RichTextBox* RichBox(const BoxRef& ref) const;
    void SelectPlaceholder(const BoxRef& ref);
    void BoxTyped(const BoxRef& ref, int16_t& keyAscii);
    void BoxKeyUp(const BoxRef& ref, QKeyEvent* e);
    void AutoEmptyRow(const BoxRef& ref);
    void BuildCommands(QWidget* row);
    void BuildEditMenu();
    // The common check of the structure commands: a current part and a line or info
    // box; else the error sound.
    bool CommandTarget();
    void GiveFocusBack();
    void ShowOwnInfo(int16_t part, int16_t panel, int16_t line);

    frmDBEdit& editor_;
    BoxRef active_;       // the box that had the focus last
    bool dirty_ = false;  // the active box was changed since it got the focus
    int16_t showDepth_ = 0;
    bool menuBuilt_ = false;
};

// The maker the editor uses for its input page.
EntryInputPage* MakeEditInputPage(frmDBEdit& editor, QWidget* parent);
