#include "editor/model/InputRows.h"

#include "editor/model/EditModel.h"
#include "vocdb/ResultParts.h"

bool IsInputLine(const ParsedEntry& parsed, int16_t part, int16_t line) {
    return line == LineCount(parsed, part) || line == WordLineCount(parsed, part);
}

bool IsInputPage(const PartBoxes& boxes, int16_t part, int16_t kind, int32_t page) {
    if (part < 1 || part >= int16_t(boxes.Results.size()) || kind <= 0 || kind >= kResultKinds) return false;
    return page == boxes.Results[size_t(part)].Count[size_t(kind)];
}
