#pragma once
// The row counts of a file's tables, taken on a connection of their own in a second
// thread while the open checks the file's structure. Both are passes over the whole
// file; side by side they take the time of one. The counts are only handed over once
// the check has passed: a file that fails it ends the counting unheard (a damaged
// page structure could keep a count going for ever).
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

class DbCountAhead {
public:
    // Starts counting the tables of the file, opened read-only by the given name
    // (a path or a URI) with the given SQLite open flags.
    DbCountAhead(const QByteArray& openName, int openFlags);
    // Ends the counting at once when it still runs; what it counted is dropped.
    ~DbCountAhead();
    DbCountAhead(const DbCountAhead&) = delete;
    DbCountAhead& operator=(const DbCountAhead&) = delete;

    // After the check passed: waits until every table is counted (a file's tables
    // beside its one large table of entries are small) and returns the counts, by
    // name in lower case; none when the counting failed.
    std::map<QString, int64_t> Finish();

private:
    void Run(QByteArray openName, int openFlags);
    void Stop();

    std::mutex mutex_;
    sqlite3* db_ = nullptr;   // under mutex_: the worker's connection while it is open
    bool stopped_ = false;    // under mutex_
    std::map<QString, int64_t> counts_;  // under mutex_
    bool ended_ = false;      // under mutex_: the worker is done with its connection
    std::condition_variable ended_changed_;
    std::thread worker_;
};
