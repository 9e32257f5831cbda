#pragma once
// The row counts of a file's tables, taken on a connection of their own in a second
// thread while the open checks the file's structure. Both are passes over the whole
// file; side by side they take the time of one. The open does not wait for the
// counting: it goes on while the file is open, and a count is taken over only when a
// reader asks for it, after the check has passed. A file that fails its check ends
// the counting unheard (a damaged page structure could keep a count going for ever),
// and so does the close of the file.
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

struct sqlite3;

class DbCountAhead {
public:
    // Starts counting the tables of the file, opened read-only by the given name
    // (a path or a URI) with the given SQLite open flags. Raises std::system_error
    // when no thread is to be had.
    DbCountAhead(const QByteArray& openName, int openFlags);
    // Ends the counting at once when it still runs (a count under way is
    // interrupted); what it counted is dropped.
    ~DbCountAhead();
    DbCountAhead(const DbCountAhead&) = delete;
    DbCountAhead& operator=(const DbCountAhead&) = delete;

    // The row count of the table (any case), waiting until the counting has got to
    // that table and no further: sooner than a count begun anew beside it. False when
    // the file has no such table, or the counting failed or ended before the table
    // was counted; the tables counted before a failure keep their counts (each count
    // is one statement of its own, whole or none).
    bool Count(const QString& table, int64_t& count);

    // Tests: called in the counting thread before each table is counted, with the
    // table's name; it may wait or throw. Empty: none.
    static void SetBeforeTableHook(std::function<void(const QString& table)> hook);

private:
    void Run(const QByteArray& openName, int openFlags);
    void CountTables(const QByteArray& openName, int openFlags);
    void Stop();

    std::mutex mutex_;
    sqlite3* db_ = nullptr;              // under mutex_: the worker's connection while a statement may run
    bool stopped_ = false;               // under mutex_
    bool listed_ = false;                // under mutex_: tables_ holds the file's tables
    std::set<QString> tables_;           // under mutex_: names in lower case
    std::map<QString, int64_t> counts_;  // under mutex_
    bool ended_ = false;                 // under mutex_: the worker is done with its connection
    std::condition_variable changed_;
    std::thread worker_;
};
