#pragma once
// The place of the input page in the editor window. The input page (its line and
// information boxes over the edit model) is a widget of its own that the editor
// hosts on its page "&Eingabe"; it registers its maker here at start. Without one
// the page holds the entry commands and the position bar only, and nothing of an
// entry's text is shown or edited there.
#include <QWidget>
#include <cstdint>

class frmDBEdit;

class EntryInputPage : public QWidget {
public:
    using QWidget::QWidget;
    // Parses the stored texts of both parts into the edit model and shows them.
    virtual void ShowEntry(int32_t nr, const QString& part1, const QString& part2, bool inputMode) = 0;
    // The stored text of part 1 or 2 built from the edit model.
    virtual QString MakeVocText(int part) = 0;
    // Empties every box of the page.
    virtual void ClearInput() = 0;
    // Runs the Validate handler of the box that had the focus last (which saves).
    virtual void ValidateFocused() = 0;
    // Leaves no part current.
    virtual void ResetCurPart() = 0;
    // Gives the focus to the first line box of panel 1.
    virtual void FocusFirstBox() = 0;
};

using EntryInputPageMaker = EntryInputPage* (*)(frmDBEdit& editor, QWidget* parent);
extern EntryInputPageMaker gEntryInputPageMaker;
