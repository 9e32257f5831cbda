#pragma once
// A list of the additional categories of a vocabulary file (the columns of Voc of
// kinds 11 to 14), as the export fills it: positions 1 to Count; records beyond
// the count are stale.
#include <QString>
#include <cstdint>
#include <vector>

struct CatListEntry {
    QString Name;          // the category name; its list table has this name
    int16_t Kind = 0;      // 11 to 14
    int16_t TakePart = 0;  // used by the export: the category is transferred
    int32_t Offset = 0;    // used by the export: place of the category's rows
    int32_t Count = 0;     // used by the export: number of the category's rows
};

struct CatList {
    // Element 0 is unused; the capacity is size() - 1.
    std::vector<CatListEntry> Rows = std::vector<CatListEntry>(1);
    int32_t Count = 0;

    // Makes room for n records, keeping the contents; nothing when the capacity is
    // already n or more.
    void Grow(int32_t n);
};
