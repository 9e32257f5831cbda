#pragma once
// Values of the printing that other parts of the program set or read.
#include <cstdint>
#include <vector>

// The page orientation the card printing starts from: 1 portrait, 2 landscape.
// The start sets it to portrait.
extern int16_t gPrintOrientation;

// The number of entries of the current print run (the print list's count).
extern int32_t gPrintVocCount;
// The number of card sheets of the run, set by the card preparation.
extern int32_t gCardSheetCount;
// The number of pages of the whole list once a run placed every entry, else -1.
extern int32_t gListPageCount;
// Which printing the preview shows.
extern bool gCardPrintActive;
extern bool gListPrintActive;

// The print list from the selection list: positions 1..gPrintVocCount, padded
// with zeros (element 0 unused).
std::vector<int32_t> PrintListFromSel();
