#pragma once
// Where a line panel's scroll bar goes when a line is brought into view: as little
// as it must, or so that the line stands in the middle box.
#include <cstdint>

struct ScrollBarRec;

// The first line shown so that `line` stands in the middle of `shown` boxes,
// within the bar's range (1 when the bar is hidden: all lines fit).
int16_t CentredFirstLine(int16_t line, int16_t shown, const ScrollBarRec& bar);
// The first line shown so that `line` comes into view from `first` with the least
// scrolling; `first` itself when the line is in view already.
int16_t NearestFirstLine(int16_t line, int16_t first, int16_t shown, const ScrollBarRec& bar);
