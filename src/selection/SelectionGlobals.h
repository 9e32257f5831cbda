#pragma once
// The working form of a selection: the entry numbers of the selected entries in a
// definite order. The selection window fills it; sorting, printing, export, the
// Tutorium and the training setup read it, and some of them refill it. The lasting
// form of a selection is the selection flag in the personal vocabulary list.
#include <QString>

#include <cstdint>
#include <vector>

// A one-based list of entry numbers with room for Capacity() of them; element 0
// is not used. An index outside 1..Capacity() raises error 9.
class SelList {
public:
    int32_t Capacity() const { return static_cast<int32_t>(nr_.size()) - 1; }
    // Room for capacity numbers, all 0 (the old contents are dropped).
    void Recreate(int32_t capacity);
    // Room for at least capacity numbers, keeping the contents.
    void Grow(int32_t capacity);
    int32_t& operator[](int32_t i);
    int32_t operator[](int32_t i) const;

private:
    std::vector<int32_t> nr_ = std::vector<int32_t>(1);
};

// The selection list.
extern SelList gSelList;
// The number of valid elements of gSelList (1..gSelCount), the count of the
// selection in use that the main window's status line shows.
extern int32_t gSelCount;
// True while the selection window's chapter directory of the open file is up to
// date; opening a file and loading its personal data clear it.
extern bool gChapDirValid;

// Who opened the selection window and where its OK and Back lead: the caller
// ("MenuStep 4", "DBEdit", "ExportDB", "PrintCard", "PrintList", "TextLoad",
// "TextSave" or "TutStart") receives the selection; the return context is where
// Back goes. Set by whoever shows the window or runs its OK for a window of its own.
extern QString gFilterCaller;
extern QString gFilterReturn;
// True when the editor opened the selection window to change the selection.
extern bool gFilterFromChange;
// Raised by the selection window when its activation has run.
extern bool gFilterActivated;
