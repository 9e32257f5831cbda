#pragma once
// The shared styles of a vocabulary file: the rows of its table Style and the
// database properties nSty (number of styles), StyAdd1 (first text-kind style) and
// ParaFact (the seven paragraph factors, each followed by "/").
#include <QString>
#include <cstdint>

class DbDatabase;
class DbRecordset;
struct StyleTable;

// Reads the file's styles into the style table, which is emptied first so that no
// style of a former file stays. The count is nSty; rows are placed in the order of
// their Nr. Any failure is reported ("modMain.LoadStylesFromDB", path as detail)
// and the default set "Styles.dat" is loaded into the table instead.
void LoadStylesFromDB(DbDatabase& db, const QString& path, StyleTable& table);

// Copies the current row of a recordset on table Style into the style table at
// the position (which the table must hold). True when reading failed (a Null
// value, a missing column, a value of the wrong kind); the position is then
// unchanged.
bool ReadStyleRec(StyleTable& table, int32_t position, DbRecordset& rs);

// Writes the whole style table into the file: all rows of table Style are replaced
// and the three properties set, in one transaction, so that a failure leaves the
// file's former styles whole. A failure is reported ("modMain.SaveStylesToDB",
// path as detail) and returns false.
bool SaveStylesToDB(DbDatabase& db, const QString& path, const StyleTable& table);
