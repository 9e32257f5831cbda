#pragma once
// The category editor and the file: listing the categories of Voc, loading a
// list table into the row list, counting the entries per row, and writing the
// row list back as one transaction.
#include <QString>
#include <cstdint>
#include <vector>

class DbDatabase;
class CatRowList;
struct OpenVocFile;
struct Selection;
struct OfferedCategory;

// The categories of Voc in the order of its columns: kind 11 by its link column
// (the name without "_Nr"), kinds 12 to 14 by their column.
std::vector<OfferedCategory> ListCatCategories(const DbDatabase& db);

// Loads list table name of that kind into the rows and counts the entries. On
// any failure the rows hold only the new-row line and false is returned.
bool LoadCatTable(DbDatabase& db, CatRowList& rows, const QString& name, int16_t kind);
// Kinds 12 to 14: the Count of every real row from the values of Voc. False on
// failure (the counts-stale flag then stays).
bool CountCatValues(DbDatabase& db, CatRowList& rows);

// Writes the row list back into the open file (opened for writing first when it
// is not): kind 11 renumbers the links of Voc by the reference lists,
// the entries of one old number handed out in the order of sortStr (the sort fills
// the selection sel); then the list
// table is rebuilt in line order, numbered 1, 2, 3 ... All of it in one
// transaction: on failure the file is as before and false is returned.
bool ApplyCatChanges(OpenVocFile& file, Selection& sel, const CatRowList& rows, const QString& sortStr);
