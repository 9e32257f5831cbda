#pragma once
// Files the program keeps in its own folders (indexes, lists, work files) and files
// chosen for an import are read only when a regular file stands in their place
// itself: a symbolic link planted there is refused (as NotRegular), as a pipe or a
// device is. What stands at a path is asked without following a link.
#include "platform/RegularFile.h"

// OpenRegularFile and ReadRegularFile that refuse a link in the file's own place.
int OpenPlainFile(const QString& fsPath, qint64 maxBytes, FileRefusal* why = nullptr, qint64* size = nullptr);
bool ReadPlainFile(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why = nullptr);

// True when anything stands at the path itself, a dangling link included.
bool PathEntryExists(const QString& fsPath);
// True when a regular file stands at the path itself (not a link to one).
bool IsPlainRegularFile(const QString& fsPath);
// True when a save may put its file at the path: nothing stands there, or a regular
// file that is not a link. A save into the program's or a user's folders asks this
// first and writes nothing when a link, a pipe, a device or a folder stands there;
// its work file is then moved over the name itself, never through a link.
bool IsPlainFilePlace(const QString& fsPath);
