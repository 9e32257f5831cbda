#pragma once
// The files SQLite keeps beside a database file: its rollback journal, its
// write-ahead log and the log's index. SQLite opens them by name, following links and
// waiting on a pipe, so only a regular file of their own (or nothing) may stand there:
// a pipe would hold the program up, a device or a link would be read as the journal
// of an unfinished change, or written through onto another file.
#include <QString>

// The endings of the companions' names.
extern const char* const kDbCompanionEndings[3];

// The first companion of a database file that is neither absent nor a regular file
// standing in its own place (a pipe, a device, a folder, a socket, a link, a dangling
// one included), or that is a regular file SQLite did not write (a learner's text
// named "Latein.vt2-journal"); empty when there is none. SQLite would take such a file
// for its own and delete or overwrite it, even at a read: the file is not opened
// while it stands there. Only a regular file's first bytes are read.
QString DbStrayCompanion(const QString& path);
// True when the companion is a regular file whose beginning is none of SQLite's.
bool DbCompanionIsForeignFile(const QString& companion);

// The detail of the refusal of a file that has such a companion beside it, at its open
// and at any read that meets the companion later.
QString DbStrayCompanionDetail(const QString& companion);
