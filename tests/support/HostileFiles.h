#pragma once
// Hostile things in a file's place, for tests: a named pipe, a link to a device, a
// huge sparse file; and a check that code finishes without waiting on a pipe.
#include <QString>
#include <functional>

// Makes a named pipe at path (its folder is created); false on failure.
bool MakePipe(const QString& path);
// Makes a file of the given length that takes no disk space (a hole).
bool MakeSparseFile(const QString& path, qint64 length);
// Damages a closed SQLite file as a broken disk or a hand edit can: every child of the
// table's root page (an inner page) is made to point at its right-most child, which
// is then reached again and again by every walk over the table. False when the root
// is no inner page with more than one child.
bool PointInnerPageAtOneChild(const QString& path, const QString& table);

// Runs work on the calling thread while a watchdog waits; when work has not ended
// after timeoutMs, the watchdog opens the pipe for writing and closes it again, which
// releases whoever waits on it (an open waits for a writer, a read then ends), so
// the test fails instead of hanging. True when work ended without that help.
bool FinishesWithoutWaitingOn(const QString& pipe, const std::function<void()>& work, int timeoutMs = 5000);
