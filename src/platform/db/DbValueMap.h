#pragma once
// The SQL function valuemap(i, v) for changes that compute each new value in the
// program: "UPDATE t SET a = valuemap(0, a), b = valuemap(1, b) WHERE ..." changes
// many rows in one statement, each value given by a function of this thread. While
// a DbValueMap lives, valuemap(i, v) in the statements run on this thread gives
// map(i, v); outside one it fails the statement. A failure of map (RunTimeError or
// another exception) fails the statement; the statement's own error is then raised
// in its place by RethrowFailure, so the caller sees the first cause.
#include "platform/db/DbValue.h"

#include <exception>
#include <functional>

struct sqlite3;

class DbValueMap {
public:
    using Map = std::function<DbValue(int column, const DbValue& stored)>;
    explicit DbValueMap(Map map);
    ~DbValueMap();
    DbValueMap(const DbValueMap&) = delete;
    DbValueMap& operator=(const DbValueMap&) = delete;

    // Rethrows what map threw during the last statement, if it threw.
    void RethrowFailure();

private:
    friend void DbValueMapCall(DbValueMap& m, int column, const DbValue& stored, DbValue& out);
    Map map_;
    std::exception_ptr failure_;
    DbValueMap* outer_ = nullptr;
};

// Makes valuemap known to a connection (DbConnection::Configure).
void DbRegisterValueMap(sqlite3* db);
