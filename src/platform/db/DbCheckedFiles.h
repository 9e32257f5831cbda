#pragma once
// The files of this process known to be whole: checked in full at an open, or closed
// cleanly by a writer of the engine, and not changed since. Such a file is opened
// without the full pass over its pages that the check costs; a file changed by anyone
// else (another program, a damaged disk block written anew, a copy put in its place)
// has another inode, size, modification or change time and is checked in full again.
#include <QString>
#include <cstdint>

// The identity and times of a file as its open handle shows them, wherever the
// file's name points meanwhile.
struct DbHandleStamp {
    bool valid = false;  // false: the handle is no plain file
    uint64_t dev = 0, ino = 0;
    int64_t size = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const DbHandleStamp&) const = default;
};
DbHandleStamp DbStampOfHandle(int fd);

// True when the file is as it was when it was last known whole.
bool DbKnownWhole(const QString& path);
// After a full check of the file an open handle reads, stamped from the handle
// before the check: the file checked is remembered whole when the handle shows it
// unchanged since. What stands at its path now (a copy put in its place during the
// check) is not remembered. A file changed within the last moments is not
// remembered either, since a change in the same tick of the file system's clock
// would leave its times as they are.
void DbRememberChecked(int fd, const DbHandleStamp& before);
// After a clean close of a writer (the file holds all its changes): marks the file's
// modification time with a value no later write can give it, and remembers the file.
void DbRememberClosed(const QString& path);
// Before a writer changes the file.
void DbForgetWhole(const QString& path);

// The row count of a table of a file known whole, as counted while it was unchanged:
// counting is a pass over the whole table, which a file nobody changed need not pay
// twice. False when the count is not known (or the file changed).
bool DbKnownCount(const QString& path, const QString& table, int64_t& count);
void DbRememberCount(const QString& path, const QString& table, int64_t count);
// Whether the check of the file's form (DbFileForm.h) passed in this run on the file
// as it is now, which a file nobody changed need not pass twice. Only this run knows
// it: the store keeps no such mark, so a later version of the program checks anew.
bool DbKnownForm(const QString& path);
// After the form check passed on a file known whole.
void DbRememberForm(const QString& path);
// Forgets what this run knows (tests and benchmarks): the next open checks in full,
// unless a store is set, which is read again as at the start of a run.
void DbForgetAllWhole();
// The file that keeps the stamps of files known whole from one run to the next (set
// once at the start of the program; empty: nothing is kept). What this run knew so
// far is forgotten; the store is read at the next question.
void DbSetCheckedFilesStore(const QString& path);
// The store in the user's cache folder, or "" when the user has none.
QString DbUserCheckedFilesStore();
