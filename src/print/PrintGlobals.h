#pragma once
// The state the print windows share for one print run: the page orientation the
// card printing starts from, the entries of the run, the card sheets and list
// pages counted, and which printing the preview shows. The print windows hold a
// reference to the run their Default() hands them (CurrentPrintRun()).
#include "platform/CurrentPrinter.h"

#include <cstdint>
#include <vector>

class QPrinter;
struct Selection;

struct PrintRunState {
    // The page orientation the card printing starts from: 1 portrait, 2 landscape.
    // The start sets it to portrait.
    int16_t Orientation = 1;
    // The number of entries of the current print run (the print list's count).
    int32_t VocCount = 0;
    // The number of card sheets of the run, set by the card preparation.
    int32_t CardSheetCount = 0;
    // The number of pages of the whole list once a run placed every entry, else -1.
    int32_t ListPageCount = -1;
    // Which printing the preview shows.
    bool CardActive = false;
    bool ListActive = false;
};

// The print run of this instance of the program.
PrintRunState& CurrentPrintRun();

// The print list from the selection's list: positions 1..count, padded with zeros
// (element 0 unused).
std::vector<int32_t> PrintListFromSel(const Selection& selection, int32_t count);
