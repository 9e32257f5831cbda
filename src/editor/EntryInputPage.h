#pragma once
// The place of the input page in the editor window. The input page (its line and
// information boxes over the edit model) is a widget of its own that the editor
// hosts on its page "&Eingabe". The maker is that of EditInputPage unless another
// one is registered at start (a window test's plain page). Without one the page
// holds the entry commands and the position bar only.
#include "editor/EntryRecords.h"

#include <QWidget>
#include <cstdint>
#include <vector>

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
    // The category columns whose values the page shows (values left Null), the
    // values read for the loaded entry, and the values to store.
    virtual std::vector<CatCell> CatColumns() { return {}; }
    virtual void ShowCatValues(const std::vector<CatCell>& cats) {}
    virtual std::vector<CatCell> CatValues() { return {}; }
    // Redraws the previews whose stored text or picture size changed (after a save
    // or a load).
    virtual void RefreshPreviews() {}
    // The editor was activated (the file may have changed behind it): the style
    // lists, the character bar, the search panel's language names are read anew and
    // the previews are drawn anew at the next load.
    virtual void Activated() {}
};

using EntryInputPageMaker = EntryInputPage* (*)(frmDBEdit& editor, QWidget* parent);
extern EntryInputPageMaker gEntryInputPageMaker;
