#pragma once
// What the editor measures in a stored language part: whether it is empty, how many
// visible characters its lines hold, and the input points a save earns for them.
#include <QString>
#include <cstdint>

// True when the part holds nothing but tags, line breaks and blanks after its first
// <ent>; an escaped angle bracket (<lt>, <gt>) counts as content.
bool IsPartEmpty(const QString& text);
// The visible characters of the lines of a part: for each stretch from "<lin" to
// "</lin>" after the first <ent> (from the start without one), its length with every
// tag removed, summed.
int32_t CountLineChars(const QString& text);

// The statistics one counted save adds to the user.
struct InputGain {
    int32_t entered = 0;  // 1 for the first counted save of a new entry
    int32_t points = 0;
};
// The points for chars characters added or removed: a new entry earns one entered
// entry and chars * 0.2 + 10 points (10 to 50), a later save chars * 0.2 (0 to 40);
// halves round to even.
InputGain InputPointsFor(int32_t chars, bool countsAsNew);
