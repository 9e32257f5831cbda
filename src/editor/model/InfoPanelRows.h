#pragma once
// What the rows of an info panel show: the rows run through the result kinds in
// order (the given text, then the pages of each kind), each row one page of the
// shown info entry; the row's caption; and the page bar that picks the info entry,
// set to the entry a line owns.
#include <QString>
#include <cstdint>

struct ParsedSlot;
struct ResultBox;
struct ScrollBarRec;

// The kind and page (from 1) that flat row `flat` (from 1) of the entry shows;
// kind -1 when the entry has fewer pages.
struct RowPage {
    int16_t Kind = -1;
    int32_t Page = 0;
};
RowPage PageOfRow(const ResultBox& box, int32_t flat);

// The caption of a page: the given text has a single page, the other kinds number
// theirs ("Richtig 1").
QString InfoRowLabel(int16_t kind, int32_t page);

// The page bar of an info panel for the part's entry order, standing on the info
// entry of line `line` when the line owns one listed in the order, else where it
// stood (kept within the bar).
void SetOwnInfoBar(ScrollBarRec& bar, const ParsedSlot& slot, int16_t line);
