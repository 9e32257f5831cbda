#pragma once
// Time stamps: a moment held as a whole day number (day 0 is 30 December 1899,
// local date) and the seconds of that day with fractions, so that intervals
// survive midnight and can be shifted.
#include <cstdint>

// Sets the stamp to now.
void GetStampNow(int32_t& day, float& seconds);
// Adds days and seconds to a stamp and brings the seconds back into 0 <= s < 86400.
void AddToStamp(int32_t& day, float& seconds, int32_t addDays, float addSeconds);
// The seconds from stamp 2 to stamp 1 (positive when stamp 1 is later); 0 when the
// stamps lie 1000 days or more apart.
float CalcStampDiff(int32_t day1, float seconds1, int32_t day2, float seconds2);
