#pragma once
// Names in SQL texts. Names that come from a file or from the user are never pasted
// into a statement as they are: they are checked (DbCheckName) and quoted
// (DbQuoteName); values are always bound as parameters.
#include <QString>

// The table in which the engine keeps the properties of databases and fields. It never
// shows in the table lists and no statement of a caller can reach it.
extern const QString kDbPropertiesTable;

// "name" with every double quote doubled: always an identifier, never a text literal
// (connections are opened with double-quoted texts switched off).
QString DbQuoteName(const QString& name);
// "table"."field"
QString DbQuoteName(const QString& table, const QString& field);

// True when the name is allowed for a table, field, index or property: 1 to 64
// characters, no control character, no leading blank, none of . ! ` [ ].
bool DbIsValidName(const QString& name);
// Raises errDbInvalidName when the name is not allowed.
void DbCheckName(const QString& name);
// Names a caller may not give a table: the engine's own tables.
bool DbIsReservedTableName(const QString& name);
// True when the name is a word of the SQL language (any case): such a name is only
// read as a name when it is quoted or bracketed.
bool DbIsKeyword(const QString& name);
