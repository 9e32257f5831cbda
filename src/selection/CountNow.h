#pragma once
// The count of the selection window in criteria mode: how many entries the
// criteria on show would select, shown in lblSel.
#include <QString>
#include <cstdint>

struct CritState;
struct OpenVocFile;
struct StyleTable;

// Reads the criteria (FilterRead). Mode 0 empties the count text; mode 2, or mode 1
// when the criteria changed since the last read, sets it to the number of matching
// entries of the file (a counting pass of EvalCriteria); mode 1 without a change leaves it. A
// pass that fails leaves the text as it was. The texts name the styles of styles.
void CountNow(const StyleTable& styles, OpenVocFile& file, int16_t mode, CritState& crit, QString& lblSel);
