#pragma once
// Helpers shared by the text form and the file form of the option groups.
#include "core/settings/OptTable.h"

#include <QString>
#include <cstdint>

// Resets indexes firstIndex .. count(group, type) of one type of a group of the
// table to the
// neutral value (False, 0, 0, 0, ""); used when a text or file holds fewer values
// than the group has.
void ResetOptTail(OptTable& table, int group, int type, int32_t firstIndex);

// True when the text is a whole text form of the group as GroupToStr writes it (of
// this or an older version): every count and value in its form, nothing missing
// and nothing after the last value. A text cut short or damaged is not.
bool GroupTextIsWhole(int group, const QString& text);
