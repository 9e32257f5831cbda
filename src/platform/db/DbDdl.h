#pragma once
// Table definitions as SQL text, both ways. Callers give table statements in the
// original engine's words (CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY,
// StyleName TEXT(32), ...), MEMO, BYTE, BIT, SINGLE, DATETIME, COUNTER); they are read
// into a DbTableDef and written out in the one form the engine stores, in which every
// column carries its kind, its size check, its zero-length check and the text order, so
// that the stored text alone gives the definition back.
#include "platform/db/DbTypes.h"

#include <QString>

struct DbDdlStatement {
    enum Kind { Other, CreateTable, AddColumn, CreateIndex, DropTable, DropColumn, DropIndex, Vacuum };
    Kind kind = Other;
    DbTableDef table;  // CreateTable: the table; AddColumn: its name and the one field;
                       // DropTable: its name; DropColumn: its name and the field's name
    DbIndexDef index;  // CreateIndex and DropIndex (its name), on table.name
};

// Reads a table statement of a caller (CREATE TABLE, ALTER TABLE ... ADD [COLUMN],
// CREATE [UNIQUE] INDEX ... ON ... [WITH PRIMARY], DROP TABLE, DROP INDEX ... ON ...,
// ALTER TABLE ... DROP [COLUMN]), and VACUUM. Any other
// statement gives Other.
// A malformed table statement raises errDbDdlSyntax.
DbDdlStatement DbParseDdl(const QString& sql);
// How often a query names the table after FROM or JOIN (a table joined with itself, or
// named again in a subquery, counts more than once).
int DbCountTableReferences(const QString& sql, const QString& table);
// Reads the stored CREATE TABLE text of a table back into its definition (without its
// secondary indexes, which are stored apart).
DbTableDef DbParseStoredTable(const QString& createSql);

// Checks a definition: names, one auto-increment Long field at most, one primary index
// at most, index fields that exist, Text sizes 1 to 255. Raises the engine's errors.
void DbValidateTableDef(const DbTableDef& def);
// The stored CREATE TABLE text of a definition, under the given table name.
QString DbCreateTableSql(const DbTableDef& def, const QString& sqlName);
// The stored definition of one column, for ALTER TABLE ... ADD COLUMN.
QString DbColumnSql(const DbFieldDef& field);
// The stored name of a secondary index (index names belong to their table, while
// SQLite's are global) and back; a stored name of another form is kept as it is.
QString DbStoredIndexName(const QString& table, const QString& index);
QString DbIndexNameFromStored(const QString& table, const QString& stored);
QString DbCreateIndexSql(const QString& table, const DbIndexDef& index);
// True when the definition keeps its primary index as the row key of SQLite (an
// auto-increment field, or a primary index on one Long field).
int DbRowKeyField(const DbTableDef& def);
