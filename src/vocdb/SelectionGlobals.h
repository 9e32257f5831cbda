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

// The selection of the open file: the entries chosen, their counts and the names
// of the chosen chapters, and how the window that makes it slides.
struct Selection {
    // The selection list.
    SelList list;
    // The number of valid elements of list (1..count), the count of the selection in
    // use that the main window's status line shows.
    int32_t count = 0;
    // The number of selected entries that the main window's status line shows (0
    // none) and the names of the chosen chapters it shows after " / ".
    int32_t shownCount = 0;
    QString chapText;
    // The number of entries the marked chapters hold, as the last count found.
    int32_t chapCount = 0;
    // A selection of entries was made; cleared when a file is loaded.
    bool made = false;
    // The chapter directory is built for the open file and the current settings;
    // whatever changes the directory's content clears it.
    bool dirReady = false;

    // The selection window slides in from and out to the right edge of the client
    // area. The step machine sets it while the window may not exist yet, so it is
    // kept here and not with the window's call (selection/FilterCall.h).
    bool filterSlide = false;
};

// The selection of the open file, for the windows and callers that are not yet
// handed one.
Selection& CurrentSelection();
