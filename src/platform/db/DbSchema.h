#pragma once
// The tables of a database: listing them, reading their definitions, and changing
// them (create, append a field, create an index, delete). The engine's own tables are
// never listed and cannot be made, changed or deleted through these functions.
#include "platform/db/DbTypes.h"

#include <QString>
#include <QStringList>

class DbConnection;

// Reads the definition of a table of that name (ASCII case ignored) into def, with the
// name as stored. False when there is none (or it is one of the engine's tables).
bool DbLoadTableDef(DbConnection& c, const QString& name, DbTableDef& def);
// The names of the tables of callers, in alphabetical order.
QStringList DbTableNames(DbConnection& c, bool creationOrder = false);

// Creates a table with its fields and indexes (errDbTableExists when a table of that
// name exists, errDbInvalidName for a name the engine keeps for itself).
void DbCreateTable(DbConnection& c, const DbTableDef& def);
// Appends a field to a table (errDbFieldExists when one of that name exists).
void DbAppendField(DbConnection& c, const QString& table, const DbFieldDef& field);
// Creates an index on a table (errDbIndexExists, errDbPrimaryKeyExists).
void DbCreateIndex(DbConnection& c, const QString& table, const DbIndexDef& index);
// Drops a secondary index of a table (errDbItemNotFound when the table has no index of
// that name, errDbNotSupported for its primary index, which holds the table together).
void DbDeleteIndex(DbConnection& c, const QString& table, const QString& index);
// Deletes a table with the properties of its fields (errDbItemNotFound when missing).
void DbDeleteTable(DbConnection& c, const QString& table);
// Drops a field of a table with its properties (errDbItemNotFound when missing,
// errDbNotSupported when an index uses it).
void DbDeleteField(DbConnection& c, const QString& table, const QString& field);
// Renames a field of a table together with its properties (errDbItemNotFound when
// missing, errDbFieldExists when the table has a field of the new name already).
void DbRenameField(DbConnection& c, const QString& table, const QString& field, const QString& newName);
// Removes properties left by a table or field of that name that no longer exists.
void DbForgetProperties(DbConnection& c, const QString& table, const QString& field = QString());

// The name by which the table's SQLite row id is reached in statements.
QString DbRowIdName(const DbTableDef& def);
// The number the table's auto-increment field gives the next new row: above every
// number it ever gave, also of rows deleted since.
int64_t DbNextCounter(DbConnection& c, const DbTableDef& def);
