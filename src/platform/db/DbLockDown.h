#pragma once
// The settings every connection to a vocabulary file gets before it reads anything:
// the file's schema is not trusted, none of its triggers or views may run, and "x"
// is always a name, never a text (a misspelt column must fail, not read as text).
// Also registers the collation the files' indexes are built with.
struct sqlite3;

void DbLockDown(sqlite3* db);
