#pragma once
// The download list as a table: the order by two sort keys, the filter of
// categories, date and files already loaded, and the texts of a grid row.
#include "files/web/WebList.h"

#include <QString>
#include <QStringList>
#include <vector>

// Sort keys by the item index of a sort box: 0 none, 1 language folder, 2 server
// file name (both ascending, case ignored), 3 entry count, 4 date, 5 downloads per
// month, 6 already loaded (descending, so files not yet loaded come first).
constexpr int kWebSortKeys = 7;

int CompareLong(int32_t a, int32_t b);
int CompareSng(float a, float b);
int CompareInt(int16_t a, int16_t b);

// The entry indexes (0-based) of the list in the order of the two sort boxes;
// with neither box on a key, by folder and then file name.
std::vector<int> SortWebFiles(const std::vector<WebFileEntry>& files, int sortKey1, int sortKey2);

// The ticked categories as the filter text: "*" and, for each name, the name and "*".
QString TickedCategoriesText(const QStringList& ticked);

// True when the entry is shown: its category is ticked, it is not hidden as
// already loaded, its whole date is at least the threshold, it carries the shown
// flag and it can be offered at all.
bool IsWebFileShown(const WebFileEntry& entry, const QString& tickedText, int32_t dateThreshold, bool hideLoaded);

// The six cell texts of an entry's grid row: folder, server name, entry count,
// date, downloads per month ("NEU" for a new file) and "X" when already loaded.
QStringList WebGridCells(const WebFileEntry& entry);
// The header texts of the six columns.
QStringList WebGridHeader();
