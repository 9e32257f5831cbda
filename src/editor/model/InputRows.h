#pragma once
// The rows the input mode keeps for typing: the last word line and the last line of
// a part, and the last page of each result kind but the given text. In input mode
// they stay empty: the first character typed into one adds the next empty row, and
// none of them can be removed.
#include <cstdint>

struct ParsedEntry;
struct PartBoxes;

// Line `line` of the part is its last word line or its last line.
bool IsInputLine(const ParsedEntry& parsed, int16_t part, int16_t line);
// Page `page` of result kind `kind` (1 and up) is the kind's last page in the
// part's result box of boxes.
bool IsInputPage(const PartBoxes& boxes, int16_t part, int16_t kind, int32_t page);
