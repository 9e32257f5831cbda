#pragma once
// The number of entries of the open vocabulary file (table Voc), refreshed when the
// entries are counted; the main window's status line shows it.
#include <cstdint>

extern int32_t gVocCount;
// The key of an entry that the editor added and that holds nothing yet (0: none):
// it is counted in gVocCount, but the status line does not count it as vocabulary,
// so that a new, empty file does not show one entry.
extern int32_t gVocBlankNew;
