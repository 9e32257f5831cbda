#pragma once
// One prepared SQLite statement: binding of DbValue parameters, stepping, reading
// columns as DbValue. Failures raise RunTimeError with the engine's numbers.
#include "platform/db/DbStepBound.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DbStatement {
public:
    DbStatement() = default;
    // Prepares one statement; text after it raises errDbTextAfterEnd.
    DbStatement(sqlite3* db, const QString& sql, bool persistent = false);
    ~DbStatement();
    DbStatement(DbStatement&& o) noexcept;
    DbStatement& operator=(DbStatement&& o) noexcept;
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    bool IsValid() const { return st_ != nullptr; }
    sqlite3_stmt* Handle() const { return st_; }

    // Binds values to the parameters 1, 2, ...; a count that differs from the
    // statement's parameters raises errDbTooFewParameters.
    void BindAll(const std::vector<DbValue>& values);
    void Bind(int index, const DbValue& value);  // 1-based
    // Binds UTF-8 text that stays valid until the statement has run.
    void BindUtf8(int index, const QByteArray& utf8);
    // Steps once: true when a row is there, false when the statement is done. A run
    // past the bound of steps of its connection (DbStepBound.h) raises errDbCorrupt.
    bool Step();
    // Steps until done.
    void Run();
    void Reset();
    // Ends the statement (stepping again would start over); keeps it prepared.
    void Finish();

    int ColumnCount() const;
    DbValue Column(int index) const;  // 0-based
    int64_t ColumnInt(int index) const;
    // The column as text, whatever it holds (Null gives ""): for names and statements
    // the engine reads from the file, which a changed file may hold as numbers or bytes.
    QString ColumnText(int index) const;
    bool ColumnIsNull(int index) const;
    QString ColumnName(int index) const;
    // The table and column a result column comes from; empty for computed columns.
    QString ColumnTable(int index) const;
    QString ColumnOrigin(int index) const;
    bool IsReadOnly() const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    DbStepBudget budget_;  // of the run under way
};

// Reads a column of any statement handle.
DbValue DbColumnValue(sqlite3_stmt* st, int index);
// Binds a value to a parameter of any statement handle; returns the SQLite code.
int DbBindValue(sqlite3_stmt* st, int index, const DbValue& value);
