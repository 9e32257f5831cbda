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
// Turns the first levels+1 children of a table's inner root page into a chain: each of
// the first levels pages becomes an inner page whose two children are both the next
// page, the last stays a leaf, and every child of the root points at the chain's start.
// Each page is reached once per path, so the structure holds no page twice on one walk,
// yet a walk over the table reads the last leaf 2^levels times per child of the root.
// The file's change counter is moved on, as a writer does. False when the table's root
// is no inner page with enough leaves.
bool ChainInnerPages(const QString& path, const QString& table, int levels);
// Points the children of a table's inner root page and of the first levels of its
// children, each an inner page, at each other: every child of the root leads to the
// first of them, every child of each to the next, and the last keeps its own children.
// A walk over the table then passes each page below the last some (cells per page) to
// the power of levels times per child of the root: without end, for whoever waits.
// The file's change counter is moved on, as a writer does. False when the root or one
// of those children is no inner page, or the root has too few children.
bool FanInnerPages(const QString& path, const QString& table, int levels);

// Runs work on the calling thread while a watchdog waits; when work has not ended
// after timeoutMs, the watchdog opens the pipe for writing and closes it again, which
// releases whoever waits on it (an open waits for a writer, a read then ends), so
// the test fails instead of hanging. True when work ended without that help.
bool FinishesWithoutWaitingOn(const QString& pipe, const std::function<void()>& work, int timeoutMs = 5000);
