#pragma once
// Work files of the engine: the hidden files beside a database file in which a new
// file is built ("new") or a compacted copy written ("compact") before it takes the
// file's name; their names are of the program's work-file form (WorkFileName.h). A failed attempt removes its work file
// at once, with the journal or log SQLite keeps beside it; the work files of an attempt that was killed are removed
// when the file or its folder is next used.
#include <QString>

// A free hidden name beside target for a work file of the kind ("new", "compact").
QString DbWorkFileName(const QString& target, const QString& kind);
// Removes a work file and what SQLite keeps beside it. Never raises.
void DbRemoveWorkFile(const QString& work);
// Removes the work files of target's name left by attempts that ended without
// cleaning up; a work file that another open holds (an attempt still running) stays.
// Never raises.
void DbClearStaleWorkFiles(const QString& target);
// Gives a finished work file the target's name in one step, crash-safe: the work
// file's contents are on the disk before the rename, and the folder's entry after
// it, so that a crash leaves the old file or the whole new one under the name,
// never a torn one. Without replace an existing target (also one that appeared
// meanwhile) is never replaced: EEXIST. 0 on success, else an errno value.
int DbMoveWorkFileIntoPlace(const QString& work, const QString& target, bool replace);
// The file a path names in the end: the target of a symbolic link (of a chain of
// them), else the path itself. Writers that replace a file replace this one, so that a
// link keeps pointing at the new contents.
QString DbFinalTarget(const QString& path);
