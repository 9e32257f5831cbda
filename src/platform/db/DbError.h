#pragma once
// Turns failures of SQLite into the run-time errors that the callers of the engine
// know: the numbers of the original engine (3022 duplicate key, 3163 field too small,
// 3078 table not found, ...).
#include <QString>

struct sqlite3;

// The error number for a SQLite result code (extended codes) and its message.
int DbErrorNumber(int sqliteCode, const QString& message);
// Raises the failure of the last call on the connection.
[[noreturn]] void DbRaise(sqlite3* db, int sqliteCode, const QString& context = QString());
// The same with the message taken before the statement was reset.
[[noreturn]] void DbRaise(sqlite3* db, int sqliteCode, const QString& message, const QString& context);
// Raises the failure of a SQLite code with its message.
[[noreturn]] void DbRaise(int sqliteCode, const QString& message, const QString& context);
// The error number of the refusal the connection's guard is about to give (SQLite
// itself only says "not authorized"); 0 for the default, table not found.
void DbNoteDenial(int number);
