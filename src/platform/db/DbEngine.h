#pragma once
// Making, opening and compacting vocabulary database files, and the engine's
// workspace (every database open in the program).
//
// A file of the engine is one SQLite database marked as a vocabulary database
// (application id and the engine's properties table) that holds only tables and
// indexes in the engine's own form (DbFileForm.h); any other file (random bytes,
// another program's SQLite file, a file of the original Windows engine, a file of the
// engine changed outside it) is refused at the open with errDbNotADatabase. Opens fail
// with:
//   errDbCannotOpen      3024  the file does not exist (it is never created by an open)
//                              or is no regular file
//   errDbExclusiveLocked 3051  writing asked, but the file or its folder is write-protected;
//                              or a read-only open would have to write (the log of a
//                              writer that died) without the right to
//   errDbFileInUse       3045  the file is open elsewhere in a way that excludes this open
//   errDbCorrupt         3049  the file is damaged or cut short
//   errDbNotADatabase    3343  not a vocabulary database
// A read-only open never changes the file, except to finish what a writer that died
// left in its log beside it.
// An exclusive open holds the file for itself until it is closed: any second open of
// the file fails. Shared opens exclude only exclusive ones.
#include "platform/db/DbDatabase.h"

#include <QString>

// The locale text of vocabulary files (language 0x0409, code page 1252).
extern const QString dbLangGeneral;

// Creates a new database file (errDbDatabaseExists when the path exists,
// errDbInvalidPath when its folder does not) and returns it open, exclusive and
// writable. Only the locale text dbLangGeneral is known.
DbDatabase DbCreateDatabase(const QString& path, const QString& locale = dbLangGeneral);
// Opens a database file (the failures above).
DbDatabase DbOpenDatabase(const QString& path, bool exclusive, bool readOnly);

// Compacts a closed database file into a new file. The copy is written under a
// temporary name beside the destination, checked, and only then given the
// destination's name, so no step leaves a half-written destination; the source is
// never changed. errDbDatabaseExists when the destination exists.
void DbCompactDatabase(const QString& source, const QString& destination);
// Compacts a closed database file in its place: the checked copy replaces the file in
// one rename, so the file is at every moment either the old or the new good copy.
void DbCompactDatabaseInPlace(const QString& path);

// Gives up the workspace: closes every open database (and their recordsets). Opening
// works again afterwards.
void DbCloseWorkspace();
// The number of open databases.
int DbOpenDatabaseCount();

// Test seam: the next compaction fails at the given step (1 after the copy was
// written, 2 after it was checked, 3 at the rename); 0 for none.
void DbFailNextCompactionAt(int step);
