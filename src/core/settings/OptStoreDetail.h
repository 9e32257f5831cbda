#pragma once
// Helpers shared by the text form and the file form of the option groups.
#include <cstdint>

// Resets indexes firstIndex .. count(group, type) of one type of a group to the
// neutral value (False, 0, 0, 0, ""); used when a text or file holds fewer values
// than the group has.
void ResetOptTail(int group, int type, int32_t firstIndex);
