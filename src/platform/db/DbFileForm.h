#pragma once
// The form of the engine's files, and the check at every open that a file has it. A
// file of the engine holds only what the engine makes: its properties table, tables
// and indexes in the exact stored form the engine writes (every column with its kind,
// size check and text order) and SQLite's counters. A file changed outside the engine
// (a check removed, a column of another kind, a trigger, a view, an index on an
// expression) or cut short is refused, so the engine never works on a table whose
// checks it cannot trust.
#include <QString>

class DbConnection;

// The statement that makes the engine's properties table.
QString DbPropertiesTableSql();

// Raises errDbCorrupt when the file does not end on a page boundary of its header's
// page size: it was cut short (SQLite writes whole pages only).
void DbCheckWholePages(const QString& path);
// Raises errDbNotADatabase when the file holds anything not of the engine's form.
void DbCheckFileForm(DbConnection& c);
