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
// one included); empty when there is none. Nothing is opened.
QString DbStrayCompanion(const QString& path);

// The detail of the refusal of a file that has such a companion beside it, at its open
// and at any read that meets the companion later.
QString DbStrayCompanionDetail(const QString& companion);
