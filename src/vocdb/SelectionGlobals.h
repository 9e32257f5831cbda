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
#include <QString>

// The number of selected entries that the main window's status line shows (0 none)
// and the names of the chosen chapters it shows after " / ".
extern int32_t gSelShownCount;
extern QString gSelChapText;

// The selection window's caller context: who receives the selection on OK ("MenuStep
// 4", "DBEdit", "TutStart", "TextSave", "TextLoad", "ExportDB", "PrintCard",
// "PrintList"), and where Cancel returns ("MenuStep 2" or the calling window's word).
extern QString gFilterCaller;
extern QString gFilterReturnTo;
// The entry editor opened the window for a mass change of the selected entries.
extern bool gFilterChangeMode;
// The window slides in from and out to the right edge of the client area.
extern bool gFilterSlide;
// The window's activation has run since the step machine last cleared the flag.
extern bool gFilterActivated;
// The chapter directory is built for the open file and the current settings;
// whatever changes the directory's content clears it.
extern bool gFilterDirReady;
// The criteria panel is prepared for this showing of the window.
extern bool gFilterCritReady;
